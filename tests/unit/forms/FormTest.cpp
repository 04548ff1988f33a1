// The forms model: focus and its exit events, keys, tab order, the state changes that fire events, containers.
#include "platform/forms/Form.h"
#include "LoggingDialog.h"
#include "platform/forms/Containers.h"
#include "platform/forms/Controls.h"
#include "platform/forms/ScriptedDriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform::forms;

namespace {

// Shows Form with a ScriptedDriver playing Script and answers what PlayWith returns, which the
// tests compare with modal results.
int PlayScript(LoggingDialog& form, const std::string& script) {
    return form.PlayWith(std::make_unique<ScriptedDriver>(script));
}

// The change is logged as soon as it is made, but First's exit fires only when the click takes the
// focus away, and that exit comes before the click's own event.
TEST(FormFocus, LeavingAControlFiresItsExitBeforeTheNextActionTakesEffect) {
    LoggingDialog form;
    EXPECT_EQ(PlayScript(form, "set First 42\nclick OK\n"), mrOk);
    EXPECT_EQ(form.Log, (EventLog{"change First=42", "exit First", "click OK"}));
}

// Setting Second takes the focus off First, which fires First's exit; Enter then clicks the
// default OK while Second keeps the focus, so Second's exit never fires.
TEST(FormFocus, EnterClicksWithoutMovingTheFocusSoNoExitFires) {
    LoggingDialog form;
    EXPECT_EQ(PlayScript(form, "set Second x\nkey Enter\n"), mrOk);
    EXPECT_EQ(form.Log, (EventLog{"exit First", "click OK"})); // First had the focus when the form showed
}

// The first showing focuses a reachable control and closes normally; the second tries to focus the
// hidden Second in OnShow, and ShowModal throws logic_error.
TEST(FormFocus, FocusingAControlTheUserCannotReachIsAnError) {
    LoggingDialog form;
    form.Second.SetVisible(false);
    form.OnShow = [&] { form.First.SetFocus(); };
    ScopedDriver driver(std::make_unique<ScriptedDriver>("close"));
    form.ShowModal();
    form.OnShow = [&] { form.Second.SetFocus(); };
    EXPECT_THROW(form.ShowModal(), std::logic_error);
}

struct KeyCase {
    const char* Script;
    int Result;
    const char* LastEvent;
};

class FormKeys : public ::testing::TestWithParam<KeyCase> {};

// An empty log stands as an empty last event, which is what the close-box case expects.
TEST_P(FormKeys, EnterAndEscapePressTheRightButton) {
    LoggingDialog form;
    EXPECT_EQ(PlayScript(form, GetParam().Script), GetParam().Result);
    EXPECT_EQ(form.Log.empty() ? "" : form.Log.back(), GetParam().LastEvent);
}

// Four Tabs from First land on Cancel, so Enter presses the focused Cancel and not the default OK;
// after clicking the check box, Enter still presses OK.
INSTANTIATE_TEST_SUITE_P(Cases, FormKeys,
                         ::testing::Values(KeyCase{"key Enter", mrOk, "click OK"},          // default button
                                           KeyCase{"key Escape", mrCancel, "click Cancel"}, // cancel button
                                           KeyCase{"key Tab\nkey Tab\nkey Tab\nkey Tab\nkey Enter", mrCancel,
                                                   "click Cancel"}, // a focused button takes Enter itself
                                           KeyCase{"click Box\nkey Enter", mrOk, "click OK"}, // a check box does not
                                           KeyCase{"close", mrCancel, ""})); // the close box presses nothing

// With the default button disabled, Enter is dropped and Escape still cancels, so Cancel's click
// is the only entry.
TEST(FormKeys, EnterWithoutAUsableDefaultButtonDoesNothing) {
    LoggingDialog form;
    form.Ok.SetEnabled(false);
    EXPECT_EQ(PlayScript(form, "key Enter\nkey Escape"), mrCancel);
    EXPECT_EQ(form.Log, (EventLog{"click Cancel"}));
}

// First has tab order 0 and the group 5, so First comes before the group; inside it, Early (0)
// comes before Late (1). Hidden, the disabled Off and the label take no focus and are left out.
TEST(FormTabOrder, FollowsTabOrderAndSkipsWhatCannotTakeTheFocus) {
    Form form("F");
    auto& group = form.Add<GroupBox>("Group");
    auto& late = group.Add<Edit>("Late");
    auto& early = group.Add<Edit>("Early");
    auto& hidden = form.Add<Button>("Hidden");
    auto& off = form.Add<CheckBox>("Off");
    auto& first = form.Add<Button>("First");
    form.Add<Label>("Caption");
    late.SetTabOrder(1);
    early.SetTabOrder(0);
    group.SetTabOrder(5);
    first.SetTabOrder(0);
    hidden.SetVisible(false);
    off.SetEnabled(false);
    EXPECT_EQ(form.TabSequence(), (std::vector<Control*>{&first, &early, &late}));

    std::vector<std::string> exits;
    for (Control* c : form.TabSequence())
        c->OnExit = [&exits, c] { exits.push_back(c->Name()); };
    // Focus starts on Late, the last stop, so the first Tab wraps to First and fires Late's exit,
    // and the second moves to Early and fires First's exit.
    form.OnShow = [&] { late.SetFocus(); };
    ScopedDriver driver(std::make_unique<ScriptedDriver>("key Tab\nkey Tab\nclose"));
    form.ShowModal();
    EXPECT_EQ(exits, (std::vector<std::string>{"Late", "First"})); // wraps round to the first
    EXPECT_EQ(form.ActiveControl(), &early);
}

// With no button checked, every radio button is a stop; once one is checked, the group is a single
// stop at it, and when that one is disabled the stop falls on Basic.
TEST(FormTabOrder, AGroupOfRadioButtonsIsOneStopAtItsCheckedButton) {
    Form form("F");
    auto& name = form.Add<Edit>("Name");
    auto& group = form.Add<GroupBox>("Language");
    auto& basic = group.Add<RadioButton>("Basic");
    auto& pascal = group.Add<RadioButton>("Pascal");
    auto& ok = form.Add<Button>("OK");
    EXPECT_EQ(form.TabSequence(), (std::vector<Control*>{&name, &basic, &pascal, &ok})) << "none checked: each";
    pascal.SetChecked(true);
    EXPECT_EQ(form.TabSequence(), (std::vector<Control*>{&name, &pascal, &ok}));
    pascal.SetEnabled(false);
    EXPECT_EQ(form.TabSequence(), (std::vector<Control*>{&name, &basic, &ok})) << "the checked one cannot be reached";
}

// Shift+Tab from Second goes back to First, and from First it wraps round to the last stop,
// Cancel.
TEST(FormTabOrder, ShiftTabGoesBackAndWrapsToTheLast) {
    LoggingDialog form;
    form.FocusControl(form.Second);
    form.PressKey(Key::ShiftTab);
    EXPECT_EQ(form.ActiveControl(), &form.First);
    form.PressKey(Key::ShiftTab);
    EXPECT_EQ(form.ActiveControl(), &form.Cancel);
}

// Two groups of radio buttons: three in one panel (the middle one disabled) and one in another.
struct RadioGroups : Form {
    Panel& Languages = Add<Panel>("Languages");
    RadioButton& Basic = Languages.Add<RadioButton>("Basic");
    RadioButton& Off = Languages.Add<RadioButton>("Off");
    Edit& Name = Languages.Add<Edit>("Name");
    RadioButton& Pascal = Languages.Add<RadioButton>("Pascal");
    // Elsewhere sits alone in a second panel, so it forms a group of one.
    RadioButton& Elsewhere = Add<Panel>("Other").Add<RadioButton>("Elsewhere");
    std::vector<std::string> Clicks;
    RadioGroups() : Form("Radios") {
        Off.SetEnabled(false);
        for (RadioButton* radio : {&Basic, &Off, &Pascal, &Elsewhere})
            radio->OnClick = [this, radio] { Clicks.push_back(radio->Name()); };
    }
};

struct ArrowCase {
    const char* Name;
    Key Pressed;
    const char* From;
    const char* To; // focused and checked afterwards; the only click
};

class ArrowKeys : public ::testing::TestWithParam<ArrowCase> {};

// When From and To are the same, nothing moves and no click is expected.
TEST_P(ArrowKeys, MoveTheFocusAndTheCheckWithinTheGroup) {
    RadioGroups form;
    Control& from = *form.Find(GetParam().From);
    form.FocusControl(from);
    form.PressKey(GetParam().Pressed);
    EXPECT_EQ(form.ActiveControl()->Name(), GetParam().To);
    const bool moved = std::string(GetParam().From) != GetParam().To;
    EXPECT_EQ(form.Clicks, moved ? std::vector<std::string>{GetParam().To} : std::vector<std::string>{});
    if (moved) {
        EXPECT_TRUE(static_cast<RadioButton&>(*form.Find(GetParam().To)).Checked());
    }
}

// Down from Basic passes over the disabled Off and over the Name edit, which sits between the
// buttons but is no radio button, and reaches Pascal.
INSTANTIATE_TEST_SUITE_P(Radios, ArrowKeys,
                         ::testing::Values(ArrowCase{"DownSkipsTheDisabledOne", Key::Down, "Basic", "Pascal"},
                                           ArrowCase{"RightIsDown", Key::Right, "Basic", "Pascal"},
                                           ArrowCase{"DownWrapsToTheFirst", Key::Down, "Pascal", "Basic"},
                                           ArrowCase{"UpWrapsToTheLast", Key::Up, "Basic", "Pascal"},
                                           ArrowCase{"LeftIsUp", Key::Left, "Pascal", "Basic"},
                                           ArrowCase{"AGroupOfOneStays", Key::Down, "Elsewhere", "Elsewhere"},
                                           ArrowCase{"AnEditIgnoresThem", Key::Down, "Name", "Name"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The hidden button's &Next is skipped, and a doubled ampersand marks no key, so 'N' reaches the
// Next button. Letters match in either case ('r' finds &Run). The check box is toggled by its
// click, the button's click sets mrOk, and an unmarked 'x' answers false.
TEST(FormAccelerators, AltWithTheMarkedLetterFocusesAndClicksTheFirstUsableControlMarkingIt) {
    Form form("F");
    auto& hidden = form.Add<Button>("Hidden");
    hidden.SetCaption("&Next");
    hidden.SetVisible(false);
    auto& literal = form.Add<CheckBox>("Literal");
    literal.SetCaption("&&Next");
    auto& next = form.Add<Button>("Next");
    next.SetCaption("&Next >");
    next.SetModalResult(mrOk);
    auto& run = form.Add<CheckBox>("Run");
    run.SetCaption("&Run macro");

    EXPECT_TRUE(form.PressAccelerator('r'));
    EXPECT_TRUE(run.Checked());
    EXPECT_EQ(form.ActiveControl(), &run);
    EXPECT_FALSE(form.PressAccelerator('x'));
    EXPECT_TRUE(form.PressAccelerator('N'));
    EXPECT_EQ(form.ActiveControl(), &next);
    EXPECT_EQ(form.GetModalResult(), mrOk);
    EXPECT_FALSE(literal.Checked()); // "&&" marks no key
}

// Checking A unchecks B's sibling group members only within the same parent, and fires A's click
// once; B's first click unchecks A without firing A's click.
TEST(Controls, StateChangesFireTheirEventsAlsoWhenTheProgramMakesThem) {
    Form form("F");
    auto& a = form.Add<RadioButton>("A");
    auto& b = form.Add<RadioButton>("B");
    auto& other = form.Add<Panel>("Other").Add<RadioButton>("C");
    auto& edit = form.Add<Edit>("E");
    auto& bar = form.Add<TrackBar>("T");
    int clicksA = 0, clicksB = 0, changes = 0, moves = 0;
    a.OnClick = [&] { ++clicksA; };
    b.OnClick = [&] { ++clicksB; };
    edit.OnChange = [&] { ++changes; };
    bar.OnChange = [&] { ++moves; };

    other.SetChecked(true);
    a.SetChecked(true);
    b.Click();
    b.Click(); // already checked: nothing happens
    EXPECT_FALSE(a.Checked());
    EXPECT_TRUE(b.Checked());
    EXPECT_TRUE(other.Checked()); // another parent is another group
    EXPECT_EQ(clicksA, 1);
    EXPECT_EQ(clicksB, 1);

    // "x", "x", "" gives two changes, because repeating the same text changes nothing.
    edit.SetText("x");
    edit.SetText("x");
    edit.SetText("");
    EXPECT_EQ(changes, 2);

    // SetRange clamps the position into 1..10, which counts as the first move; 99 clamps to 10 for
    // the second, and setting 10 again is no move, so moves ends at 2.
    bar.SetRange(1, 10);
    EXPECT_EQ(bar.Position(), 1);
    bar.SetPosition(99);
    EXPECT_EQ(bar.Position(), 10);
    bar.SetPosition(10);
    EXPECT_EQ(moves, 2);
}

// Page names match in either case ("two" shows Two), each page takes the notebook's size, a bad
// index or name throws out_of_range, and a child that is no page is refused and not kept.
TEST(Containers, OnlyTheShownPageIsReachable) {
    Form form("F");
    auto& book = form.Add<Notebook>("Book");
    book.SetBounds(0, 0, 300, 200);
    auto& edit1 = book.AddPage("One").Add<Edit>("E1");
    auto& edit2 = book.AddPage("Two").Add<Edit>("E2");
    EXPECT_EQ(book.ActivePage(), "One");
    EXPECT_TRUE(edit1.Reachable());
    EXPECT_FALSE(edit2.Reachable());
    book.SetActivePage("two");
    EXPECT_EQ(book.PageIndex(), 1);
    EXPECT_TRUE(edit2.Usable());
    EXPECT_EQ(book.Page(1).Width(), 300);
    EXPECT_THROW(book.SetPageIndex(2), std::out_of_range);
    EXPECT_THROW(book.SetActivePage("Three"), std::out_of_range);
    EXPECT_THROW(book.Add<Edit>("Loose"), std::logic_error);
    EXPECT_EQ(book.Controls().size(), 2u); // a refused child is not kept

    auto& pages = form.Add<PageControl>("Pages");
    // A sheet sits 4 in and 24 down: 251 - 8 = 243 wide and 179 - 28 = 151 high.
    pages.SetBounds(8, 8, 251, 179);
    auto& sheet = pages.AddSheet("TabSheet1", "Options");
    EXPECT_EQ(pages.ActivePage(), &sheet);
    EXPECT_EQ(sheet.Left(), 4);
    EXPECT_EQ(sheet.Top(), 24);
    EXPECT_EQ(sheet.Width(), 243);
    EXPECT_EQ(sheet.Height(), 151);
}

TEST(FormGeometry, ControlsSitInTheClientAreaAndTheFrameKeepsTheClientSize) {
    Form form("F");
    form.SetBorderStyle(BorderStyle::Dialog);
    form.SetClientSize(269, 230);
    form.SetBounds(100, 50, form.Width(), form.Height());
    auto& group = form.Add<GroupBox>("G");
    group.SetBounds(8, 7, 225, 138);
    auto& edit = group.Add<Edit>("E");
    edit.SetBounds(134, 24, 59, 21);
    // Left is 100 + 3 frame + 8 group + 134 = 245 and top is 50 + 3 + 19 caption + 7 + 24 = 103,
    // while the edit adds 59 x 21 for the right and bottom.
    EXPECT_EQ(edit.ScreenRect(), (platform::Rect{245, 103, 304, 124})); // frame 3, caption bar 19
    // Dropping the border shrinks the frame round the client area and leaves the client size at
    // 269 x 230.
    form.SetBorderStyle(BorderStyle::None);
    EXPECT_EQ(form.ClientWidth(), 269);
    EXPECT_EQ(form.ClientHeight(), 230);
}

// Built was added before Load and is not announced; P and then its child Inner are announced in
// the order they were added.
TEST(FormLoading, ControlsAddedAfterLoadingAreAnnounced) {
    struct Announcing : Form {
        std::vector<std::string> Inserted;
        Announcing() : Form("A") { Add<Label>("Built"); }
        void ControlInserted(Control& c) override { Inserted.push_back(c.Name()); }
    } form;
    form.Load();
    form.Add<Panel>("P").Add<Label>("Inner");
    EXPECT_EQ(form.Inserted, (std::vector<std::string>{"P", "Inner"}));
}

TEST(Labels, AutoSizeFollowsTextAndFontAndWordWrapKeepsTheWidth) {
    Form form("F");
    form.SetFont(MakeFont("Arial", 13));
    auto& label = form.Add<Label>("L");
    label.SetCaption("&Clearance");
    // The ampersand marks a key and is not drawn, so the label's size is that of "Clearance" in
    // the form's font, and it follows when the form's font doubles.
    const auto size = platform::TextExtent(MakeFont("Arial", 13), "Clearance");
    EXPECT_EQ(label.Width(), size.Width);
    EXPECT_EQ(label.Height(), size.Height);
    form.SetFont(MakeFont("Arial", 26));
    EXPECT_EQ(label.Width(), platform::TextExtent(MakeFont("Arial", 26), "Clearance").Width);

    // With word wrap, the set width of 60 is kept and the height becomes the number of shown lines
    // times the font's line height.
    label.SetWordWrap(true);
    label.SetBounds(0, 0, 60, 0);
    label.SetCaption("one two three four");
    EXPECT_EQ(label.Width(), 60);
    EXPECT_EQ(label.Height(), int(label.ShownLines().size()) * platform::GetFontMetrics(label.GetFont()).Height);
    EXPECT_GT(label.ShownLines().size(), 1u);
}

} // namespace
