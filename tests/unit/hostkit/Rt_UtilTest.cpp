/*
 * Tests hostkit's text and system utilities: designator number increments, ASCII-only case
 * comparison and trimming, environment reads limited to 255 characters, the version check,
 * creation of the user data folder, paths relative to the module, and bitmap recolouring. Tests
 * that change process-wide state (an environment variable, the system version, the user data
 * override, system colours) set it back before they end.
 */
#include "hostkit/Rt_Util.h"
#include "platform/Environment.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/SystemColors.h"
#include "platform/SystemInfo.h"
#include "tests/unit/platform/ScratchFolder.h"

#include <gtest/gtest.h>

namespace hostkit {
namespace {

// The number is the trailing run of digits, optionally with a "-" directly before it. Its digit
// count is kept with zero padding, so "R10" - 3 gives "R07", yet it grows when needed, as "R099"
// becomes "R100". A value at the signed 32-bit maximum is still read, and the sum is written
// without wrapping.
TEST(IncrementTrailingNumber, CountsTheDesignatorsNumberOn) {
    const struct {
        const char* Before;
        std::int32_t Delta;
        const char* After;
    } cases[] = {
        {"U9", 1, "U10"},
        {"R007", 1, "R008"},
        {"R099", 1, "R100"},
        {"C", 1, "C"},
        {"X1.5", 1, "X1.5"}, // not a whole number
        {"N-2", 1, "N-1"},
        {"Q-", 1, "Q-"}, // a lone "-"
        {"", 1, ""},
        {"7", 5, "12"},      // all number
        {"R10", -3, "R07"},  // the width is kept
        {"R1-2", 1, "R1-2"}, // "1-2" is no number
        {"U2147483647", 1, "U2147483648"},
        {"U99999999999", 1, "U99999999999"}, // beyond 32 bits: not read, unchanged
    };
    for (const auto& c : cases) {
        std::string text = c.Before;
        IncrementTrailingNumber(text, c.Delta);
        EXPECT_EQ(text, c.After) << c.Before << " + " << c.Delta;
    }
    // This is 255 characters. The Short variant turns the "9" into "10", making 256 characters; it
    // then keeps 255, so the final "0" is cut and "...U1" remains.
    std::string full = std::string(254, 'U') + "9";
    IncrementTrailingNumberShort(full, 1);
    EXPECT_EQ(full, std::string(254, 'U') + "1") << "a counted string keeps its first 255 characters";
}

TEST(SameText, ComparesIgnoringAsciiCaseAndSameTextTrimAlsoBlanks) {
    EXPECT_TRUE(SameText("ClientPascal", "clientpascal"));
    EXPECT_FALSE(SameText(" Sch ", "sch"));
    EXPECT_TRUE(SameTextTrim(" Sch ", "sch"));
    EXPECT_TRUE(SameTextTrim("\t\r\nSch", "SCH"));
    EXPECT_FALSE(SameTextTrim("S ch", "sch"));
    // 0xC4 and 0xE4 differ only outside ASCII, so no case folding applies to them.
    EXPECT_FALSE(SameText("\xC4", "\xE4"));
    EXPECT_EQ(TrimLeftText(" \t x "), "x ");
    // Trimming removes control characters such as 0x01 as well as blanks.
    EXPECT_EQ(TrimRightText(" x \x01"), " x");
    // Written as -2147483647 - 1 because the literal 2147483648 does not fit in int.
    EXPECT_EQ(IntegerToText(-2147483647 - 1), "-2147483648");
}

TEST(GetEnvironmentText, AnswersOnlyWhatFitsIts255CharacterBuffer) {
    const auto saved = platform::ReadEnvironmentVariable("TESSELLON_TEST_VAR");
    platform::WriteEnvironmentVariable("TESSELLON_TEST_VAR", std::string(255, 'a'));
    EXPECT_EQ(GetEnvironmentText("TESSELLON_TEST_VAR"), std::string(255, 'a'));
    // A 256-character value gives an empty answer rather than a truncated one.
    platform::WriteEnvironmentVariable("TESSELLON_TEST_VAR", std::string(256, 'a'));
    EXPECT_EQ(GetEnvironmentText("TESSELLON_TEST_VAR"), "");
    // Passing nullopt removes the variable, which also reads as empty.
    platform::WriteEnvironmentVariable("TESSELLON_TEST_VAR", std::nullopt);
    EXPECT_EQ(GetEnvironmentText("TESSELLON_TEST_VAR"), "");
    platform::WriteEnvironmentVariable("TESSELLON_TEST_VAR", saved);
}

TEST(IsWindowsXPOrLater, StartsAtVersion5Point1) {
    const struct {
        int Major, Minor;
        bool Expected;
    } cases[] = {{4, 9, false}, {5, 0, false}, {5, 1, true}, {5, 2, true}, {6, 0, true}, {10, 0, true}};
    for (const auto& c : cases) {
        platform::SetSystemVersion({c.Major, c.Minor});
        EXPECT_EQ(IsWindowsXPOrLater(), c.Expected) << c.Major << "." << c.Minor;
    }
    // The version is left at 5.1 once the cases are done.
    platform::SetSystemVersion({5, 1});
}

// A fresh account has no ~/.config yet (or $XDG_CONFIG_HOME names a folder still to be made): settings are saved all
// the same.
TEST(GetUserDataFolder, CreatesTheFolderChain) {
    tessellon::testing::ScratchFolder scratch;
    // The second path nests two folders that do not exist yet, so the whole chain must be created.
    for (const std::string& folder : {scratch.File("Korvane"), scratch.File("home/.config/Korvane")}) {
        platform::SetUserDataFolderOverride(folder);
        EXPECT_EQ(GetUserDataFolder(), folder);
        EXPECT_TRUE(platform::FolderExists(folder)) << folder;
    }
    platform::SetUserDataFolderOverride("");
}

TEST(RelativePaths, StartAtTheLibraryAndAtTheHostsSystemFolder) {
    // The kit is linked into this test program, so both start at the program's folder; posix keeps the case.
    const std::string program = platform::ModuleFileName(HostModuleHandle());
    const std::string folder = platform::ExtractFileDir(program);
    EXPECT_EQ(ModuleRelativePath("Template.bas"), folder + "/Template.bas");
    EXPECT_EQ(SystemRelativePath("Template.bas"), folder + "/System/Template.bas");
}

TEST(RecolorToSystem, PaintsTheFixedColoursInTheSystemsScheme) {
    platform::ResetSystemColors();
    const platform::Color face = platform::GetSystemColor(platform::SystemColor::ButtonFace);
    const platform::Color shadow = platform::GetSystemColor(platform::SystemColor::ButtonShadow);
    const platform::Color highlight = platform::GetSystemColor(platform::SystemColor::ButtonHighlight);
    // Magenta, 191 grey and 192 grey become the button face, 128 grey becomes the shadow and white
    // becomes the highlight; the last colour is not in the fixed set and stays.
    const platform::Color fixed[] = {{255, 0, 255},   {191, 191, 191}, {192, 192, 192},
                                     {128, 128, 128}, {255, 255, 255}, {10, 20, 30}};
    const platform::Color expected[] = {face, face, face, shadow, highlight, {10, 20, 30}};
    platform::Bitmap bitmap(6, 1);
    for (int x = 0; x < 6; ++x) {
        bitmap.SetPixel(x, 0, fixed[x]);
    }
    RecolorToSystem(bitmap);
    for (int x = 0; x < 6; ++x) {
        EXPECT_EQ(bitmap.Pixel(x, 0), expected[x]) << x;
    }

    // The replacements run in order: a face colour equal to a later fixed colour is painted again.
    platform::SetSystemColor(platform::SystemColor::ButtonFace, {128, 128, 128});
    // Magenta first becomes the face colour, now (128,128,128), and then the later 128-grey
    // replacement turns it into the shadow colour.
    platform::Bitmap magenta(1, 1, {255, 0, 255});
    RecolorToSystem(magenta);
    EXPECT_EQ(magenta.Pixel(0, 0), shadow);
    platform::ResetSystemColors();
}

} // namespace
} // namespace hostkit
