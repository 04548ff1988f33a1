// The hook a window driver keeps its windows in step through: every change the program makes reaches the observer
// once, with the new state already in the model, and a change that changes nothing is not announced.
#include "platform/forms/Containers.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace platform::forms;

namespace {

// The names are indexed by the enum's value, so their order must follow ControlChange's
// declaration.
const char* ChangeName(ControlChange change) {
    constexpr const char* names[] = {"Bounds", "Caption",  "Font", "Visible", "Enabled", "Checked",
                                     "Text",   "Position", "Page", "Focus",   "Look",    "Added"};
    return names[int(change)];
}

// The dialog observes itself and logs its own OnChange in the same Heard, so a test sees the order
// of announcements and events.
struct Dialog : Form, FormObserver {
    Label& Title = Add<Label>("Title");
    Edit& Name = Add<Edit>("Name");
    RadioButton& Basic = Add<RadioButton>("Basic");
    RadioButton& Pascal = Add<RadioButton>("Pascal");
    TrackBar& Bar = Add<TrackBar>("Bar");
    Notebook& Pages = Add<Notebook>("Pages");
    std::vector<std::string> Heard;

    // Pages are added and Basic is checked before SetObserver, so none of these setup changes is
    // in Heard when a case starts.
    Dialog() : Form("Dialog") {
        Pages.AddPage("First");
        Pages.AddPage("Second");
        Basic.SetChecked(true);
        // The handler reads Name's text when it runs, so its entry shows whether the model was
        // already updated.
        Name.OnChange = [this] { Heard.push_back("OnChange sees " + Name.Text()); };
        SetObserver(this);
    }
    void ControlChanged(Control& control, ControlChange change) override {
        Heard.push_back(control.Name() + ":" + ChangeName(change));
    }
};

struct ChangeCase {
    const char* Name;
    std::function<void(Dialog&)> Change;
    std::vector<std::string> Heard;
};

// Lets gtest print a failing case by its name and not by its bytes.
void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.Name;
}

class FormObserverChanges : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(FormObserverChanges, ReachTheObserver) {
    Dialog dialog;
    GetParam().Change(dialog);
    EXPECT_EQ(dialog.Heard, GetParam().Heard);
}

INSTANTIATE_TEST_SUITE_P(
    Model, FormObserverChanges,
    ::testing::Values(
        ChangeCase{"AutoSizedLabelCaptionAlsoResizesIt",
                   [](Dialog& d) { d.Title.SetCaption("Welcome"); },
                   {"Title:Bounds", "Title:Caption"}},
        ChangeCase{"EditTextIsShownBeforeItsChangeEventRuns",
                   [](Dialog& d) { d.Name.SetText("a.sch"); },
                   {"Name:Text", "OnChange sees a.sch"}},
        ChangeCase{"SameTextIsNoChange", [](Dialog& d) { d.Name.SetText(""); }, {}},
        ChangeCase{"CheckingARadioButtonClearsItsSibling",
                   [](Dialog& d) { d.Pascal.SetChecked(true); },
                   {"Pascal:Checked", "Basic:Checked"}},
        ChangeCase{"PagesSwitch", [](Dialog& d) { d.Pages.SetActivePage("Second"); }, {"Pages:Page"}},
        ChangeCase{"ShowingTheShownPageIsNoChange", [](Dialog& d) { d.Pages.SetPageIndex(0); }, {}},
        ChangeCase{"TrackBarClampsBeforeAnnouncing", [](Dialog& d) { d.Bar.SetPosition(99); }, {"Bar:Position"}},
        ChangeCase{"HidingAndDisabling",
                   [](Dialog& d) {
                       // The second hide changes nothing, so only one Visible change is announced.
                       d.Name.SetVisible(false);
                       d.Name.SetVisible(false);
                       d.Bar.SetEnabled(false);
                   },
                   {"Name:Visible", "Bar:Enabled"}},
        ChangeCase{"FocusMoves", [](Dialog& d) { d.Name.SetFocus(); }, {"Name:Focus"}},
        ChangeCase{"AFormFontReachesTheChildrenThatUseIt",
                   [](Dialog& d) {
                       // Name stops following the form's font and so is missing from the expected
                       // list; Heard is cleared to drop the change that this call made.
                       d.Name.SetParentFont(false);
                       d.Heard.clear();
                       d.SetFont(MakeFont("Arial", 13));
                   },
                   {"Dialog:Font", "Title:Bounds", "Title:Font", "Basic:Font", "Pascal:Font", "Bar:Font", "Pages:Font",
                    "First:Font", "Second:Font"}},
        ChangeCase{"AControlAddedLater", [](Dialog& d) { d.Pages.Page(1).Add<Button>("Late"); }, {"Late:Added"}}),
    [](const auto& info) { return std::string(info.param.Name); });

// With no observer, the model still runs its own events, so only the edit's OnChange entry reaches
// Heard.
TEST(FormObserver, HearsNothingOnceRemoved) {
    Dialog dialog;
    dialog.SetObserver(nullptr);
    dialog.Name.SetText("x");
    EXPECT_EQ(dialog.Heard, std::vector<std::string>{"OnChange sees x"});
}

} // namespace
