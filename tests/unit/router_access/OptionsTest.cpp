/*
 * Tests TRouteOptions, which keeps the router's three settings in the [Options] section of
 * Router.ini under the per-user data folder. Each test points that folder at an empty temporary
 * folder named after the test, so every TRouteOptions reads and writes only there. The cases cover
 * defaults for a missing file, values loaded within range or replaced by defaults, saving the
 * three keys while keeping every other line, and keeping the values in force when a save fails.
 */
#include "router/Options.h"
#include "tests/TestFolderName.h"

#include "platform/Folders.h"
#include "tests/ReadFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace wirewright::test {
namespace {

namespace fs = std::filesystem;

// Every test keeps its settings in a folder of its own, never in the user's.
class RouteOptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is named after the running test, so each parameterised case gets its own.
        // remove_all first clears anything an interrupted earlier run left behind.
        Folder = fs::temp_directory_path() / testsupport::CurrentTestFolderName("router_access_");
        fs::remove_all(Folder);
        fs::create_directories(Folder);
        // This is set before any TRouteOptions is made, because a new object already sees saved
        // values without calling Load, as Reread shows.
        platform::SetUserDataFolderOverride(Folder.string());
    }
    void TearDown() override {
        platform::SetUserDataFolderOverride("");
        fs::remove_all(Folder);
    }

    // This writes in text mode, so on Windows each "\n" becomes CR LF.
    static void WriteFile(const std::string& Path, const std::string& Text) { std::ofstream(Path) << Text; }

    fs::path Folder;
};

TEST_F(RouteOptionsTest, MissingFileGivesDefaultsAndIsNotCreated) {
    TRouteOptions Options;
    EXPECT_EQ(Options.TimeOut(), 3000);
    EXPECT_EQ(Options.Clearance(), 5);
    EXPECT_EQ(Options.AvoidWiresPosition(), 1);
    EXPECT_EQ(fs::path(Options.IniFile()).filename(), "Router.ini");
    // rfind starting at position 0 succeeds only when Folder is a prefix of the ini file's path.
    EXPECT_EQ(Options.IniFile().rfind(Folder.string(), 0), 0u) << "kept in the test's own folder";
    // Reading the defaults never creates the file.
    EXPECT_FALSE(fs::exists(Options.IniFile()));
}

struct TFileCase {
    const char* Name;
    const char* Text;
    int32_t TimeOut, Clearance, AvoidWiresPosition;
};

class RouteOptionsFileTest : public RouteOptionsTest, public ::testing::WithParamInterface<TFileCase> {};

TEST_P(RouteOptionsFileTest, LoadsWithinRangesOrFallsBack) {
    TRouteOptions Options;
    // IniFile is known before Load runs, so the file is written where the options will look and
    // then read in.
    WriteFile(Options.IniFile(), GetParam().Text);
    Options.Load();
    EXPECT_EQ(Options.TimeOut(), GetParam().TimeOut);
    EXPECT_EQ(Options.Clearance(), GetParam().Clearance);
    EXPECT_EQ(Options.AvoidWiresPosition(), GetParam().AvoidWiresPosition);
}

// TimeOut ranges from 1 to 600000, Clearance from 1 to 100, and Avoid Wires Position from 1 to 10.
// A value that is out of range, negative, not a number or too large for an int32 falls back to its
// own default (3000, 5 or 1) while the other keys still load. Keys in another section are ignored.
// Names match in any case, and blanks around names and values are trimmed.
INSTANTIATE_TEST_SUITE_P(
    Files, RouteOptionsFileTest,
    ::testing::Values(
        TFileCase{"LowestValues", "[Options]\nTimeOut=1\nClearance=1\nAvoid Wires Position=1\n", 1, 1, 1},
        TFileCase{"HighestValues", "[Options]\nTimeOut=600000\nClearance=100\nAvoid Wires Position=10\n", 600000, 100,
                  10},
        TFileCase{"BelowRange", "[Options]\nTimeOut=0\nClearance=0\nAvoid Wires Position=0\n", 3000, 5, 1},
        TFileCase{"AboveRange", "[Options]\nTimeOut=600001\nClearance=101\nAvoid Wires Position=11\n", 3000, 5, 1},
        TFileCase{"Negative", "[Options]\nTimeOut=-20\nClearance=-1\nAvoid Wires Position=-3\n", 3000, 5, 1},
        TFileCase{"NotNumbers", "[Options]\nTimeOut=3s\nClearance=abc\nAvoid Wires Position=\n", 3000, 5, 1},
        TFileCase{"TooLargeForAnInteger", "[Options]\nTimeOut=99999999999\nClearance=7\n", 3000, 7, 1},
        TFileCase{"AvoidLevelMissing", "[Options]\nTimeOut=4000\nClearance=9\n", 4000, 9, 1},
        TFileCase{"KeysOfAnotherSection", "[Other]\nTimeOut=4000\nClearance=9\nAvoid Wires Position=4\n", 3000, 5, 1},
        TFileCase{"BlanksAndCaseOfNames", "[options]\r\n timeout = 250 \r\nCLEARANCE=12\r\nAvoid Wires Position=6\r\n",
                  250, 12, 6}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(RouteOptionsTest, SaveWritesTheThreeKeys) {
    TRouteOptions Options;
    // The defaults are written even though none was changed, and a new file gets CR LF line ends.
    ASSERT_TRUE(Options.Save());
    EXPECT_EQ(testsupport::ReadFile(Options.IniFile()),
              "[Options]\r\nTimeOut=3000\r\nClearance=5\r\nAvoid Wires Position=1\r\n");
}

TEST_F(RouteOptionsTest, SaveKeepsEverythingElseInTheFile) {
    TRouteOptions Options;
    WriteFile(Options.IniFile(), "; kept\n[Window]\nLeft=10\n[Options]\nClearance=9\nExtra=yes\n[Tail]\nA=1\n");
    Options.Load();
    // The setters change only the values in memory. Save writes them to the file, and Reread, a
    // fresh object, finds them there.
    Options.SetTimeOut(1500);
    Options.SetClearance(20);
    Options.SetAvoidWiresPosition(7);
    ASSERT_TRUE(Options.Save());

    const std::string Text = testsupport::ReadFile(Options.IniFile());
    for (const char* Kept : {"; kept", "[Window]", "Left=10", "Extra=yes", "[Tail]", "A=1"})
        EXPECT_NE(Text.find(Kept), std::string::npos) << Kept;
    TRouteOptions Reread;
    EXPECT_EQ(Reread.TimeOut(), 1500);
    EXPECT_EQ(Reread.Clearance(), 20);
    EXPECT_EQ(Reread.AvoidWiresPosition(), 7);
}

TEST_F(RouteOptionsTest, FailedSaveKeepsTheValuesInForce) {
    TRouteOptions Options;
    // A folder standing at the file's path makes the write fail. The value set in memory is kept,
    // not reverted.
    fs::create_directory(Options.IniFile()); // a folder where the file should be
    Options.SetClearance(42);
    EXPECT_FALSE(Options.Save());
    EXPECT_EQ(Options.Clearance(), 42);
}

} // namespace
} // namespace wirewright::test
