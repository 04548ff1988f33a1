// The router options dialog played as a user plays it: through the scripted driver.
#include "router/OptionsForm.h"

#include "platform/Folders.h"
#include "platform/Screen.h"
#include "platform/forms/Driver.h"
#include "platform/forms/ScriptedDriver.h"
#include "platform/forms/SvgSnapshot.h"
#include "tests/ReadFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace wirewright::test {
namespace {

namespace fs = std::filesystem;
namespace forms = platform::forms;

// Gathers the three option values the tests compare. The defaulted == and the stream operator let
// gtest compare and print them.
struct TShownOptions {
    int32_t TimeOut, Clearance, AvoidWiresPosition;
    friend bool operator==(const TShownOptions&, const TShownOptions&) = default;
};

std::ostream& operator<<(std::ostream& Out, const TShownOptions& O) {
    return Out << "{" << O.TimeOut << ", " << O.Clearance << ", " << O.AvoidWiresPosition << "}";
}

TShownOptions Values(const TRouteOptions& O) {
    return {O.TimeOut(), O.Clearance(), O.AvoidWiresPosition()};
}

// Each test keeps Router.ini in a folder of its own, loaded with TimeOut 3500, Clearance 7, level 4.
class OptionsDialogTest : public ::testing::Test {
protected:
    // The folder is named after the current test and emptied first, so no earlier run leaves files
    // behind. The override makes TRouteOptions place IniFile there.
    void SetUp() override {
        Folder = fs::temp_directory_path() /
                 ("router_options_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(Folder);
        fs::create_directories(Folder);
        platform::SetUserDataFolderOverride(Folder.string());
        Options = std::make_unique<TRouteOptions>();
        // The comment line and the [Other] section are there so saving can be checked to keep
        // them.
        std::ofstream(Options->IniFile())
            << "; kept\n[Options]\nTimeOut=3500\nClearance=7\nAvoid Wires Position=4\n[Other]\nKey=1\n";
        Options->Load();
        // A byte-for-byte snapshot, compared after the dialog is cancelled.
        Original = testsupport::ReadFile(Options->IniFile());
    }
    void TearDown() override {
        // Clears the override so later tests resolve the real user data folder.
        platform::SetUserDataFolderOverride("");
        fs::remove_all(Folder);
    }

    // Plays Script on the dialog; answers whether it saved.
    bool Play(const std::string& Script) {
        // The scripted driver stays installed only while this call shows the dialog; scripts name
        // controls and act on them.
        forms::ScopedDriver Driver(std::make_unique<forms::ScriptedDriver>(Script));
        return ShowRouteOptionsDialog(*Options) == ooSaved;
    }

    fs::path Folder;
    std::unique_ptr<TRouteOptions> Options;
    std::string Original;
};

TEST_F(OptionsDialogTest, ShowsWholeSecondsAndTakesTheBoxOnlyWhenItIsLeft) {
    TOptionsForm Form(*Options);
    Form.OnFormShow();
    // A time-out of 3500 ms shows as 3 whole seconds.
    EXPECT_EQ(Form.TimeOutEditBox.Text(), "3");
    EXPECT_EQ(Form.ClearanceEditBox.Text(), "7");
    EXPECT_EQ(Form.AvoidWireFrequencyTrackBar.Position(), 4);
    EXPECT_EQ(Form.TimeOut, 3500) << "not left yet";
    // Reading the box back turns "3" into 3000, so leaving it untouched still drops the 500 ms.
    Form.SetTimeOut();
    EXPECT_EQ(Form.TimeOut, 3000) << "left unchanged: whole seconds";
}

TEST_F(OptionsDialogTest, OkSavesWhatWasTypedAndLeftOrTypedThenClicked) {
    struct {
        const char* Name;
        const char* Script;
        TShownOptions Expected;
    } Cases[] = {
        {"typed then OK", "set ClearanceEditBox 12\nclick OKButton\n", {3500, 12, 4}},
        {"both boxes and the track bar",
         "set TimeOutEditBox 9\nset ClearanceEditBox 3\ntrack AvoidWireFrequencyTrackBar 10\nclick OKButton\n",
         {9000, 3, 10}},
        {"100 s and clearance 100 are ignored",
         "set TimeOutEditBox 100\nset ClearanceEditBox 100\nclick OKButton\n",
         {3500, 7, 4}},
        // A time-out that is no number reads as the shown whole seconds.
        {"not numbers are ignored", "set TimeOutEditBox 5x\nset ClearanceEditBox \nclick OKButton\n", {3000, 7, 4}},
        {"Enter presses the focused OK", "key Enter\n", {3500, 7, 4}},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        // Called again for each row so every case starts from a fresh Router.ini and fresh
        // options. TearDown runs only once, at the end.
        SetUp();
        EXPECT_TRUE(Play(Case.Script));
        EXPECT_EQ(Values(*Options), Case.Expected);
        // A new TRouteOptions reads the file, showing that the values were written and not only
        // held in memory.
        TRouteOptions Reloaded;
        EXPECT_EQ(Values(Reloaded), Case.Expected) << "saved to Router.ini";
        const std::string Saved = testsupport::ReadFile(Options->IniFile());
        // Saving must keep other sections and comment lines.
        EXPECT_NE(Saved.find("[Other]\nKey=1"), std::string::npos) << Saved;
        EXPECT_NE(Saved.find("; kept"), std::string::npos) << Saved;
    }
}

TEST_F(OptionsDialogTest, CancelAndEscapeChangeNeitherOptionsNorFile) {
    // Covers both ways of dismissing the dialog: the Cancel button and the Escape key.
    for (const char* Script : {"set ClearanceEditBox 12\nset TimeOutEditBox 8\nclick CancelButton\n",
                               "set ClearanceEditBox 12\ntrack AvoidWireFrequencyTrackBar 9\nkey Escape\n"}) {
        SCOPED_TRACE(Script);
        EXPECT_FALSE(Play(Script));
        EXPECT_EQ(Values(*Options), (TShownOptions{3500, 7, 4}));
        EXPECT_EQ(testsupport::ReadFile(Options->IniFile()), Original);
    }
}

TEST_F(OptionsDialogTest, ASaveThatFailsShowsTheErrorBoxAndKeepsTheOptionsInForce) {
    // A folder where Router.ini should be: no one can write the file, not even an administrator.
    fs::remove(Options->IniFile());
    fs::create_directory(Options->IniFile());
    // The last script line answers the error box. Played keeps a reference to the driver so
    // Remaining can still be read after ownership moves.
    auto Script = std::make_unique<forms::ScriptedDriver>("set ClearanceEditBox 12\nclick OKButton\nanswer OK\n");
    const forms::ScriptedDriver& Played = *Script;
    forms::ScopedDriver Driver(std::move(Script));
    EXPECT_EQ(ShowRouteOptionsDialog(*Options), ooNotSaved);
    EXPECT_EQ(Played.Remaining(), 0u) << "the error box was shown and answered";
    // The typed clearance stays in force in memory even though the file could not be written.
    EXPECT_EQ(Values(*Options), (TShownOptions{3500, 12, 4}));
}

TEST_F(OptionsDialogTest, ModalFrameOwnedByTheHostsMainWindowWhenThereIsOne) {
    platform::ResetScreen();
    TOptionsForm Form(*Options);
    forms::WindowParams Alone;
    Form.CreateParams(Alone);
    // Without a main window the form gets its own frame style, compared here as a raw value.
    EXPECT_EQ(Alone.Style, 0x80C80080u);
    EXPECT_TRUE(Alone.ExStyle & forms::ExStyleModalFrame);

    const platform::WindowHandle Main = platform::CreateStandInWindow({0, 0, 800, 600});
    // A window with this class name is taken as the host's main window and becomes the dialog's
    // owner.
    platform::SetWindowClassName(Main, "Tessellon Q7 Main Window");
    forms::WindowParams Owned;
    Form.CreateParams(Owned);
    EXPECT_EQ(Owned.WndParent, Main);
    platform::DestroyStandInWindow(Main);
}

TEST_F(OptionsDialogTest, SnapshotShowsEveryControl) {
    TOptionsForm Form(*Options);
    Form.OnFormShow();
    // The rendered SVG carries each control's caption as text, so the loop can search for them.
    const std::string Svg = forms::RenderSvg(Form);
    for (const char* Text : {"Point to Point Router Options", "Avoid cutting wires", "Time Out After (s)", "Clearance",
                             ">OK<", ">Cancel<"})
        EXPECT_NE(Svg.find(Text), std::string::npos) << Text;
    // Writes the snapshot only when the variable names an output folder.
    if (const char* Out = std::getenv("TESSELLON_SNAPSHOT_DIR"))
        std::ofstream(fs::path(Out) / "router-options.svg") << Svg;
}

} // namespace
} // namespace wirewright::test
