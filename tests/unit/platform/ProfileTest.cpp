/*
 * Tests the INI-style profile reader and writer on a scratch copy of Sample. Section and key names
 * match in any case, values are trimmed and unquoted, and only the first section and first key of
 * a name are read. Writes rewrite only the line they touch, keep the file's line ends and refuse
 * text the format cannot hold. A failed write or erase leaves the file as it was. The free
 * functions work on a path, while ProfileFile holds the text in memory.
 */
#include "platform/Profile.h"
#include "platform/Files.h"
#include "tests/unit/platform/ScratchFolder.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using tessellon::testing::ScratchFolder;

// Sample gathers the awkward cases: blanks around a value, a quoted value, a comment inside a
// section, a repeated key, an empty line, and a second section whose name differs only in case.
constexpr const char* Sample = "; settings of the router\r\n"
                               "[Options]\r\n"
                               "TimeOut = 3000 \r\n"
                               "Quoted=\"  spaced  \"\r\n"
                               "; a comment inside\r\n"
                               "Clearance=5\r\n"
                               "TimeOut=9999\r\n"
                               "\r\n"
                               "[Other]\r\n"
                               "Keep=me\r\n"
                               "[options]\r\n"
                               "Hidden=1\r\n";

class ProfileFileTest : public ::testing::Test {
protected:
    ScratchFolder Folder;
    // Members are built in declaration order, so Folder already exists when Router.ini is written
    // into it here.
    std::string Path = Folder.Write("Router.ini", Sample);
};

TEST_F(ProfileFileTest, ReadsLikeTheSystemsProfileFunctions) {
    const struct {
        const char* Section;
        const char* Key;
        const char* Expected;
    } cases[] = {
        {"Options", "TimeOut", "3000"},      // trimmed; the first of two equal keys wins
        {"OPTIONS", "timeout", "3000"},      // names ignore case
        {"Options", "Quoted", "  spaced  "}, // one pair of quotes removed, what they enclose kept
        {"Options", "Hidden", "default"},    // a second section of the same name is never read
        {"Options", "; a comment inside", "default"},
        {"Other", "Keep", "me"},
        {"Missing", "Keep", "default"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadProfileString(Path, c.Section, c.Key, "default"), c.Expected) << c.Section << "/" << c.Key;
    }
    // A missing file gives back the default and is not treated as an error.
    EXPECT_EQ(ReadProfileString(Folder.File("none.ini"), "Options", "TimeOut", "3000"), "3000");
}

TEST_F(ProfileFileTest, WritingOneKeyKeepsEveryOtherLine) {
    ASSERT_TRUE(WriteProfileString(Path, "options", "timeout", "600000"));
    std::string expected = Sample;
    // 15 is the length of "TimeOut = 3000 ", which is the first TimeOut line without its line end.
    // That line is rewritten with the caller's spelling of the key, while TimeOut=9999 and the
    // "[options]" section stay untouched.
    expected.replace(expected.find("TimeOut = 3000 "), 15, "timeout=600000");
    EXPECT_EQ(Folder.Read("Router.ini"), expected);
}

TEST_F(ProfileFileTest, NewKeysJoinTheirSectionAndNewSectionsTheEnd) {
    ASSERT_TRUE(WriteProfileString(Path, "Options", "Avoid Wires Position", "1"));
    ASSERT_TRUE(WriteProfileString(Path, "New", "Key", "v"));
    std::string expected = Sample;
    // The new key goes after the section's last key and before its blank line. The +2 skips the CR
    // LF that ends "TimeOut=9999".
    expected.insert(expected.find("\r\n\r\n[Other]") + 2, "Avoid Wires Position=1\r\n");
    expected += "[New]\r\nKey=v\r\n";
    EXPECT_EQ(Folder.Read("Router.ini"), expected);
}

TEST_F(ProfileFileTest, ErasingASectionKeepsTheOthers) {
    ASSERT_TRUE(EraseProfileSection(Path, "Options"));
    // Both sections named Options go, along with their comment and blank line, but the comment
    // above the first section stays.
    EXPECT_EQ(Folder.Read("Router.ini"), "; settings of the router\r\n[Other]\r\nKeep=me\r\n");
    // Erasing from a missing file succeeds and does not create the file.
    EXPECT_TRUE(EraseProfileSection(Folder.File("none.ini"), "Options"));
    EXPECT_FALSE(FileExistsOnDisk(Folder.File("none.ini")));
}

TEST(ProfileFile, KeepsTheLineEndsOfTheFileAndGivesNewFilesTheSystems) {
    ScratchFolder folder;
    const std::string unix = folder.Write("unix.ini", "[A]\nx=1\n");
    ASSERT_TRUE(WriteProfileString(unix, "A", "y", "2"));
    // A file with bare LF line ends gets LF on the added line, while a brand-new file gets CR LF.
    EXPECT_EQ(folder.Read("unix.ini"), "[A]\nx=1\ny=2\n");

    ASSERT_TRUE(WriteProfileString(folder.File("new.ini"), "Options", "TimeOut", "3000"));
    EXPECT_EQ(folder.Read("new.ini"), "[Options]\r\nTimeOut=3000\r\n");
}

TEST(ProfileFile, AWrittenValueReadsBackAsGivenWhereReadingWouldTrimOrUnquoteIt) {
    const struct {
        const char* Value;
        const char* Line;
    } cases[] = {
        {"plain", "k=plain"},
        {"'R1'", "k=\"'R1'\""},
        {"\"quoted\"", "k=\"\"quoted\"\""},
        {"  blanks around ", "k=\"  blanks around \""},
        {"'unmatched\"", "k='unmatched\""},
        {"\"", "k=\""},
        {"", "k="},
    };
    // Values that reading would trim or unquote are written inside quotes. An unmatched quote, a
    // lone quote or an empty value is written bare, because reading strips only a matched pair.
    for (const auto& c : cases) {
        ProfileFile file("unused.ini");
        ASSERT_TRUE(file.Write("S", "k", c.Value));
        EXPECT_EQ(file.Value("S", "k"), c.Value);
        EXPECT_EQ(file.Text(), std::string("[S]\r\n") + c.Line + "\r\n") << c.Value;
    }
}

TEST(ProfileFile, RefusesWhatTheFormatCannotHoldAndChangesNothing) {
    ProfileFile file("unused.ini");
    const struct {
        const char* Section;
        const char* Key;
        const char* Value;
    } cases[] = {
        {"S", "", "v"},    {"S", "a=b", "v"}, {"S]", "k", "v"}, {"S", "k", "two\nlines"},
        {"S", "k\r", "v"}, {"S", "[k", "v"},  {"S", ";k", "v"},
    };
    // Each case is refused: an empty key, a key holding '=' or CR, a key starting with '[' or ';',
    // a section holding ']', or a value that spans lines.
    for (const auto& c : cases) {
        EXPECT_FALSE(file.Write(c.Section, c.Key, c.Value)) << c.Section << "/" << c.Key << "/" << c.Value;
    }
    EXPECT_EQ(file.Text(), "");
}

TEST_F(ProfileFileTest, AFailedWriteLeavesThePreviousFileIntact) {
    // While the disk reports full, neither the write nor the erase goes through, and Router.ini
    // stays byte for byte Sample. A file in a missing folder fails as well.
    SimulateFullDisk(true);
    EXPECT_FALSE(WriteProfileString(Path, "Options", "TimeOut", "1"));
    EXPECT_FALSE(EraseProfileSection(Path, "Other"));
    SimulateFullDisk(false);
    EXPECT_EQ(Folder.Read("Router.ini"), Sample);
    EXPECT_FALSE(WriteProfileString(Folder.File("missing/Router.ini"), "Options", "TimeOut", "1"));
}

TEST_F(ProfileFileTest, ListsKeysAndSectionsOnceEach) {
    const ProfileFile file(Path);
    // Keys are listed once each in first-seen order, so the repeated TimeOut appears once. The
    // comment line is not a key, and Hidden, which sits in the second "[options]" section, is not
    // listed.
    EXPECT_EQ(file.Keys("options"), (std::vector<std::string>{"TimeOut", "Quoted", "Clearance"}));
    EXPECT_EQ(file.Sections(), (std::vector<std::string>{"Options", "Other"}));
}

} // namespace
} // namespace platform
