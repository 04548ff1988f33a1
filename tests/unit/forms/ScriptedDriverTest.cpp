// The scripted driver: reading actions, what each may act on, the errors that name action and control, dialogs
// nested in an action, and the default driver taken from the environment.
#include "platform/forms/ScriptedDriver.h"
#include "platform/Environment.h"
#include "platform/Process.h"
#include "platform/forms/Containers.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/MessageDialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace platform::forms;

namespace {

// A form with one control of each troublesome sort.
struct TroubleForm : Form {
    // Each control provokes one of the action errors below: a label that takes no action, a hidden
    // button, a disabled one, a lone radio button, a track bar limited to 1..10, and an edit on
    // the notebook's second page, which the cases expect to be not visible.
    TroubleForm() : Form("Err") {
        SetCaption("Errors");
        Add<Label>("Caption").SetCaption("Name:");
        Add<Edit>("Name");
        Add<Button>("Go").SetVisible(false);
        Add<Button>("Off").SetEnabled(false);
        Add<RadioButton>("R");
        Add<TrackBar>("Level").SetRange(1, 10);
        auto& book = Add<Notebook>("Book");
        book.AddPage("One");
        book.AddPage("Two").Add<Edit>("Later");
    }
};

// Returns the ScriptError's message, or "no error" when the showing ends without one. The driver
// is scoped inside the try, so it is gone before the catch runs; the form lives until the function
// returns.
std::string PlayError(const std::string& script) {
    TroubleForm form;
    try {
        ScopedDriver driver(std::make_unique<ScriptedDriver>(script));
        form.ShowModal();
    } catch (const ScriptError& e) {
        return e.what();
    }
    return "no error";
}

struct ErrorCase {
    const char* Script;
    const char* Message;
};

// The cases compare the whole message, so any change to a ScriptError's wording must be made here
// too.
class ScriptErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(ScriptErrors, NameTheActionAndTheControl) {
    EXPECT_EQ(PlayError(GetParam().Script), GetParam().Message);
}

INSTANTIATE_TEST_SUITE_P(
    Actions, ScriptErrors,
    ::testing::Values(
        ErrorCase{"click Nope", "line 1: click Nope: form \"Err\" has no control \"Nope\""},
        ErrorCase{"\n# a comment\nset Caption hello",
                  "line 3: set Caption hello: the label \"Caption\" cannot take this action"},
        ErrorCase{"click Go", "line 1: click Go: the button \"Go\" is not visible"},
        ErrorCase{"click off", "line 1: click off: the button \"Off\" is disabled"},
        ErrorCase{"set Later x", "line 1: set Later x: the edit box \"Later\" is not visible"},
        ErrorCase{"check R off",
                  "line 1: check R off: the radio button \"R\" can only be checked on (check another one of its "
                  "group)"},
        ErrorCase{"track Level 11", "line 1: track Level 11: the track bar \"Level\" goes from 1 to 10"},
        ErrorCase{"answer OK", "line 1: answer OK: form \"Err\" is not a message box"},
        ErrorCase{"choose /tmp/a.sch", "line 1: choose /tmp/a.sch: form \"Err\" is not a file dialog"},
        ErrorCase{"set Name x", "the dialog script ended while form \"Err\" (Errors) was waiting for the user"}));

INSTANTIATE_TEST_SUITE_P(
    Reading, ScriptErrors,
    ::testing::Values(
        ErrorCase{"close\njump Name",
                  "line 2: jump Name: unknown action \"jump\" (expected set, click, check, track, key, answer, help, "
                  "choose or close)"},
        ErrorCase{"check Box maybe", "line 1: check Box maybe: expected on or off"},
        ErrorCase{"track Level high", "line 1: track Level high: expected a whole number for the position"},
        ErrorCase{"key Space", "line 1: key Space: expected Enter, Escape, F1 or Tab"},
        ErrorCase{"click", "line 1: click: expected a name after \"click\""},
        ErrorCase{"close now", "line 1: close now: unexpected text after the action"},
        ErrorCase{"choose  ", "line 1: choose: expected a file name"}));

// After the single blank that ends the name, the text keeps its inner and trailing blanks, and the
// "\r" of a CRLF line is dropped: "set name  two  words \r\n" gives " two  words ". A bare "set
// Name" empties the edit.
TEST(ScriptedDriver, TypedTextKeepsItsBlanksAndMayBeEmpty) {
    TroubleForm form;
    auto& name = static_cast<Edit&>(*form.Find("Name"));
    name.SetText("old");
    ScopedDriver driver(std::make_unique<ScriptedDriver>("set name  two  words \r\nclose\n"));
    form.ShowModal();
    EXPECT_EQ(name.Text(), " two  words ");
    ScopedDriver again(std::make_unique<ScriptedDriver>("set Name\nclose"));
    form.ShowModal();
    EXPECT_EQ(name.Text(), "");
}

// A form whose button asks a question in a message dialog.
struct AskingForm : Form {
    std::vector<int> Answers;
    AskingForm() : Form("Asking") {
        Add<Button>("Ask").OnClick = [this] {
            Answers.push_back(
                ShowMessageDialog("Sure?", MessageKind::Confirmation, {MessageButton::Yes, MessageButton::No}));
        };
    }
};

// The script is one queue shared with the dialogs that actions open. Each "answer" reaches the
// message box opened by the click before it. The first close ends the form with mrCancel and
// leaves one action unplayed.
TEST(ScriptedDriver, DialogsOpenedByAnActionTakeTheFollowingActions) {
    AskingForm form;
    auto script = std::make_unique<ScriptedDriver>("click Ask\nanswer No\nclick Ask\nanswer yes\nclose\nclose");
    // The reference is taken before ownership moves into the ScopedDriver, so Remaining() can be
    // read after the showing while driver is in scope.
    ScriptedDriver& played = *script;
    ScopedDriver driver(std::move(script));
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_EQ(form.Answers, (std::vector<int>{mrNo, mrYes}));
    EXPECT_EQ(played.Remaining(), 1u);
}

TEST(ScriptedDriver, AnErrorInANestedDialogCarriesItsOwnLine) {
    AskingForm form;
    ScopedDriver driver(std::make_unique<ScriptedDriver>("click Ask\nanswer Maybe"));
    try {
        form.ShowModal();
        FAIL() << "the script should have failed";
    } catch (const ScriptError& e) {
        EXPECT_STREQ(e.what(), "line 2: answer Maybe: form \"MessageDlg\" has no control \"Maybe\"");
    }
}

class DefaultDriver : public ::testing::Test {
protected:
    // Clears the variable and the driver, so a driver built from the environment in one test does
    // not carry over into the next.
    void TearDown() override {
        platform::WriteEnvironmentVariable(DialogScriptVariable, std::nullopt);
        SetDriver(nullptr);
    }
    // The process id keeps separate test processes from sharing one script file.
    std::filesystem::path script_ =
        std::filesystem::temp_directory_path() / ("forms-script-" + std::to_string(platform::CurrentProcessId()));
};

TEST_F(DefaultDriver, PlaysTheScriptNamedByTheEnvironment) {
    std::ofstream(script_) << "set Name from file\nclose\n";
    platform::WriteEnvironmentVariable(DialogScriptVariable, script_.string());
    // Dropping the current driver makes the next showing build its driver from
    // DialogScriptVariable. The file then fills Name and closes the form with mrCancel.
    SetDriver(nullptr);
    TroubleForm form;
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_EQ(static_cast<Edit&>(*form.Find("Name")).Text(), "from file");
    std::filesystem::remove(script_);
}

// The file is read when CurrentDriver() builds the default driver, not when the variable is set.
// The inner catch checks the message and rethrows, so EXPECT_THROW still sees the ScriptError.
TEST_F(DefaultDriver, AnUnreadableScriptIsAnErrorNamingIt) {
    platform::WriteEnvironmentVariable(DialogScriptVariable, script_.string() + ".missing");
    SetDriver(nullptr);
    EXPECT_THROW(
        {
            try {
                CurrentDriver();
            } catch (const ScriptError& e) {
                EXPECT_EQ(std::string(e.what()), "cannot read the dialog script " + script_.string() + ".missing");
                throw;
            }
        },
        ScriptError);
}

} // namespace
