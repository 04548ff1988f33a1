// The recent-filters file, in the new format or the old. Any file loads into a list that keeps its limits: "(All)"
// first, at most MaxEntries entries, no empty expression. A saved list loads back as it was saved: saving what was
// loaded a second time writes the same file.
#include "hostkit/Rt_RecentExpressions.h"
#include "platform/Folders.h"
#include "tests/ReadFile.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using fuzzsupport::Require;

// Loads the user's file and saves it again as the list goes.
void LoadAndSave() {
    const hostkit::TRecentExpressionList list;
    Require(list.Count() >= 1 && list.GetExpressionEntry(0)->IsAllEntry, "\"(All)\" leads the list");
    Require(list.Count() <= hostkit::TRecentExpressionList::MaxEntries, "the list keeps its limit");
    for (int i = list.FirstExpressionIndex(); i < list.Count(); ++i)
        Require(!list.GetExpressionEntry(i)->Expression.empty(), "no expression is empty");
}

// The user's file of a list without a server module, whose server name is empty.
constexpr const char* UserFile = "RecentFilters.Txt";

std::string UserFileText() {
    return testsupport::ReadFile(fuzzsupport::Scratch().Path() / UserFile);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool userDataSet = [] {
        platform::SetUserDataFolderOverride(fuzzsupport::Scratch().Path().string());
        return true;
    }();
    (void)userDataSet;
    fuzzsupport::Scratch().Write(UserFile, fuzzsupport::InputText(data, size));
    LoadAndSave();
    const std::string saved = UserFileText();
    LoadAndSave();
    Require(UserFileText() == saved, "a saved list loads back as it was saved");
    return 0;
}
