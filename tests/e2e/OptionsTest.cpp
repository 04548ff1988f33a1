// Wirewright's options dialog through the host program: flags become what a user types, OK saves Router.ini, and the
// options in force are printed in the dialog's words with the file they came from.
#include "HostProgram.h"
#include "tests/ReadFile.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace e2e {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

class Options : public TestFolder {
protected:
    void SetUp() override {
        TestFolder::SetUp();
        // Every case here drives Wirewright's dialog, so the suite is skipped in builds without
        // that plug-in.
        if (WirewrightFile().empty())
            GTEST_SKIP() << "Wirewright is not part of this build";
        // The user folder is not created here; each test creates it when it needs a Router.ini in
        // it, and the paths are used as given.
        user = folder / "user";
        ini = user / "Router.ini";
    }

    ProgramRun Run(std::vector<std::string> arguments) {
        // Each run puts "options" first and adds --user-data, so Router.ini is read and written
        // only inside the test folder.
        arguments.insert(arguments.begin(), "options");
        arguments.insert(arguments.end(), {"--user-data", user.string()});
        return RunHostProgram(arguments, folder);
    }

    fs::path user;
    fs::path ini;
};

TEST_F(Options, FlagsAreTypedIntoTheDialogAndSavedOnOk) {
    const ProgramRun run = Run({"--clearance", "12", "--timeout", "9", "--avoid", "3"});
    ASSERT_EQ(run.ExitCode, 0) << run;
    EXPECT_THAT(run.Out, HasSubstr("Router options saved in " + ini.string() +
                                   ":\n  Clearance: 12\n  Time-out: 9 s\n"
                                   "  Avoid wires: 3 of 10\n"));
    const std::string saved = testsupport::ReadFile(ini);
    // The time-out is stored in milliseconds, so 9 s is saved as TimeOut=9000.
    EXPECT_THAT(saved, HasSubstr("TimeOut=9000"));
    EXPECT_THAT(saved, HasSubstr("Avoid Wires Position=3"));
}

TEST_F(Options, PrintsTheOptionsInForceInTheDialogsWordsAndTheFileRead) {
    fs::create_directories(user);
    // As the router reads them: 3500 ms is 3.5 s, a clearance beyond 100 gives 5, a missing avoidance 1.
    std::ofstream(ini, std::ios::binary) << "[Options]\nTimeOut=3500\nClearance=101\n";
    // The answers set a clearance and then press Escape, which cancels the dialog. The file must
    // therefore stay byte for byte as written.
    std::ofstream(folder / "cancel.txt") << "set ClearanceEditBox 40\nkey Escape\n";
    const ProgramRun run = Run({"--answers", "cancel.txt"});
    ASSERT_EQ(run.ExitCode, 0) << run;
    EXPECT_THAT(run.Out, HasSubstr("Router options read from " + ini.string() +
                                   ":\n  Clearance: 5\n"
                                   "  Time-out: 3.5 s\n  Avoid wires: 1 of 10\n"));
    EXPECT_EQ(testsupport::ReadFile(ini), "[Options]\nTimeOut=3500\nClearance=101\n");

    fs::remove(ini);
    // With Router.ini removed, the defaults are clearance 5, time-out 3 s and avoid 1 of 10, and
    // cancelling must not create the file.
    const ProgramRun defaults = Run({"--answers", "cancel.txt"});
    ASSERT_EQ(defaults.ExitCode, 0) << defaults;
    EXPECT_THAT(defaults.Out, HasSubstr("Router options: the defaults (" + ini.string() +
                                        " does not exist)\n"
                                        "  Clearance: 5\n  Time-out: 3 s\n  Avoid wires: 1 of 10\n"));
    EXPECT_FALSE(fs::exists(ini));
}

// Exit 2 for bad usage (nothing changes), 1 when the options could not be saved, 0 when they were.
TEST_F(Options, ExitCodes) {
    // Every case starts from this text, so an unchanged file can be checked after each failing
    // run.
    const std::string saved = "[Options]\nTimeOut=4000\nClearance=8\nAvoid Wires Position=2\n";
    const struct {
        const char* Name;
        std::vector<std::string> Arguments;
        bool IniIsAFolder; // Router.ini cannot be written, not even by root
        int ExitCode;
        const char* Message; // in the error output
    } cases[] = {
        {"clearance above the dialog's range",
         {"--clearance", "200"},
         false,
         2,
         "\"200\" is outside the range 1 to 99"},
        {"clearance 0", {"--clearance", "0"}, false, 2, "--clearance: \"0\" is outside the range 1 to 99"},
        {"time-out 0", {"--timeout", "0"}, false, 2, "--timeout: \"0\" is outside the range 1 to 99"},
        {"time-out of 100 s", {"--timeout", "100"}, false, 2, "--timeout: \"100\" is outside the range 1 to 99"},
        {"avoidance 11", {"--avoid", "11"}, false, 2, "--avoid: \"11\" is outside the range 1 to 10"},
        {"avoidance no number", {"--avoid", "x"}, false, 2, "--avoid: \"x\" is outside the range 1 to 10"},
        {"flags with answers", {"--clearance", "7", "--answers", "-"}, false, 2, "cannot be combined"},
        {"nothing to do without a terminal", {}, false, 2, "give --clearance"},
        {"Router.ini cannot be written", {"--clearance", "7"}, true, 1, "the options could not be saved"},
        {"the highest values", {"--clearance", "99", "--timeout", "99", "--avoid", "10"}, false, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts from a fresh user folder, with Router.ini either as the saved text or
        // as a folder in its place.
        fs::remove_all(user);
        fs::create_directories(user);
        if (c.IniIsAFolder)
            fs::create_directory(ini);
        else
            std::ofstream(ini, std::ios::binary) << saved;
        const ProgramRun run = Run(c.Arguments);
        EXPECT_EQ(run.ExitCode, c.ExitCode) << run;
        EXPECT_THAT(run.Err, HasSubstr(c.Message)) << run;
        if (c.ExitCode != 0) {
            // A run that fails prints no summary of options.
            EXPECT_THAT(run.Out, Not(HasSubstr("Router options"))) << run;
        }
        // When Router.ini is a folder it cannot be read back as text, so the check for an
        // unchanged file covers only the other failing cases.
        if (c.ExitCode != 0 && !c.IniIsAFolder) {
            EXPECT_EQ(testsupport::ReadFile(ini), saved);
        }
    }
}

} // namespace
} // namespace e2e
