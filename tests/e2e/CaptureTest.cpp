// The whole capture through the host program and the real Snapscribe library: the wizard played from the flags,
// the region and reference point from the host's input queue, the script compared with checked-in golden files.
#include "HostProgram.h"
#include "tests/ReadFile.h"

#include <gmock/gmock.h>

#include <fstream>
#include <set>
#include <sstream>

namespace e2e {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Gives each test its own folder with the Snapscribe library; the host program runs with that
// folder as its working folder, so relative names such as "answers.txt" or "-o mine.bas" land in
// it.
class Capture : public PluginTestFolder {
protected:
    Capture() : PluginTestFolder({SnapscribeFile}) {}

    // Captures the example sheet with one fixed region and reference point, so every script made
    // this way can be compared with the same golden files; Extra goes after "-o", so a test can
    // add flags without repeating the common ones.
    ProgramRun CaptureAmplifier(const std::string& language, const std::filesystem::path& script,
                                std::vector<std::string> extra = {}) {
        std::vector<std::string> arguments = {"capture",    (DataFolder() / "examples" / "amplifier.sch").string(),
                                              "--region",   "100,400,620,700",
                                              "--ref",      "400,500",
                                              "--language", language,
                                              "-o",         script.string()};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return RunHostProgram(arguments, folder);
    }
};

TEST_F(Capture, ExampleSheetInBothLanguagesMatchesTheGoldenScripts) {
    const struct {
        const char* Language;
        const char* Golden;
    } cases[] = {{"basic", "amplifier.bas"}, {"pascal", "amplifier.trp"}};
    // The ASSERT inside the loop ends the whole test at the first language whose run fails;
    // SCOPED_TRACE names that language in the failure.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Language);
        // Each script is named after its golden file, so the basic and pascal runs never write the
        // same file.
        const std::filesystem::path script = folder / c.Golden;
        const ProgramRun run = CaptureAmplifier(c.Language, script);
        ASSERT_EQ(run.ExitCode, 0) << run;
        EXPECT_THAT(run.Out, HasSubstr("Sch:SelectObjectsInsideArea"));
        EXPECT_EQ(testsupport::ReadFile(script), testsupport::ReadFile(FixturesFolder() / "capture" / c.Golden));
    }
}

TEST_F(Capture, ViewAndRunOpenTheScriptAndPlaceTheCircuitASecondTime) {
    const std::filesystem::path script = folder / "viewed.bas";
    const std::filesystem::path sheet = folder / "twice.sch";
    // --set fills the dialog box xRF, and "PartType=47k" in the output shows that the value
    // reached the placed part; --save-sheet keeps the sheet after the run so the placement can be
    // read back.
    const ProgramRun run = CaptureAmplifier(
        "basic", script, {"--view", "--run", "--at", "400,100", "--set", "xRF=47k", "--save-sheet", sheet.string()});
    ASSERT_EQ(run.ExitCode, 0) << run;
    EXPECT_THAT(run.Out, HasSubstr("Client:OpenDocument"));
    EXPECT_THAT(run.Out, HasSubstr("Macro:RunMacro"));
    EXPECT_THAT(run.Out, HasSubstr("process: Sch:AskForXYLocation -> location (400, 100)"));
    EXPECT_THAT(run.Out, HasSubstr("PartType=47k"));
    const std::string placed = testsupport::ReadFile(sheet);
    EXPECT_THAT(placed, HasSubstr(R"("location":[400,100],"libReference":"OPAMP")"))
        << "the op-amp, captured at the reference point, placed at --at";

    // Without --view and --run the same capture must not run the macro.
    const ProgramRun plain = CaptureAmplifier("basic", folder / "plain.bas");
    ASSERT_EQ(plain.ExitCode, 0) << plain;
    EXPECT_THAT(plain.Out, Not(HasSubstr("Macro:RunMacro")));
}

// A --run without --at is a usage error (exit 2) that names the missing flag.
TEST_F(Capture, RunWithoutAPlacementPointOrWithABrokenScriptFails) {
    const ProgramRun noPoint = CaptureAmplifier("basic", folder / "a.bas", {"--run"});
    EXPECT_EQ(noPoint.ExitCode, 2) << noPoint;
    EXPECT_THAT(noPoint.Err, HasSubstr("--at"));

    // A --set for a box the dialog does not have is bad input, as in run-script.
    const ProgramRun wrongValue =
        CaptureAmplifier("pascal", folder / "b.trp", {"--run", "--at", "0,0", "--set", "xR9=1"});
    // Exit 2 as for any other bad input, with the error starting with the script's name and a
    // colon and "macro failed" on standard output.
    EXPECT_EQ(wrongValue.ExitCode, 2) << wrongValue;
    EXPECT_THAT(wrongValue.Err, HasSubstr("b.trp:"));
    EXPECT_THAT(wrongValue.Out, HasSubstr("macro failed"));
}

TEST_F(Capture, AMissingSheetNamedInTheWizardIsReportedInAnErrorBoxAndCanBeCorrected) {
    // The script goes on only when every line fits what shows: the error box must be there for its "answer OK".
    const std::filesystem::path script = folder / "corrected.bas";
    // Plays the wizard: the missing sheet first, then "answer OK" to close the error box, then the
    // right sheet, whose capture must still match the golden script.
    std::ofstream(folder / "answers.txt")
        << "click rbClientBasic\n"
        << "click Button_Next\n"
        << "set ebSchematicFileName " << (folder / "missing.sch").string() << "\n"
        << "set ebMacroFileName " << script.string() << "\n"
        << "click Button_Next\n"
        << "answer OK\n"
        << "set ebSchematicFileName " << (DataFolder() / "examples" / "amplifier.sch").string() << "\n"
        << "click Button_Next\n"
        << "click Button_Next\n"
        << "click Button_Next\n"
        << "check cbLoadMacro off\n"
        << "check cbRunMacro off\n"
        << "click Button_Next\n"
        << "answer OK\n"
        << "answer OK\n";
    const ProgramRun run = CaptureAmplifier("basic", script, {"--answers", "answers.txt"});
    ASSERT_EQ(run.ExitCode, 0) << run;
    EXPECT_EQ(testsupport::ReadFile(script), testsupport::ReadFile(FixturesFolder() / "capture" / "amplifier.bas"));
}

// The wizard played from an answers file that leaves the names page as it opens.
constexpr const char* NamesUntouched = "click rbClientBasic\n"
                                       "click Button_Next\n"
                                       "click Button_Next\n"
                                       "click Button_Next\n"
                                       "click Button_Next\n"
                                       "check cbLoadMacro off\n"
                                       "click Button_Next\n"
                                       "answer OK\n";

// The library folder is copied beside sheets/, so the copied sheet has the same neighbours it has
// in the data folder.
TEST_F(Capture, TheWizardProposesTheOutputNameAndTheMessageNamesTheScriptWritten) {
    // A sheet of the user's own, so that the wizard's own name lands in the test's folder.
    std::filesystem::create_directories(folder / "sheets");
    std::filesystem::copy(DataFolder() / "library", folder / "library", std::filesystem::copy_options::recursive);
    std::filesystem::copy_file(DataFolder() / "examples" / "amplifier.sch", folder / "sheets" / "amp.sch");
    std::ofstream(folder / "answers.txt") << NamesUntouched;
    // The cases run in this order on purpose: the first must leave only amp.sch beside the sheet,
    // which would fail if the second's amp.BAS were already there.
    const struct {
        const char* Name;
        std::vector<std::string> Output;
        std::filesystem::path Written;
        std::set<std::string> SheetsFolder; // what the sheet's folder holds afterwards
    } cases[] = {
        {"-o names the script", {"-o", "mine.bas"}, folder / "mine.bas", {"amp.sch"}},
        {"the wizard's own name without -o", {}, folder / "sheets" / "amp.BAS", {"amp.sch", "amp.BAS"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<std::string> arguments = {"capture", "sheets/amp.sch", "--region",  "100,400,620,700",
                                              "--ref",   "400,500",        "--answers", "answers.txt"};
        arguments.insert(arguments.end(), c.Output.begin(), c.Output.end());
        const ProgramRun run = RunHostProgram(arguments, folder);
        ASSERT_EQ(run.ExitCode, 0) << run;
        EXPECT_THAT(run.Out, HasSubstr("Script written: " + c.Written.string() + "\n"));
        EXPECT_EQ(testsupport::ReadFile(c.Written),
                  testsupport::ReadFile(FixturesFolder() / "capture" / "amplifier.bas"));
        // Lists the sheet's folder after each run, so a script written beside the sheet as well as
        // to -o would show up.
        std::set<std::string> sheetsFolder;
        for (const auto& entry : std::filesystem::directory_iterator(folder / "sheets"))
            sheetsFolder.insert(entry.path().filename().string());
        EXPECT_EQ(sheetsFolder, c.SheetsFolder);
    }
}

// Each case must exit 2, and no "loaded:" line may appear on standard output, which shows that the
// checks ran before any library was loaded.
TEST_F(Capture, UsageErrorsStopBeforeAnythingStarts) {
    const std::string sheet = (DataFolder() / "examples" / "amplifier.sch").string();
    std::ofstream(folder / "answers.txt") << NamesUntouched;
    const struct {
        const char* Name;
        std::vector<std::string> Arguments;
        const char* Expected;
    } cases[] = {
        {"no region without a terminal", {"--ref", "1,1", "-o", "a.bas"}, "--region and --ref are needed"},
        {"no reference point without a terminal", {"--region", "0,0,9,9", "-o", "a.bas"}, "--region and --ref"},
        {"answers play no region", {"--answers", "answers.txt", "-o", "a.bas"}, "--region and --ref are needed"},
        {"flags play the wizard without -o", {"--region", "0,0,9,9", "--ref", "1,1"}, "-o is needed"},
        {"-o holding the parameter separator", {"--region", "0,0,9,9", "--ref", "1,1", "-o", "a|b.bas"}, "cannot hold"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<std::string> arguments = {"capture", sheet};
        arguments.insert(arguments.end(), c.Arguments.begin(), c.Arguments.end());
        const ProgramRun run = RunHostProgram(arguments, folder);
        EXPECT_EQ(run.ExitCode, 2) << run;
        EXPECT_THAT(run.Err, HasSubstr(c.Expected)) << run;
        EXPECT_THAT(run.Out, Not(HasSubstr("loaded:"))) << "nothing starts";
    }
}

TEST_F(Capture, UserDataFolderTakesThePerUserFiles) {
    // Only the folder given with --user-data may receive the per-user files; folder/user, the name
    // the terminal tests use, must not appear.
    const ProgramRun run = CaptureAmplifier("basic", folder / "a.bas", {"--user-data", (folder / "mine").string()});
    ASSERT_EQ(run.ExitCode, 0) << run;
    EXPECT_TRUE(std::filesystem::exists(folder / "mine" / "SnapscribeRecentFilters.Txt"));
#ifndef _WIN32
    EXPECT_TRUE(std::filesystem::exists(folder / "mine" / "Registry.ini")) << "the stand-in system's registry";
#endif
    EXPECT_FALSE(std::filesystem::exists(folder / "user")) << "the user's own folder stays untouched";
}

TEST_F(Capture, AnEmptyRegionWritesTheScriptWithAWarning) {
    const std::filesystem::path script = folder / "empty.bas";
    // The 10 by 10 region at the origin holds none of the example's objects, yet the run still
    // succeeds (exit 0) and writes a script, with the warning on standard error.
    const ProgramRun run = RunHostProgram({"capture", (DataFolder() / "examples" / "amplifier.sch").string(),
                                           "--region", "0,0,10,10", "--ref", "0,0", "-o", script.string()},
                                          folder);
    EXPECT_EQ(run.ExitCode, 0) << run;
    EXPECT_THAT(run.Out, HasSubstr("Script written: " + script.string()));
    EXPECT_THAT(run.Err, HasSubstr("warning: no object was captured"));
    EXPECT_TRUE(std::filesystem::exists(script));
}

// The folder does not exist, so the script cannot be created; this is a failure of the run (exit
// 1), not bad usage (exit 2).
TEST_F(Capture, TheReasonInTheErrorBoxIsPrinted) {
    const std::filesystem::path script = folder / "no-such-folder" / "a.bas";
    const ProgramRun run = CaptureAmplifier("basic", script);
    EXPECT_EQ(run.ExitCode, 1) << run;
    // The reason after the name is the system's own words.
    EXPECT_THAT(run.Out,
                HasSubstr("No script written: " + script.string() + ": Cannot create \"" + script.string() + "\": "));
}

TEST_F(Capture, ASheetThatCannotBeReadIsBadInput) {
    // Cut off in the middle of its first object, this sheet cannot be parsed; the run must exit 2,
    // name the file and write no script.
    std::ofstream(folder / "broken.sch") << "{ \"objects\": [ { \"kind\": ";
    const ProgramRun run =
        RunHostProgram({"capture", "broken.sch", "--region", "0,0,10,10", "--ref", "0,0", "-o", "x.bas"}, folder);
    EXPECT_EQ(run.ExitCode, 2) << run;
    EXPECT_THAT(run.Err, HasSubstr("broken.sch"));
    EXPECT_FALSE(std::filesystem::exists(folder / "x.bas"));
}

} // namespace
} // namespace e2e
