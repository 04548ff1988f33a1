// The capture command from the host's menu to the written script: what it asks of the host, the boxes it shows.
#include "CaptureFixture.h"

#include "platform/Sound.h"
#include "tests/ReadFile.h"

#include <fstream>
#include <sstream>

namespace snapscribe::testing {
namespace {

using ::testing::HasSubstr;

// Adds nothing to CaptureFixture; the tests use its host, folder and helpers as they stand.
class CaptureCommandTest : public CaptureFixture {};

// View and Run are what the script sets cbLoadMacro and cbRunMacro to. The other three fields are
// the expected outcomes: an OpenDocument request, the ConfigureEDAEditorTabs and RunMacro
// requests, and the success box being the last one shown.
struct FinishCase {
    bool View, Run;
    bool Opened, Ran, SuccessBox;
};

TEST_F(CaptureCommandTest, ViewAndRunChoicesDecideWhatTheHostIsAskedAfterTheScriptIsWritten) {
    CopyTemplates();
    // Opening follows View alone and running follows Run alone. The success box comes last exactly
    // when Run is off, so view on with run off expects the file opened, no run and the success
    // box.
    const FinishCase cases[] = {
        {true, false, true, false, true},
        {true, true, true, true, false},
        {false, false, false, false, true},
        {false, true, false, true, false},
    };
    for (const FinishCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "view " << c.View << " run " << c.Run);
        // Each case starts from an empty journal, so a request made in an earlier case cannot
        // satisfy this case's checks.
        host->journal().clear();
        // Each case gets its own file, such as out10.bas for view on and run off. Reusing one name
        // would bring up the overwrite question, which this script is not written to meet.
        const auto script = folder / ("out" + std::to_string(c.View) + std::to_string(c.Run) + ".bas");
        const auto shown =
            RunCommand(ToFinishPage("ClientBasic", script) + "check cbLoadMacro " + (c.View ? "on" : "off") +
                       "\ncheck cbRunMacro " + (c.Run ? "on" : "off") + "\nclick Button_Next\nanswer OK\n");
        ASSERT_TRUE(std::filesystem::exists(script));
        const auto processes = Processes();
        // The whole parameter text is compared, so the path must reach the host unchanged between
        // FileName= and the separator.
        EXPECT_EQ(Contains(processes,
                           "Client:OpenDocument FileName=" + script.string() + " | Project=False | DocumentType=Text"),
                  c.Opened);
        EXPECT_EQ(Contains(processes, "Client:ConfigureEDAEditorTabs Tab=Sch"), c.Ran);
        EXPECT_EQ(Contains(processes, "Macro:RunMacro FileName=" + script.string()), c.Ran);
        EXPECT_EQ(shown.back().Message == script.string() + " successfully created.", c.SuccessBox);
        // Starting the Sch server is the first request in every case, whatever the choices.
        EXPECT_EQ(processes.front(), "Client:SetupEDAServers Server=Sch | Action=Start");
        EXPECT_TRUE(Contains(processes, "Sch:DeselectAllObjects")) << "the capture leaves nothing selected";
    }
}

TEST_F(CaptureCommandTest, ScriptIsWrittenInTheChosenLanguageFromTheSelection) {
    CopyTemplates();
    for (const char* language : {"ClientBasic", "ClientPascal"}) {
        // The .txt extension shows that the language comes from the choice passed to ToFinishPage,
        // not from the file name.
        const auto script = folder / (std::string(language) + ".txt");
        RunCommand(ToFinishPage(language, script) + "check cbLoadMacro off\nclick Button_Next\nanswer OK\n");
        const std::string text = testsupport::ReadFile(script);
        EXPECT_THAT(text, HasSubstr("Sch:PlaceWire")) << language;
        // Basic output holds a Sub and Pascal output a Procedure, while both must hold the
        // PlaceWire call.
        EXPECT_THAT(text, HasSubstr(std::string(language) == "ClientBasic" ? "Sub " : "Procedure ")) << language;
    }
}

TEST_F(CaptureCommandTest, OverwriteConfirmationCancelKeepsTheFileAndOkReplacesIt) {
    CopyTemplates();
    // An existing file is what brings up the overwrite question.
    const auto script = writeFile("kept.bas", "old contents");
    // These inputs are used only by the second run, since Cancel keeps the first run on the names
    // page, where nothing is selected.
    host->input().pushRegion({{50, 50}, {250, 150}});
    host->input().pushPoint({100, 100});
    const auto cancelled = RunCommand("click Button_Next\nset ebMacroFileName " + script.string() +
                                      "\nclick Button_Next\nanswer Cancel\nclick Button_Cancel\n");
    // The question joins its two lines with a carriage return.
    EXPECT_EQ(cancelled.back().Message, script.string() + " already exists.\rDo you want to overwrite it?");
    EXPECT_EQ(testsupport::ReadFile(script), "old contents");
    EXPECT_FALSE(Contains(Processes(), "Sch:SelectObjectsInsideArea")) << "Cancel stays on the names page";

    // After OK the script passes on through the region, point and finish pages with viewing turned
    // off, and the file is replaced.
    RunCommand("click Button_Next\nset ebMacroFileName " + script.string() +
               "\nclick Button_Next\nanswer OK\nclick Button_Next\nclick Button_Next\ncheck cbLoadMacro off\n"
               "click Button_Next\nanswer OK\n");
    EXPECT_NE(testsupport::ReadFile(script), "old contents");
}

TEST_F(CaptureCommandTest, MissingSchematicIsReportedAndTheWizardStays) {
    // No templates are copied, because the wizard never gets past the names page.
    const auto missing = (folder / "nowhere.sch").string();
    const int beeps = platform::BeepCount();
    // The name is set with a blank before and after it, and the message shows it without them, so
    // it is trimmed before it is looked up.
    const auto shown = RunCommand("click Button_Next\nset ebSchematicFileName  " + missing +
                                  " \nclick Button_Next\nanswer OK\nclick Button_Cancel\n");
    // The wizard is the first shown form and the error box the second.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].Caption, "Error");
    EXPECT_EQ(shown[1].Message, missing + " cannot be found.");
    EXPECT_EQ(platform::BeepCount(), beeps + 1);
    EXPECT_FALSE(Contains(Processes(), "Sch:SelectObjectsInsideArea"));
}

TEST_F(CaptureCommandTest, BackFromThePointPageAndNextAgainSelectsTheRegionAfresh) {
    CopyTemplates();
    // Two regions are queued because going from the region page on to the point page twice, with a
    // Prev between, selects twice.
    host->input().pushRegion({{50, 50}, {250, 150}});
    host->input().pushRegion({{50, 50}, {250, 150}});
    host->input().pushPoint({100, 100});
    RunCommand("click Button_Next\nset ebMacroFileName " + (folder / "again.bas").string() +
               "\nclick Button_Next\nclick Button_Next\nclick Button_Prev\nclick Button_Next\nclick Button_Next\n"
               "click Button_Next\nanswer OK\n");
    const auto processes = Processes();
    EXPECT_EQ(CountStarting(processes, "Sch:SelectObjectsInsideArea"), 2);
    // A fresh deselection before each selection, one at the end.
    EXPECT_EQ(CountStarting(processes, "Sch:DeselectAllObjects"), 3);
}

TEST_F(CaptureCommandTest, CancelledWizardWritesNothingAndSecondRunStartsFromThePresets) {
    CopyTemplates();
    host->input().pushRegion({{50, 50}, {250, 150}});
    const auto script = folder / "never.trp";
    // Pascal is chosen and a name is set before the wizard is cancelled on the point page, so the
    // second run can show whether those choices were kept.
    const auto first = RunCommand("click rbClientPascal\nclick Button_Next\nset ebMacroFileName " + script.string() +
                                  "\nclick Button_Next\nclick Button_Next\nclick Button_Cancel\n");
    EXPECT_FALSE(std::filesystem::exists(script));
    EXPECT_FALSE(Contains(Processes(), "Client:OpenDocument"));
    // The second run cancels at once, so the only form it shows is the wizard on its first page.
    const auto second = RunCommand("click Button_Cancel\n");
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].Page, "PgSelectLanguage");
    // Basic and view are checked again: a cancelled run leaves none of its choices for the next
    // one.
    EXPECT_TRUE(second[0].BasicChecked);
    EXPECT_TRUE(second[0].ViewChecked);
}

TEST_F(CaptureCommandTest, MissingTemplateShowsInformationThenErrorAndWritesNoScript) {
    // Without CopyTemplates the template is missing; the two OK answers dismiss the information
    // box and then the error box.
    const auto script = folder / "orphan.bas";
    const auto shown = RunCommand(ToFinishPage("ClientBasic", script) + "click Button_Next\nanswer OK\nanswer OK\n");
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1].Caption, "Tessellon Information");
    EXPECT_EQ(shown[2].Caption, "Tessellon Error");
    EXPECT_FALSE(std::filesystem::exists(script));
    EXPECT_FALSE(Contains(Processes(), "Client:OpenDocument"));
    EXPECT_TRUE(Contains(Processes(), "Sch:DeselectAllObjects")) << "the selection is cleared on failure too";
}

// A script path of Length characters in total: Folder, a sub-folder as deep as needed, a name, ".bas".
std::filesystem::path PathOfLength(const std::filesystem::path& folder, std::size_t length) {
    // The name part is 40 characters, and the 6 beside it count the two separators and ".bas".
    // With a folder of 20 characters and Length 211, the sub-folder takes 145 characters: 20 + 1 +
    // 145 + 1 + 40 + 4 = 211. Length must be at least the folder's length plus 46, or the unsigned
    // subtraction wraps.
    const std::size_t name = 40;
    const auto deep = folder / std::string(length - folder.string().size() - name - 6, 'd');
    std::filesystem::create_directories(deep);
    return deep / (std::string(name, 's') + ".bas");
}

// The host is handed the script's path in parameter texts it cuts at 255 characters, splits at "|" and trims: a
// path that would not come through whole is refused on the names page, saying why, and nothing is written.
TEST_F(CaptureCommandTest, MacroNamesTheHostCannotBeHandedWholeAreRefused) {
    // Templates are present, so any refusal comes from the name alone.
    CopyTemplates();
    // 211 is one over the limit of 210, and 255 is a full file name's length. The other two cases
    // meet the host's splitting at "|" and its trimming.
    const struct {
        const char* Name;
        std::string Path;
        const char* Why;
    } cases[] = {
        {"one character too long to open", PathOfLength(folder, 211).string(), "at most 210 characters"},
        {"as long as a file name may be", PathOfLength(folder, 255).string(), "at most 210 characters"},
        {"the parameter separator", (folder / "a|b.bas").string(), "holds \"|\""},
        {"a blank at the end", (folder / "a.bas ").string(), "begins or ends with a blank"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        host->journal().clear();
        const int beeps = platform::BeepCount();
        const auto shown = RunCommand("click Button_Next\nset ebMacroFileName " + c.Path +
                                      "\nclick Button_Next\nanswer OK\nclick Button_Cancel\n");
        EXPECT_EQ(shown.size(), 2u);
        // The box is read only when a second form was shown, so a missing box fails the size check
        // instead of reading past the end.
        const ShownForm box = shown.size() > 1 ? shown[1] : ShownForm{};
        EXPECT_EQ(box.Caption, "Error");
        EXPECT_THAT(box.Message, HasSubstr(c.Path));
        EXPECT_THAT(box.Message, HasSubstr(c.Why));
        EXPECT_EQ(platform::BeepCount(), beeps + 1);
        EXPECT_FALSE(Contains(Processes(), "Sch:SelectObjectsInsideArea")) << "the wizard stays on the names page";
        // A refused name leaves no file behind.
        EXPECT_FALSE(std::filesystem::exists(c.Path));
    }
}

TEST_F(CaptureCommandTest, LongestMacroNameIsOpenedAndRunWhole) {
    CopyTemplates();
    // At 210 characters, the longest name accepted, the path must reach both requests whole.
    const auto script = PathOfLength(folder, 210);
    RunCommand(ToFinishPage("ClientBasic", script) + "check cbRunMacro on\nclick Button_Next\nanswer OK\n");
    const auto processes = Processes();
    EXPECT_TRUE(Contains(processes,
                         "Client:OpenDocument FileName=" + script.string() + " | Project=False | DocumentType=Text"));
    EXPECT_TRUE(Contains(processes, "Macro:RunMacro FileName=" + script.string()));
}

} // namespace
} // namespace snapscribe::testing
