// What every subcommand of the host program shares, tried as a user would: the exit status (0 done, 1 the job
// failed, 2 bad usage or bad input) with a message naming the file as given, --version, a misspelt subcommand, help
// texts that fit a terminal, and warnings about parts the library cannot draw.
#include "HostProgram.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace e2e {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace fs = std::filesystem;

void WriteFile(const fs::path& file, const std::string& text) {
    // The file is opened in binary mode, so "\n" is written as it stands, with no CR added on
    // Windows. The stream is a temporary, so it is closed at the end of the statement, before any
    // run reads the file.
    std::ofstream(file, std::ios::binary) << text;
}

// The lines of Text as a user reads them, whatever line ends the system writes.
std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // std::getline drops only the '\n', so a "\r\n" ending leaves a '\r' at the end of the
        // line. For example, "a\r\nb\n" gives {"a", "b"}. Only one trailing CR is removed, an
        // empty text gives no lines, and a last line without "\n" is still returned.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The files the cases name, in the working folder of each run. "@" at the start of an argument stands for the data
// folder of the source tree.
class CommandLineFiles : public TestFolder {
protected:
    void SetUp() override {
        TestFolder::SetUp();
        WriteFile(folder / "bad.sch", "not a sheet\n");
        // big.sch is well-formed JSON, but its version 1e999 lies beyond the range of a double.
        // That makes it a number out of range rather than a syntax error. The trailing "\n" is a
        // second literal joined to the first.
        WriteFile(folder / "big.sch", R"({"format": "tessellon-sheet", "version": 1e999, "objects": []})"
                                      "\n");
        WriteFile(folder / "bad-answers.txt", "bogus line\n");
        // A script whose Main does nothing, so each run-script case turns on its other arguments
        // and not on the script.
        WriteFile(folder / "empty.bas", "Sub Main\nEnd Sub\n");
        // The library is copied beside the sheets written into this folder, so a sheet naming
        // "parts.lib" finds it.
        fs::copy_file(DataFolder() / "library" / "parts.lib", folder / "parts.lib");
    }

    ProgramRun Run(std::vector<std::string> arguments) const {
        // The arguments are a copy, so the rewrite leaves the case table as it was. For example,
        // "@examples/amplifier.sch" becomes DataFolder()/examples/amplifier.sch. The empty() check
        // keeps the empty values given to -o and the other options intact.
        for (std::string& argument : arguments)
            if (!argument.empty() && argument.front() == '@')
                argument = (DataFolder() / argument.substr(1)).string();
        // The program runs in the test folder, so relative names such as "missing.sch" and
        // "no-folder/x.svg" resolve there, and the messages echo them as given.
        return RunHostProgram(arguments, folder);
    }
};

struct ExitCase {
    const char* Name;
    std::vector<std::string> Arguments;
    int Exit;
    const char* Message; // found in the standard output or error stream
};

// Google Test uses this overload to print a parameter, so a failing case is shown by its name.
void PrintTo(const ExitCase& c, std::ostream* out) {
    *out << c.Name;
}

// The leading '@' makes Run turn this into the path of the example sheet in the data folder.
const std::string Amplifier = "@examples/amplifier.sch";

// The cases follow the exit rules: 2 for bad usage, unreadable files and missing plug-ins, and 1
// when an output cannot be written because "no-folder" does not exist. The messages for missing
// and unwritable files are matched only up to the name as given.
const ExitCase ExitCases[] = {
    {"Version", {"--version"}, 0, "tessellon-sim "},
    {"MisspeltCommand", {"rout", "sheet.sch"}, 2, R"(unknown command "rout"; did you mean "route"?)"},
    {"UnknownCommand", {"draw"}, 2, R"(unknown command "draw"; the commands are render, inspect)"},
    {"RenderEmptyOutput", {"render", Amplifier, "-o", ""}, 2, "--output: the value is empty"},
    {"GenerateEmptyOutput", {"generate", "-o", ""}, 2, "--output: the value is empty"},
    {"CaptureEmptyOutput",
     {"capture", Amplifier, "--region", "0,0,10,10", "--ref", "0,0", "-o", ""},
     2,
     "--output: the value is empty"},
    {"CaptureRunEmptySheetOutput",
     {"capture", Amplifier, "--region", "0,0,10,10", "--ref", "0,0", "-o", "x.bas", "--run", "--at", "0,0",
      "--save-sheet", ""},
     2,
     "--save-sheet: the value is empty"},
    {"RouteEmptyPicture", {"route", Amplifier, "--connect", "0,0:10,0", "--svg", ""}, 2, "--svg: the value is empty"},
    {"RunScriptEmptyOutput",
     {"run-script", "empty.bas", "--into", Amplifier, "--at", "0,0", "-o", ""},
     2,
     "--output: the value is empty"},
    {"InspectMissingSheet", {"inspect", "missing.sch"}, 2, "tessellon-sim: missing.sch: "},
    {"CaptureMissingSheet",
     {"capture", "missing.sch", "--region", "0,0,10,10", "--ref", "0,0", "-o", "x.bas"},
     2,
     "tessellon-sim: missing.sch: "},
    {"RouteMissingSheet", {"route", "missing.sch", "--connect", "0,0:10,0"}, 2, "tessellon-sim: missing.sch: "},
    {"RunScriptMissingSheet",
     {"run-script", "empty.bas", "--into", "missing.sch", "--at", "0,0", "-o", "x.sch"},
     2,
     "tessellon-sim: missing.sch: "},
    {"RenderMalformedSheet", {"render", "bad.sch", "-o", "x.svg"}, 2, "tessellon-sim: bad.sch: line 1"},
    {"InspectNumberOutOfRange", {"inspect", "big.sch"}, 2, "tessellon-sim: big.sch: line 1"},
    {"CaptureNumberOutOfRange",
     {"capture", "big.sch", "--region", "0,0,10,10", "--ref", "0,0", "-o", "x.bas"},
     2,
     "tessellon-sim: big.sch: line 1"},
    {"CaptureMissingAnswers", {"capture", Amplifier, "--answers", "missing.txt", "-o", "x.bas"}, 2, "missing.txt"},
    {"OptionsMissingAnswers", {"options", "--answers", "missing.txt", "--user-data", "settings"}, 2, "missing.txt"},
    {"OptionsMalformedAnswers",
     {"options", "--answers", "bad-answers.txt", "--user-data", "settings"},
     2,
     "bad-answers.txt: line 1"},
    {"RunScriptMalformedAnswers",
     {"run-script", "empty.bas", "--into", Amplifier, "--at", "0,0", "--answers", "bad-answers.txt", "-o", "x.sch"},
     2,
     "bad-answers.txt: line 1"},
    {"RouteMissingPlugin",
     {"route", Amplifier, "--connect", "0,0:10,0", "--plugin", "missing.so"},
     2,
     "tessellon-sim: --plugin missing.so: no such file"},
    {"RenderUnwritableOutput", {"render", Amplifier, "-o", "no-folder/x.svg"}, 1, "tessellon-sim: no-folder/x.svg: "},
    {"GenerateUnwritableOutput",
     {"generate", "--parts", "2", "-o", "no-folder/x.sch"},
     1,
     "tessellon-sim: no-folder/x.sch: "},
    {"RunScriptUnwritableOutput",
     {"run-script", "empty.bas", "--into", Amplifier, "--at", "0,0", "-o", "no-folder/x.sch"},
     1,
     "tessellon-sim: no-folder/x.sch: "},
    {"InspectDone", {"inspect", Amplifier}, 0, R"("designator":"U1")"},
};

// Each case gets its own fresh folder holding the files that CommandLineFiles::SetUp writes.
class ExitStatus : public CommandLineFiles, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(ExitStatus, IsTheSameInEverySubcommandAndTheMessageSaysWhy) {
    const ExitCase& c = GetParam();
    const ProgramRun run = Run(c.Arguments);
    EXPECT_EQ(run.ExitCode, c.Exit) << run;
    // Out and Err are searched together, so a case does not have to say which stream carries its
    // message. Printing run shows both streams when the check fails.
    EXPECT_THAT(run.Out + run.Err, HasSubstr(c.Message)) << run;
}

// Each instance is named after its Name, for example Cases/ExitStatus.Version. The names must be
// unique and valid identifiers, as those in the table are.
INSTANTIATE_TEST_SUITE_P(Cases, ExitStatus, ::testing::ValuesIn(ExitCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// The description words of every help text, in order, and no line wider than a terminal.
TEST(HelpText, WrapsAtWordEndsToTheWidthOfATerminal) {
    constexpr size_t TerminalWidth = 80;
    for (const char* command : {"", "render", "inspect", "generate", "capture", "route", "options", "run-script"}) {
        std::vector<std::string> arguments;
        // The empty entry checks the program's own --help, with no subcommand before it.
        if (*command != '\0')
            arguments.push_back(command);
        arguments.push_back("--help");
        const ProgramRun help = RunHostProgram(arguments);
        // The run must succeed before its lines are measured; a help that failed would leave
        // nothing meaningful to check.
        ASSERT_EQ(help.ExitCode, 0) << help;
        for (const std::string& line : LinesOf(help.Out))
            EXPECT_LE(line.size(), TerminalWidth) << command << ": " << line;
    }
    const ProgramRun render = RunHostProgram({"render", "--help"});
    std::istringstream words(render.Out);
    std::string joined;
    // Reading word by word and joining with single blanks undoes the wrapping. The phrase is then
    // found wherever the lines broke, but a word split across two lines would not match.
    for (std::string word; words >> word;)
        joined += word + " ";
    EXPECT_THAT(joined, HasSubstr("ports, graphics, the title block and the selection."));
}

using PartWarnings = CommandLineFiles;

TEST_F(PartWarnings, NameEachPartWhoseLibraryReferenceIsUnknownAndTheJobGoesOn) {
    // X1 and X2 share the unknown reference NOSUCH, while R1's RES is expected to be drawn, so
    // only the first two are warned about.
    WriteFile(folder / "unknown.sch",
              R"({"format": "tessellon-sheet", "version": 1, "library": "parts.lib", "objects": [
{"kind": "part", "location": [100, 100], "libReference": "NOSUCH", "designator": {"text": "X1"}},
{"kind": "part", "location": [200, 100], "libReference": "RES", "designator": {"text": "R1"}},
{"kind": "part", "location": [300, 100], "libReference": "NOSUCH", "designator": {"text": "X2"}}]}
)");
    // This sheet names no library, so even RES cannot be looked up.
    WriteFile(folder / "no-library.sch", R"({"format": "tessellon-sheet", "version": 1, "objects": [
{"kind": "part", "location": [100, 100], "libReference": "RES", "designator": {"text": "R7"}}]}
)");
    // Both designators go into one warning, in sheet order, instead of one warning per part.
    const std::string unknown =
        R"(tessellon-sim: warning: unknown.sch: parts X1, X2 have no body or pins: library reference "NOSUCH" is not )"
        R"(in the library parts.lib)";
    const std::string noLibrary = R"(tessellon-sim: warning: no-library.sch: part R7 has no body or pins: library )"
                                  R"(reference "RES" cannot be looked up, the sheet names no library)";
    for (const auto& [sheet, warning] : {std::pair{"unknown.sch", unknown}, std::pair{"no-library.sch", noLibrary}}) {
        // Read by the program itself, and opened in the host for a script.
        const ProgramRun inspect = Run({"inspect", sheet});
        EXPECT_EQ(inspect.ExitCode, 0) << inspect;
        // ElementsAre with a single matcher means the error stream holds exactly this one line and
        // nothing else.
        EXPECT_THAT(LinesOf(inspect.Err), ElementsAre(warning)) << inspect;
        const ProgramRun script = Run({"run-script", "empty.bas", "--into", sheet, "--at", "0,0", "-o", "out.sch"});
        // Exit 0 with the warning shows that the job goes on when a part cannot be drawn.
        EXPECT_EQ(script.ExitCode, 0) << script;
        EXPECT_THAT(LinesOf(script.Err), ElementsAre(warning)) << script;
    }
}

} // namespace
} // namespace e2e
