// A dialog script that cannot be played stops the job as bad input, whichever command plays it and whether the
// dialog belongs to a plug-in (which catches every error itself) or to a script the host runs: exit 2, and the
// message names the script's line, the action and the control, or the file that cannot be read.
#include "HostProgram.h"

#include <gmock/gmock.h>

#include <fstream>

namespace e2e {
namespace {

using ::testing::HasSubstr;

struct DialogScriptCase {
    const char* Name;
    std::vector<std::string> Arguments; // then --answers and the dialog script
    const char* Script;                 // the dialog script's text; nullptr for a file that does not exist
    const char* Expected;               // in the error message
};

void PrintTo(const DialogScriptCase& c, std::ostream* out) {
    *out << c.Name;
}

std::string ExampleSheet() {
    return (DataFolder() / "examples" / "amplifier.sch").string();
}

std::string CapturedScript() {
    return (FixturesFolder() / "capture" / "amplifier.bas").string();
}

const std::vector<std::string> CaptureArguments = {"capture", ExampleSheet(), "--region", "100,400,620,700",
                                                   "--ref",   "400,500",      "-o",       "out.bas"};
const std::vector<std::string> OptionsArguments = {"options", "--user-data", "user"};
const std::vector<std::string> RunScriptArguments = {
    "run-script", CapturedScript(), "--into", ExampleSheet(), "--at", "0,0", "-o", "out.sch"};

constexpr const char* UnknownControl = "set NoSuchBox 3\n";

const DialogScriptCase Cases[] = {
    {"CaptureUnknownControl", CaptureArguments, UnknownControl, R"(line 1: set NoSuchBox 3: form "Wizard")"},
    {"CaptureMissingFile", CaptureArguments, nullptr, "missing.txt"},
    {"OptionsUnknownControl", OptionsArguments, UnknownControl, R"(line 1: set NoSuchBox 3: form "OptionsForm")"},
    {"OptionsMissingFile", OptionsArguments, nullptr, "missing.txt"},
    {"RunScriptUnknownControl", RunScriptArguments, UnknownControl, R"(line 1: set NoSuchBox 3: form "DlgType")"},
    {"RunScriptMissingFile", RunScriptArguments, nullptr, "missing.txt"},
};

class DialogScriptError : public PluginTestFolder, public ::testing::WithParamInterface<DialogScriptCase> {
protected:
    DialogScriptError() : PluginTestFolder({SnapscribeFile, WirewrightFile}) {}
};

TEST_P(DialogScriptError, StopsTheJobAsBadInputNamingWhatFailed) {
    const DialogScriptCase& c = GetParam();
    if (c.Script != nullptr)
        std::ofstream(folder / "answers.txt") << c.Script;
    std::vector<std::string> arguments = c.Arguments;
    arguments.insert(arguments.end(), {"--answers", c.Script != nullptr ? "answers.txt" : "missing.txt"});
    const ProgramRun run = RunHostProgram(arguments, folder);
    EXPECT_EQ(run.ExitCode, 2) << run;
    EXPECT_THAT(run.Err, HasSubstr(c.Expected)) << run;
    EXPECT_FALSE(std::filesystem::exists(folder / "out.bas"));
    EXPECT_FALSE(std::filesystem::exists(folder / "out.sch"));
}

INSTANTIATE_TEST_SUITE_P(Commands, DialogScriptError, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace e2e
