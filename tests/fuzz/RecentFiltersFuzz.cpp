// The recent-filters file, in the new format or the old. Any file loads into a list that keeps its limits: "(All)"
// first, at most MaxEntries entries, no empty expression; a saved list loads back as it was saved.
#include "hostkit/Rt_RecentExpressions.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using fuzzsupport::Require;

struct Entry {
    std::string Expression;
    std::string Description;
    friend bool operator==(const Entry&, const Entry&) = default;
};

// Loads the user's file, checks the list's limits, and saves it again as the list goes; answers the entries.
std::vector<Entry> LoadAndSave() {
    const hostkit::TRecentExpressionList list;
    Require(list.Count() >= 1 && list.GetExpressionEntry(0)->IsAllEntry, "\"(All)\" leads the list");
    Require(list.Count() <= hostkit::TRecentExpressionList::MaxEntries, "the list keeps its limit");
    std::vector<Entry> entries;
    for (int i = list.FirstExpressionIndex(); i < list.Count(); ++i) {
        const hostkit::TRecentExpression& entry = *list.GetExpressionEntry(i);
        Require(!entry.Expression.empty(), "no expression is empty");
        entries.push_back({entry.Expression, entry.Description});
    }
    return entries;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::KeepUserDataInScratch();
    // The list of a test without a server module, whose server name is empty.
    fuzzsupport::Scratch().Write("RecentFilters.Txt", fuzzsupport::InputText(data, size));
    LoadAndSave();
    // What the first save wrote may differ from the input (an old-format file, line ends); from then on a save
    // loses nothing.
    const std::vector<Entry> saved = LoadAndSave();
    Require(LoadAndSave() == saved, "a saved list loads back as it was saved");
    return 0;
}
