// Help-id maps ("Key=Id" or "Key=anything,Topic" per line). Any file loads; every key the file names is found, and
// looking it up (a redirection included, here without a host to follow it) answers without failing.
#include "hostkit/Rt_forms.h"
#include "tests/fuzz/FuzzSupport.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzzsupport::InputText(data, size);
    const std::string path = fuzzsupport::Scratch().Write("Fuzz.id", text);
    hostkit::THelpIdList ids;
    std::vector<std::string> topics;
    hostkit::LoadHelpIdMap(path, ids, topics);

    std::string_view rest = text;
    while (!rest.empty()) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        rest.remove_prefix(std::min(line.size() + 1, rest.size()));
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string key(line.substr(0, equals));
        fuzzsupport::Require(ids.Find(key).has_value(), "every key of the map is found");
        std::string helpFile = path;
        (void)hostkit::LookupHelpId(key, "", helpFile, topics, ids);
    }
    return 0;
}
