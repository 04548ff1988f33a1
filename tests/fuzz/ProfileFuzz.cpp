// Profile (INI) files. Any file loads; every key it lists has a value; a written value (here the input's first line)
// reads back as written, a write changes no other key, and what is saved reads back as it was in memory.
#include "platform/AsciiText.h"
#include "platform/Profile.h"
#include "tests/fuzz/FuzzSupport.h"

#include <map>
#include <utility>

namespace {

using fuzzsupport::Require;

using Values = std::map<std::pair<std::string, std::string>, std::string>;

Values AllValues(const platform::ProfileFile& file) {
    Values values;
    for (const std::string& section : file.Sections()) {
        for (const std::string& key : file.Keys(section)) {
            const std::optional<std::string> value = file.Value(section, key);
            Require(value.has_value(), "every listed key has a value");
            values.emplace(std::make_pair(section, key), *value);
        }
    }
    return values;
}

// Values without Key of Section (section and key names ignore case: a write to "Fuzz" goes into "[fuzz]").
Values WithoutKey(Values values, const std::string& section, const std::string& key) {
    std::erase_if(values, [&](const auto& entry) {
        return platform::EqualIgnoringAsciiCase(entry.first.first, section) &&
               platform::EqualIgnoringAsciiCase(entry.first.second, key);
    });
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzzsupport::InputText(data, size);
    const std::string path = fuzzsupport::Scratch().Write("Fuzz.ini", text);
    platform::ProfileFile file(path);
    const Values before = AllValues(file);

    // A new key in the first section that can be named in a write (or a new section): every other value stays.
    std::string section = "Fuzz";
    for (const auto& [place, value] : before) {
        if (place.first.find_first_of("\r\n") == std::string::npos) {
            section = place.first;
            break;
        }
    }
    constexpr const char* NewKey = "FuzzWrittenKey";
    const std::string newValue = text.substr(0, text.find_first_of("\r\n"));
    Require(file.Write(section, NewKey, newValue), "a value of one line can be written");
    Require(file.Value(section, NewKey) == newValue, "the written value reads back as written");
    Require(WithoutKey(AllValues(file), section, NewKey) == WithoutKey(before, section, NewKey),
            "a write keeps every other value");

    Require(file.Save(), "the file can be saved");
    const platform::ProfileFile saved(path);
    Require(AllValues(saved) == AllValues(file), "the saved file reads back as it was");
    return 0;
}
