/*
 * Tests the recent-expressions list that lives alongside a server module made through
 * ServerFactoryOf. The list loads when the module starts and saves when it is released, both to a
 * profile file in the user data folder and under a registry key. The fixture points the user data
 * folder at a scratch folder, so each test starts without a saved file. The tests cover line
 * encoding, section replacement, the old file format, the entry cap, bogus counts, the
 * example-file fallback, failed writes, and moves reported to listeners.
 */
#include "hostkit/RT_ServerImplementation.h"
#include "hostkit/Rt_RecentExpressions.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/Profile.h"
#include "platform/Registry.h"
#include "tests/unit/hostkit/FakeHost.h"
#include "tests/unit/platform/ScratchFolder.h"

#include <gtest/gtest.h>

namespace hostkit {
namespace {

class TFilterModule : public TServerModule {
public:
    // The name "FilterTest" becomes the list's ServerName, and from it come the file name, the
    // profile section and the registry key used below.
    explicit TFilterModule(IClient* client) : TServerModule(client, "FilterTest") {}
    TInterfaceRef<IServerDocument> NewDocumentInstance(std::int32_t, std::int32_t) override { return {}; }
};

class RecentExpressionsTest : public ::testing::Test {
protected:
    void SetUp() override { platform::SetUserDataFolderOverride(UserData.Path()); }
    void TearDown() override {
        // The module is released before the override is cleared, so its save on release lands in
        // the scratch folder.
        EndModule();
        platform::SetUserDataFolderOverride("");
    }

    void StartModule() { ServerFactoryOf<TFilterModule>(&Module, Host.Interface()); }
    // Module is reset to null, so TearDown after a test that already ended the module does
    // nothing.
    void EndModule() {
        if (Module != nullptr) {
            AsInterface(Module)->Vtbl->Release(AsInterface(Module));
            Module = nullptr;
        }
    }
    std::vector<std::string> Expressions(const TRecentExpressionList& list) const {
        std::vector<std::string> result;
        // Starting at FirstExpressionIndex leaves out the "(All)" entry at index 0, so results
        // hold only the stored expressions.
        for (int i = list.FirstExpressionIndex(); i < list.Count(); ++i) {
            result.push_back(list.GetExpressionEntry(i)->Expression);
        }
        return result;
    }
    std::string UserFile() const { return UserData.File("FilterTestRecentFilters.Txt"); }

    tessellon::testing::ScratchFolder UserData;
    testing::ClientApiScope Scope;
    testing::FakeClient Host;
    IServerModule* Module = nullptr;
    const std::string Section = "Recent FilterTest Filter Expressions";
    const std::string RegistryKey = "Software\\Korvane\\Tessellon\\Recent FilterTest Filter Expressions";
};

TEST(ExpressionEncoding, KeepsSeveralLinesOnOne) {
    const struct {
        const char* Expression;
        const char* Stored;
    } cases[] = {
        {"a|b\r\nc", "a||b|c"},
        {"IsPart", "IsPart"},
        {"x\r\n\r\ny", "x||y"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EncodeExpression(c.Expression), c.Stored) << c.Expression;
    }
    EXPECT_EQ(DecodeExpression("a||b|c"), "a|b\r\nc");
    // Pairs are matched from the end: in "x|||y", the last two bars give "|" and the lone one left
    // gives CRLF.
    EXPECT_EQ(DecodeExpression("x|||y"), "x\r\n|y") << "decoded from the end";
}

TEST_F(RecentExpressionsTest, LivesWithTheServerModuleAndIsSavedWhenItGoes) {
    EXPECT_EQ(GlobalRecentExpressions(), nullptr);
    StartModule();
    TRecentExpressionList* list = GlobalRecentExpressions();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->ServerName(), "FilterTest");
    // A fresh list holds only the "(All)" entry.
    ASSERT_EQ(list->Count(), 1);
    EXPECT_TRUE(list->GetExpressionEntry(0)->IsAllEntry);
    EXPECT_EQ(list->GetExpressionEntry(0)->Description, "(All)");

    list->AddExpression("a|b\r\nc", "two lines");
    // An empty expression is not added, so the list ends with three entries: "(All)" and two
    // expressions.
    list->AddExpression("", "ignored");
    list->AddExpression("IsWire", "");
    EndModule();
    EXPECT_EQ(GlobalRecentExpressions(), nullptr);

    const platform::ProfileFile file(UserFile());
    EXPECT_EQ(file.Keys(Section),
              (std::vector<std::string>{"NewFileFormat", "RecentExpressionCount", "RecentExpression1",
                                        "RecentDescription1", "RecentExpression2", "RecentDescription2"}));
    // The count of 3 includes the "(All)" entry, while only two numbered pairs are written.
    EXPECT_EQ(file.Read(Section, "RecentExpressionCount", ""), "3");
    EXPECT_EQ(file.Read(Section, "RecentExpression1", ""), "a||b|c");
    EXPECT_EQ(platform::RegistryReadInteger(RegistryKey, "RecentExpressionCount"), 3);
    EXPECT_EQ(platform::RegistryReadString(RegistryKey, "NewFileFormat"), "True");
    EXPECT_EQ(platform::RegistryReadString(RegistryKey, "RecentExpression1"), "a||b|c");
    EXPECT_EQ(platform::RegistryReadString(RegistryKey, "RecentDescription1"), "two lines");

    StartModule();
    list = GlobalRecentExpressions();
    // The expressions come back in the order they were added, the first one at index 1.
    EXPECT_EQ(Expressions(*list), (std::vector<std::string>{"a|b\r\nc", "IsWire"}));
    EXPECT_EQ(list->GetExpressionEntry(1)->Description, "two lines");
}

TEST_F(RecentExpressionsTest, QuotesAndBlanksAroundAnEntrySurviveSaving) {
    StartModule();
    GlobalRecentExpressions()->AddExpression("'R1'", "  padded  ");
    GlobalRecentExpressions()->AddExpression("\"U1\" Or IsWire ", "");
    EndModule();
    StartModule();
    const TRecentExpressionList& list = *GlobalRecentExpressions();
    EXPECT_EQ(Expressions(list), (std::vector<std::string>{"'R1'", "\"U1\" Or IsWire "}));
    EXPECT_EQ(list.GetExpressionEntry(1)->Description, "  padded  ");
}

// The file starts with another section, a count of 3 ("(All)" plus two), and a key the list does
// not know. After one entry is deleted, the whole section is rewritten with a count of 2, while
// [Other] is left untouched.
TEST_F(RecentExpressionsTest, SavingReplacesTheWholeSectionAndKeepsTheRestOfTheFile) {
    UserData.Write("FilterTestRecentFilters.Txt", "[Other]\r\nKeep=1\r\n[Recent FilterTest Filter Expressions]\r\n"
                                                  "NewFileFormat=True\r\nRecentExpressionCount=3\r\n"
                                                  "RecentExpression1=old\r\nRecentExpression2=older\r\nStale=x\r\n");
    StartModule();
    GlobalRecentExpressions()->Delete(2);
    EndModule();
    const platform::ProfileFile file(UserFile());
    EXPECT_EQ(file.Read("Other", "Keep", ""), "1");
    EXPECT_EQ(file.Read(Section, "RecentExpressionCount", ""), "2");
    EXPECT_EQ(file.Read(Section, "RecentExpression2", "gone"), "gone");
    EXPECT_EQ(file.Read(Section, "Stale", "gone"), "gone");
}

TEST_F(RecentExpressionsTest, ReadsTheOldFormatUpToTheLastEmptyLine) {
    // In the old format an empty line ends an expression, and the lines before it are joined with
    // CRLF. A bare "\n" also ends a line. "lost at the end" has no empty line after it and is
    // dropped.
    UserData.Write("FilterTestRecentFilters.Txt", "first\r\nsecond line\r\n\r\nalone\n\nlost at the end\r\n");
    StartModule();
    EXPECT_EQ(Expressions(*GlobalRecentExpressions()), (std::vector<std::string>{"first\r\nsecond line", "alone"}));
}

TEST_F(RecentExpressionsTest, KeepsAtMost99ExpressionsAfterAll) {
    std::string file = "[" + Section + "]\r\nNewFileFormat=true\r\nRecentExpressionCount=151\r\n";
    for (int k = 1; k <= 150; ++k) {
        file += "RecentExpression" + std::to_string(k) + "=e" + std::to_string(k) + "\r\n";
    }
    UserData.Write("FilterTestRecentFilters.Txt", file);
    StartModule();
    const TRecentExpressionList& list = *GlobalRecentExpressions();
    // The count claims 151 and the file holds 150 keys. Loading stops at MaxEntries: index 99
    // still exists and index 100 does not, so the cap is "(All)" plus 99.
    ASSERT_EQ(list.Count(), TRecentExpressionList::MaxEntries);
    EXPECT_EQ(list.GetExpressionEntry(1)->Expression, "e1");
    EXPECT_EQ(list.GetExpressionEntry(99)->Expression, "e99");
    EXPECT_EQ(list.GetExpressionEntry(100), nullptr);
}

TEST_F(RecentExpressionsTest, SkipsMissingEntriesAndSurvivesABogusCount) {
    UserData.Write("FilterTestRecentFilters.Txt", "[" + Section +
                                                      "]\r\nNewFileFormat=True\r\nRecentExpressionCount=2147483647\r\n"
                                                      "RecentExpression1=\r\nRecentExpression3=third\r\n");
    StartModule();
    // An empty RecentExpression1 and a missing key 2 are both skipped, and the maximal count does
    // not stop loading from ending.
    EXPECT_EQ(Expressions(*GlobalRecentExpressions()), (std::vector<std::string>{"third"}));
}

// The count and the highest key both claim 2^31-1 entries: loading reads the three keys the file holds, at once.
TEST_F(RecentExpressionsTest, ReadsTheKeysPresentWhateverTheCountAndTheirNumbersClaim) {
    UserData.Write("FilterTestRecentFilters.Txt", "[" + Section +
                                                      "]\r\nNewFileFormat=True\r\nRecentExpressionCount=2147483647\r\n"
                                                      "RecentExpression2147483647=far\r\nRecentExpression2=second\r\n"
                                                      "RecentExpression5=fifth\r\n");
    StartModule();
    // The entries come back ordered by key number (2, 5, 2147483647), not by their order in the
    // file.
    EXPECT_EQ(Expressions(*GlobalRecentExpressions()), (std::vector<std::string>{"second", "fifth", "far"}));
}

TEST_F(RecentExpressionsTest, FallsBackToTheHostsExampleFile) {
    StartModule();
    // The example file's name is taken from a live module; the module is then ended, which saves
    // the user's file.
    const std::string example = GlobalRecentExpressions()->ExampleFileName();
    EndModule();
    // That save means the user's file exists, so deleting it must succeed; without the deletion,
    // loading would use it instead of the example.
    ASSERT_TRUE(platform::DeleteFileAt(UserFile()));
    const std::string folder = platform::ExtractFileDir(example);
    // The folder is removed afterwards only if this test made it.
    const bool madeFolder = !platform::FolderExists(folder);
    ASSERT_TRUE(platform::CreateFolder(folder));
    ASSERT_TRUE(platform::WriteFileReplacing(example, "from the example\r\n\r\n"));

    StartModule();
    EXPECT_EQ(Expressions(*GlobalRecentExpressions()), (std::vector<std::string>{"from the example"}));
    EndModule();
    platform::DeleteFileAt(example);
    if (madeFolder) {
        std::filesystem::remove(folder);
    }
    // Once saved, the user's own file is preferred.
    EXPECT_TRUE(platform::FileExistsOnDisk(UserFile()));
}

TEST_F(RecentExpressionsTest, AFileThatCannotBeWrittenStaysAsItWas) {
    const std::string before = "[" + Section +
                               "]\r\nNewFileFormat=True\r\nRecentExpressionCount=2\r\n"
                               "RecentExpression1=kept\r\n";
    UserData.Write("FilterTestRecentFilters.Txt", before);
    StartModule();
    GlobalRecentExpressions()->AddExpression("new", "");
    // Writes fail from here, so both the explicit Save and the save on release fail; the disk is
    // restored only after EndModule.
    platform::SimulateFullDisk(true);
    EXPECT_FALSE(GlobalRecentExpressions()->Save());
    EndModule();
    platform::SimulateFullDisk(false);
    EXPECT_EQ(UserData.Read("FilterTestRecentFilters.Txt"), before);
}

TEST_F(RecentExpressionsTest, MovesEntriesAndTellsTheListeners) {
    StartModule();
    TRecentExpressionList& list = *GlobalRecentExpressions();
    for (const char* e : {"a", "b", "c"}) {
        list.AddExpression(e, "");
    }
    int told = 0;
    list.Listeners.push_back([&](TRecentExpressionList& changed) {
        EXPECT_EQ(&changed, &list);
        ++told;
    });
    // Move(3, 1) takes "c" from position 3 to position 1.
    list.Move(3, 1);
    EXPECT_EQ(Expressions(list), (std::vector<std::string>{"c", "a", "b"}));
    // Moving to the same place, or to position 9 past the end, changes nothing and tells no
    // listener, so the count stays at 1.
    list.Move(2, 2);
    list.Move(1, 9);
    EXPECT_EQ(told, 1);
    // Deleting out of range leaves all four entries, "(All)" and three expressions.
    list.Delete(7);
    EXPECT_EQ(list.Count(), 4);
}

} // namespace
} // namespace hostkit
