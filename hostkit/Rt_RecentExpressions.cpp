/*
 * Keeps a list of recent filter expressions and their descriptions for the current server module.
 * The list always starts with a fixed "(All)" entry that has an empty expression. The constructor
 * loads the user's file, or failing that an example file in the host's System folder. The
 * destructor saves to a registry key and to the user file. Each expression is stored under its own
 * numbered key, with line breaks and '|' encoded by EncodeExpression and restored by
 * DecodeExpression. ServerName_ is part of every file and section name, so it is read before
 * anything is loaded.
 */
#include "hostkit/Rt_RecentExpressions.h"
#include "hostkit/HostText.h"
#include "hostkit/InterfacedObject.h"
#include "hostkit/RT_ServerImplementation.h"
#include "hostkit/Rt_Util.h"
#include "platform/AsciiText.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Module.h"
#include "platform/Profile.h"
#include "platform/Registry.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace hostkit {

namespace {

constexpr const char* NewFileFormatKey = "NewFileFormat";
constexpr const char* CountKey = "RecentExpressionCount";
constexpr const char* ExpressionKey = "RecentExpression";
constexpr const char* DescriptionKey = "RecentDescription";
constexpr const char* AllCaption = "(All)";

// A whole decimal number, or Default.
int IntegerOr(const std::string& text, int defaultValue) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must parse: "12" gives 12, while "12a", " 12" and "" give the default.
    return error == std::errc{} && end == text.data() + text.size() ? value : defaultValue;
}

// The numbers k of the "RecentExpression<k>" keys present, 1 to Count, ascending: what the file holds bounds the
// loading, not the count it claims.
std::vector<int> ExpressionNumbers(const platform::ProfileFile& file, const std::string& section, int count) {
    const std::string_view prefix = ExpressionKey;
    std::vector<int> numbers;
    for (const std::string& key : file.Keys(section)) {
        // Keys are matched case-insensitively by prefix, and the prefix must be followed by at
        // least one character.
        if (key.size() > prefix.size() && platform::EqualIgnoringAsciiCase(key.substr(0, prefix.size()), prefix)) {
            // For example, "RecentExpression3" yields 3, while 0, a number above Count, or a
            // non-number is dropped.
            if (const int k = IntegerOr(key.substr(prefix.size()), 0); k >= 1 && k <= count) {
                numbers.push_back(k);
            }
        }
    }
    std::sort(numbers.begin(), numbers.end());
    // Keys such as "RecentExpression03" and "RecentExpression3" both parse to 3, so only one of
    // them is kept.
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

} // namespace

// First every '|' is doubled, then each CR LF pair becomes a single '|'. A lone CR or LF is kept
// as it is. For example, "a|b" CR LF "c" becomes "a||b|c".
std::string EncodeExpression(const std::string& expression) {
    std::string escaped;
    for (char c : expression) {
        escaped += c == '|' ? "||" : std::string(1, c);
    }
    std::string stored;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] == '\r' && i + 1 < escaped.size() && escaped[i + 1] == '\n') {
            stored += '|';
            ++i;
        } else {
            stored += escaped[i];
        }
    }
    return stored;
}

std::string DecodeExpression(const std::string& stored) {
    // Walked from the end, built backwards.
    std::string reversed;
    // Each "||" read backwards becomes '|', and a single '|' becomes CR LF, so "a||b|c" decodes to
    // "a|b" CR LF "c".
    for (std::size_t i = stored.size(); i > 0; --i) {
        const char c = stored[i - 1];
        if (c != '|') {
            reversed += c;
        } else if (i >= 2 && stored[i - 2] == '|') {
            reversed += '|';
            --i;
        } else {
            // The pair is added in reverse order because the whole string is reversed at the end.
            reversed += "\n\r";
        }
    }
    return std::string(reversed.rbegin(), reversed.rend());
}

TRecentExpressionList::TRecentExpressionList() {
    // AddExpression skips empty expressions, so this entry can be added only here.
    Entries_.push_back({"", AllCaption, true});
    if (const TInterfaceRef<IServerModule> module = GlobalServerModule()) {
        ServerName_ = TextFromHost(module.Get()->Vtbl->GetModuleName(module.Get()));
    }
    // The example file is read only when the user's file is missing.
    if (const std::string user = UserFileName(); platform::FileExistsOnDisk(user)) {
        LoadFromFile(user);
    } else if (const std::string example = ExampleFileName(); platform::FileExistsOnDisk(example)) {
        LoadFromFile(example);
    }
}

TRecentExpressionList::~TRecentExpressionList() {
    // A list that cannot be saved keeps the previous files; nothing may escape a destructor.
    Guarded([&] { Save(); });
}

std::string TRecentExpressionList::UserFileName() const {
    return platform::JoinPath(GetUserDataFolder(), ServerName_ + "RecentFilters.Txt");
}

std::string TRecentExpressionList::ExampleFileName() const {
    return platform::JoinPath(platform::JoinPath(HostFolder(), "System"), "Example" + ServerName_ + "Filters.Txt");
}

std::string TRecentExpressionList::SectionName() const {
    return "Recent " + ServerName_ + " Filter Expressions";
}

void TRecentExpressionList::AddExpression(const std::string& expression, const std::string& description) {
    if (expression.empty()) {
        return;
    }
    // New entries are appended at the end, and Count is kept at most MaxEntries.
    Entries_.push_back({expression, description, false});
    if (Count() > MaxEntries) {
        Delete(Count() - 1);
    }
}

const TRecentExpression* TRecentExpressionList::GetExpressionEntry(int index) const {
    // Returns null for an index out of range. Move and Delete use this as their bounds check.
    return index >= 0 && index < Count() ? &Entries_[index] : nullptr;
}

void TRecentExpressionList::Move(int curIndex, int newIndex) {
    if (curIndex == newIndex || !GetExpressionEntry(curIndex) || !GetExpressionEntry(newIndex)) {
        return;
    }
    // Erasing before inserting leaves the entry at newIndex in the final list. For example,
    // Move(1,3) on A,B,C,D gives A,C,D,B.
    TRecentExpression moved = std::move(Entries_[curIndex]);
    Entries_.erase(Entries_.begin() + curIndex);
    Entries_.insert(Entries_.begin() + newIndex, std::move(moved));
    // Listeners are told only when an entry has actually moved.
    for (const auto& listener : Listeners) {
        listener(*this);
    }
}

void TRecentExpressionList::Delete(int index) {
    if (GetExpressionEntry(index)) {
        Entries_.erase(Entries_.begin() + index);
    }
}

void TRecentExpressionList::LoadFromFile(const std::string& fileName) {
    const platform::ProfileFile file(fileName);
    const std::string section = SectionName();
    if (platform::EqualIgnoringAsciiCase(file.Read(section, NewFileFormatKey, ""), "True")) {
        // A missing or malformed count gives 0, so no expressions are loaded.
        const int count = IntegerOr(file.Read(section, CountKey, "0"), 0);
        // The numbers come in ascending order, so entries are appended in key order and gaps are
        // skipped.
        for (const int k : ExpressionNumbers(file, section, count)) {
            const std::string number = std::to_string(k);
            AddExpression(DecodeExpression(file.Read(section, ExpressionKey + number, "")),
                          file.Read(section, DescriptionKey + number, ""));
        }
        return;
    }
    // The old format: non-empty lines gather into one expression, which an empty line ends.
    std::string expression;
    std::string text;
    platform::ReadWholeFile(fileName, text);
    for (const std::string& line : platform::SplitLines(text)) {
        if (!line.empty()) {
            expression += expression.empty() ? line : "\r\n" + line;
            continue;
        }
        // Consecutive empty lines pass an empty expression, which AddExpression ignores.
        AddExpression(expression, "");
        expression.clear();
    }
}

bool TRecentExpressionList::Save() const {
    const std::string section = SectionName();
    const std::string key = std::string(RegistryKey) + "\\" + section;
    // The registry key is erased before it is rewritten, so entries removed from the list do not
    // linger. The writes stop at the first failure.
    bool saved = platform::RegistryEraseKey(key) && platform::RegistryWriteString(key, NewFileFormatKey, "True") &&
                 platform::RegistryWriteInteger(key, CountKey, Count());
    for (int k = FirstExpressionIndex(); saved && k < Count(); ++k) {
        const std::string number = std::to_string(k);
        saved = platform::RegistryWriteString(key, ExpressionKey + number, EncodeExpression(Entries_[k].Expression)) &&
                platform::RegistryWriteString(key, DescriptionKey + number, Entries_[k].Description);
    }

    platform::ProfileFile file(UserFileName());
    // Only this section is cleared before it is rewritten.
    file.EraseSection(section);
    bool written =
        file.Write(section, NewFileFormatKey, "True") && file.Write(section, CountKey, std::to_string(Count()));
    for (int k = FirstExpressionIndex(); written && k < Count(); ++k) {
        const std::string number = std::to_string(k);
        written = file.Write(section, ExpressionKey + number, EncodeExpression(Entries_[k].Expression)) &&
                  file.Write(section, DescriptionKey + number, Entries_[k].Description);
    }
    // Returns true only when the registry writes, the file writes and the file save all succeed.
    // The file is written even after a failed registry write.
    return saved && written && file.Save();
}

} // namespace hostkit
