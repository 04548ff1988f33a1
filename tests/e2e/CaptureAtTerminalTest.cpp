// capture at a terminal, as a user types: the region and the reference point the editor would take from the mouse
// are asked for, the wizard shows there, and what happens is printed when it happens.
#include "HostProgram.h"
#include "tests/ReadFile.h"

#include <gmock/gmock.h>

// The terminal is a posix pseudo-terminal.
#ifndef _WIN32
#include "RunAtTerminal.h"

#include <fstream>

namespace e2e {
namespace {

using ::testing::HasSubstr;

class CaptureAtTerminal : public PluginTestFolder {
protected:
    CaptureAtTerminal() : PluginTestFolder({SnapscribeFile}) {}

    // Runs capture on the example sheet at a terminal, typing Input; answers the transcript.
    std::string Capture(std::vector<std::string> extra, const std::string& input) {
        std::vector<std::string> arguments = {"capture",     (DataFolder() / "examples" / "amplifier.sch").string(),
                                              "-o",          (folder / "amp.bas").string(),
                                              "--user-data", (folder / "user").string()};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        std::string transcript;
        exitCode = RunProgramAtTerminal(HostProgramFile().string(), arguments, folder, input, transcript);
        return transcript;
    }

    std::string Script() const { return testsupport::ReadFile(folder / "amp.bas"); }
    std::string Golden() const { return testsupport::ReadFile(FixturesFolder() / "capture" / "amplifier.bas"); }

    int exitCode = -1;
};

TEST_F(CaptureAtTerminal, AsksForTheRegionAndTheReferencePointUntilTheyRead) {
    std::ofstream(folder / "answers.txt") << "click rbClientBasic\nclick Button_Next\nclick Button_Next\n"
                                             "click Button_Next\nclick Button_Next\ncheck cbLoadMacro off\n"
                                             "click Button_Next\nanswer OK\n";
    const std::string transcript = Capture({"--answers", "answers.txt"}, "1,2\n100,400,620,700\n400,500\n");
    ASSERT_EQ(exitCode, 0) << transcript;
    EXPECT_THAT(transcript, HasSubstr("Drag the region to capture: X1,Y1,X2,Y2"));
    EXPECT_THAT(transcript, HasSubstr("region takes 4 numbers separated by commas"));
    EXPECT_THAT(transcript, HasSubstr("Click the reference point: X,Y"));
    EXPECT_EQ(Script(), Golden());
}

// The region is asked for when the wizard leaves its region page; an empty line cancels it, the wizard stays on that
// page and is then cancelled: no script, and the exit status of a cancel (1), not of bad usage (2).
TEST_F(CaptureAtTerminal, ARegionTheUserCancelsKeepsTheWizardAndWritesNoScript) {
    std::ofstream(folder / "answers.txt") << "click rbClientBasic\nclick Button_Next\nclick Button_Next\n"
                                             "click Button_Next\nkey Escape\n";
    const std::string transcript = Capture({"--answers", "answers.txt", "--ref", "400,500"}, "\n");
    EXPECT_EQ(exitCode, 1) << transcript;
    EXPECT_THAT(transcript, HasSubstr("Drag the region to capture"));
    EXPECT_THAT(transcript, HasSubstr("process: Sch:SelectObjectsInsideArea -> cancelled"));
    EXPECT_THAT(transcript, HasSubstr("No script written"));
    EXPECT_FALSE(std::filesystem::exists(folder / "amp.bas"));
}

TEST_F(CaptureAtTerminal, TheWizardAtTheTerminalComesAfterWhatHappenedBeforeAndReportsHelpAtOnce) {
    const std::string transcript = Capture({}, "click rbClientBasic\nclick Button_Next\nclick Button_Next\n"
                                               "key F1\nclick Button_Next\n100,400,620,700\n"
                                               "click Button_Next\n400,500\n"
                                               "check cbLoadMacro off\ncheck cbRunMacro off\nclick Button_Next\n"
                                               "answer OK\n");
    ASSERT_EQ(exitCode, 0) << transcript;
    EXPECT_EQ(Script(), Golden());
    const size_t opened = transcript.find("document opened:");
    const size_t wizard = transcript.find("--- Circuit Capture");
    const size_t help = transcript.find("help shown:");
    const size_t region = transcript.find("Drag the region");
    ASSERT_NE(help, std::string::npos) << transcript;
    EXPECT_LT(opened, wizard) << transcript;
    EXPECT_LT(help, region) << "help is reported when F1 is pressed\n" << transcript;
}

} // namespace
} // namespace e2e
#endif
