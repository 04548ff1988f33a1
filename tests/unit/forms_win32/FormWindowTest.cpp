// The windows of a showing form: one real window per control with the model's bounds, kept in step both ways.
#include "SamplerForm.h"
#include "WindowTesting.h"
#include "platform/forms/Containers.h"
#include "platform/forms/Controls.h"
#include "platform/win32/forms/Win32Dpi.h"
#include "platform/win32/forms/Win32FormWindow.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <string>

using namespace platform::forms;
using namespace forms_win32_testing;
using platform::forms::win32::FormWindow;

namespace {

// Sampler's windows, shown.
struct Shown {
    // Form is declared before Window, so it is built first and destroyed last, as Window is built
    // on it.
    Sampler Form;
    FormWindow Window{Form, nullptr};
    Shown() { Window.Show(); }
    HWND Of(const Control& control) const { return Window.WindowOf(control); }
    // IsWindowVisible also needs every ancestor visible, so a control on a hidden page or sheet
    // reads as not visible.
    bool Visible(const Control& control) const { return IsWindowVisible(Of(control)) != FALSE; }
    LRESULT Send(const Control& control, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return SendMessageA(Of(control), message, wParam, lParam);
    }
};

// Every control's window is its parent's child, with the model's bounds at Scale's resolution.
void ExpectWindowsMatch(const Control& control, const Shown& shown, const win32::DpiScale& scale) {
    // Walks the control tree depth first. scale maps model coordinates to a RECT at the target
    // resolution, which is then compared with the window's bounds in its parent.
    for (const auto& child : control.Controls()) {
        SCOPED_TRACE(child->Name());
        const HWND window = shown.Of(*child);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(GetParent(window), shown.Of(control));
        const RECT scaled = scale(child->Left(), child->Top(), child->Width(), child->Height());
        const platform::Rect bounds = BoundsInParent(window);
        const auto* label = dynamic_cast<const Label*>(child.get());
        if (label && label->AutoSize()) { // as large as its text in the real font, which may round a pixel up
            EXPECT_EQ(bounds.Left, scaled.left);
            EXPECT_EQ(bounds.Top, scaled.top);
            EXPECT_GE(bounds.Right, scaled.right);
            // The allowed growth is two model pixels at the current scale, for example 3 at 144
            // DPI.
            EXPECT_LE(bounds.Right, scaled.right + scale(2));
            EXPECT_GE(bounds.Bottom, scaled.bottom);
        } else {
            EXPECT_EQ(bounds, (platform::Rect{scaled.left, scaled.top, scaled.right, scaled.bottom}));
        }
        ExpectWindowsMatch(*child, shown, scale);
    }
}

// Reads the window's font through WM_GETFONT and answers its LOGFONT height. A negative height is
// a character height in pixels.
int FontHeightOf(HWND window) {
    LOGFONTA font{};
    GetObjectA(HFONT(SendMessageA(window, WM_GETFONT, 0, 0)), sizeof font, &font);
    return int(font.lfHeight);
}

// At the model DPI, DpiScale() leaves the model's numbers as they are, so the windows must match
// the model's coordinates directly.
TEST(FormWindow, EveryControlIsAChildWindowWithTheModelsBounds) {
    Shown shown;
    ASSERT_EQ(win32::WindowDpi(shown.Window.Dialog()), win32::ModelDpi) << "the tests' display has the model's DPI";
    ExpectWindowsMatch(shown.Form, shown, win32::DpiScale());

    RECT frame, client;
    GetWindowRect(shown.Window.Dialog(), &frame);
    GetClientRect(shown.Window.Dialog(), &client);
    EXPECT_EQ(frame.left, 60);
    EXPECT_EQ(frame.top, 40);
    EXPECT_EQ(client.right, 400); // the controls' room, whatever the system's frame
    EXPECT_EQ(client.bottom, 300);
    EXPECT_EQ(WindowText(shown.Window.Dialog()), "Sampler");
}

// Picture and Names have no system control and are drawn in the library's own window class. The
// group box is a "Button". Windows on the hidden notebook page and on the inactive sheet read as
// not visible.
TEST(FormWindow, EachKindIsTheSystemsControlOrDrawnByTheLibrary) {
    Shown shown;
    const std::map<const Control*, std::string> classes = {{&shown.Form.Caption, "Static"},
                                                           {&shown.Form.Input, "Edit"},
                                                           {&shown.Form.Ok, "Button"},
                                                           {&shown.Form.Run, "Button"},
                                                           {&shown.Form.Basic, "Button"},
                                                           {&shown.Form.Group, "Button"},
                                                           {&shown.Form.Bar, "msctls_trackbar32"},
                                                           {&shown.Form.Tabs, "SysTabControl32"},
                                                           {&shown.Form.Picture, win32::FormWindowClass()},
                                                           {&shown.Form.Names, win32::FormWindowClass()}};
    for (const auto& [control, className] : classes)
        EXPECT_STREQ(WindowClass(shown.Of(*control)).c_str(), className.c_str()) << control->Name();

    // BS_TYPEMASK isolates the button type within the style, so the default button reads as
    // BS_DEFPUSHBUTTON.
    EXPECT_EQ(GetWindowLongA(shown.Of(shown.Form.Ok), GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    EXPECT_EQ(WindowText(shown.Of(shown.Form.Caption)), "&Name:");
    EXPECT_EQ(WindowText(shown.Of(shown.Form.Input)), "a.sch");
    EXPECT_EQ(shown.Send(shown.Form.Basic, BM_GETCHECK), BST_CHECKED);
    EXPECT_EQ(shown.Send(shown.Form.Tabs, TCM_GETITEMCOUNT), 2);
    EXPECT_TRUE(shown.Visible(shown.Form.Names));
    EXPECT_FALSE(shown.Visible(shown.Form.Finish));
    EXPECT_TRUE(shown.Visible(shown.Form.Options));
    EXPECT_FALSE(shown.Visible(shown.Form.More));

    LOGFONTA font{};
    GetObjectA(HFONT(shown.Send(shown.Form.Input, WM_GETFONT)), sizeof font, &font);
    EXPECT_STREQ(font.lfFaceName, "Arial");
    EXPECT_EQ(font.lfHeight, -13);
}

// A dialog moved to a monitor of another resolution is told so by the system, with the frame it suggests: its
// windows and fonts are scaled anew from the model, its client area keeps the model's room at that resolution.
TEST(FormWindow, MovedToAMonitorOfAnotherResolutionItIsLaidOutForIt) {
    // The client area goes from 400x300 to 600x450, a factor of 1.5, and the windows and font
    // heights are scaled by that factor.
    Shown shown;
    const RECT suggested{100, 80, 700, 560};
    // wParam carries the new DPI in both words (x and y); lParam points to the suggested frame.
    // SendMessage is synchronous, so the local RECT outlives the call.
    SendMessageA(shown.Window.Dialog(), WM_DPICHANGED, MAKEWPARAM(144, 144), LPARAM(&suggested));

    const win32::DpiScale scale(144);
    ExpectWindowsMatch(shown.Form, shown, scale);
    RECT frame, client;
    GetWindowRect(shown.Window.Dialog(), &frame);
    GetClientRect(shown.Window.Dialog(), &client);
    EXPECT_EQ(frame.left, suggested.left);
    EXPECT_EQ(frame.top, suggested.top);
    EXPECT_EQ(client.right, 600);
    EXPECT_EQ(client.bottom, 450);
    EXPECT_EQ(FontHeightOf(shown.Of(shown.Form.Input)), -scale(13));
    EXPECT_EQ(FontHeightOf(shown.Of(shown.Form.Ok)), -scale(shown.Form.Ok.GetFont().Height));
}

// The system's controls of a form are those of the common controls of version 6, which take the theme's visual
// styles, not the plain ones of the window manager's own library; also those added while the form shows.
TEST(FormWindow, TheSystemsControlsAreTheThemedCommonControls) {
    // A control added while the form shows gets its window at once. Each window's class must
    // belong to a module other than user32.
    Shown shown;
    Edit& added = Place(shown.Form.Finish.Add<Edit>("Added"), 10, 40, 100, 21);
    // GetModuleHandleA does not load the module; it only finds user32, which a process making
    // windows already has.
    const HMODULE plain = GetModuleHandleA("user32.dll");
    for (const Control* control :
         std::initializer_list<const Control*>{&shown.Form.Ok, &shown.Form.Input, &shown.Form.Caption, &added})
        EXPECT_NE(reinterpret_cast<HMODULE>(GetClassLongPtrA(shown.Of(*control), GCLP_HMODULE)), plain)
            << control->Name();
}

// Change alters the model and Shows inspects the windows. Each case must read false before Change,
// so a passing case proves the change caused it.
struct ChangeCase {
    const char* Name;
    std::function<void(Sampler&)> Change;
    std::function<bool(const Shown&)> Shows;
};

// Gives gtest the case's name to print instead of dumping the struct's bytes.
void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.Name;
}

class ModelChanges : public ::testing::TestWithParam<ChangeCase> {};

// No message loop runs between Change and Shows, so every model change must reach the windows
// synchronously.
TEST_P(ModelChanges, AppearInTheWindowsAtOnce) {
    Shown shown;
    ASSERT_FALSE(GetParam().Shows(shown)) << "shown before the change";
    GetParam().Change(shown.Form);
    EXPECT_TRUE(GetParam().Shows(shown));
}

// The last argument names each instantiation after its case, so every Name must be unique and a
// valid test name.
INSTANTIATE_TEST_SUITE_P(
    Sampler, ModelChanges,
    ::testing::Values(ChangeCase{"ButtonCaption", [](Sampler& f) { f.Ok.SetCaption("&Finish"); },
                                 [](const Shown& s) { return WindowText(s.Of(s.Form.Ok)) == "&Finish"; }},
                      ChangeCase{"FormCaption", [](Sampler& f) { f.SetCaption("Other"); },
                                 [](const Shown& s) { return WindowText(s.Window.Dialog()) == "Other"; }},
                      ChangeCase{"EditText", [](Sampler& f) { f.Input.SetText("b.bas"); },
                                 [](const Shown& s) { return WindowText(s.Of(s.Form.Input)) == "b.bas"; }},
                      ChangeCase{"Disabled", [](Sampler& f) { f.Cancel.SetEnabled(false); },
                                 [](const Shown& s) { return !IsWindowEnabled(s.Of(s.Form.Cancel)); }},
                      ChangeCase{"Hidden", [](Sampler& f) { f.Output.SetVisible(false); },
                                 [](const Shown& s) { return !s.Visible(s.Form.Output); }},
                      ChangeCase{"RadioGroupChecked", [](Sampler& f) { f.Pascal.SetChecked(true); },
                                 [](const Shown& s) {
                                     // Checking Pascal must also uncheck Basic in its window,
                                     // since the model unchecks the rest of the group.
                                     return s.Send(s.Form.Pascal, BM_GETCHECK) == BST_CHECKED &&
                                            s.Send(s.Form.Basic, BM_GETCHECK) == BST_UNCHECKED;
                                 }},
                      ChangeCase{"NotebookPage", [](Sampler& f) { f.Book.SetActivePage("Finish"); },
                                 [](const Shown& s) { return s.Visible(s.Form.Run) && !s.Visible(s.Form.Input); }},
                      ChangeCase{"TabSheet", [](Sampler& f) { f.Tabs.SetActivePage(f.More); },
                                 [](const Shown& s) {
                                     // TCM_GETCURSEL counts from 0, so 1 is the second tab, More.
                                     return s.Visible(s.Form.More) && !s.Visible(s.Form.Options) &&
                                            s.Send(s.Form.Tabs, TCM_GETCURSEL) == 1;
                                 }},
                      ChangeCase{"TrackBarPosition", [](Sampler& f) { f.Bar.SetPosition(7); },
                                 [](const Shown& s) { return s.Send(s.Form.Bar, TBM_GETPOS) == 7; }},
                      ChangeCase{"ControlMoved", [](Sampler& f) { f.Output.SetBounds(20, 65, 100, 21); },
                                 [](const Shown& s) {
                                     // The rectangle holds left, top, right and bottom: 20 + 100 =
                                     // 120 and 65 + 21 = 86.
                                     return BoundsInParent(s.Of(s.Form.Output)) == platform::Rect{20, 65, 120, 86};
                                 }},
                      ChangeCase{"FormMovedOffScreen", [](Sampler& f) { f.SetTop(2000); },
                                 [](const Shown& s) {
                                     RECT r;
                                     GetWindowRect(s.Window.Dialog(), &r);
                                     return r.top == 2000;
                                 }},
                      ChangeCase{"Focus", [](Sampler& f) { f.Output.SetFocus(); },
                                 [](const Shown& s) { return GetFocus() == s.Of(s.Form.Output); }},
                      ChangeCase{
                          "ControlAdded",
                          [](Sampler& f) { Place(f.Finish.Add<Button>("Late"), 10, 40, 75, 25).SetCaption("Late"); },
                          [](const Shown& s) {
                              // Find answers null if the control was never added, so the pointer
                              // is tested before Of uses it.
                              const Control* late = s.Form.Find("Late");
                              return late && GetParent(s.Of(*late)) == s.Of(s.Form.Finish) &&
                                     WindowText(s.Of(*late)) == "Late";
                          }}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(FormWindow, WhatTheUserDoesInTheWindowsReachesTheModelAndItsEvents) {
    Shown shown;
    Sampler& form = shown.Form;
    int changes = 0, runClicks = 0, moves = 0, okClicks = 0;
    form.Input.OnChange = [&] { ++changes; };
    form.Run.OnClick = [&] { ++runClicks; };
    form.Bar.OnChange = [&] { ++moves; };
    form.Ok.OnClick = [&] { ++okClicks; };

    // Emptying the edit first makes the typed character the whole text. Both the clear and the
    // character raise OnChange, hence 2.
    shown.Send(form.Input, WM_SETTEXT, 0, LPARAM(""));
    shown.Send(form.Input, WM_CHAR, 'x', 1);
    EXPECT_EQ(form.Input.Text(), "x");
    EXPECT_EQ(changes, 2);

    // Focus given through the system shows up as the model's ActiveControl.
    SetFocus(shown.Of(form.Output));
    EXPECT_EQ(form.ActiveControl(), &form.Output);

    shown.Send(form.Pascal, BM_CLICK);
    EXPECT_TRUE(form.Pascal.Checked());
    EXPECT_EQ(shown.Send(form.Basic, BM_GETCHECK), BST_UNCHECKED); // the model unchecked it, the window follows

    shown.Send(form.Run, BM_CLICK); // on the page not shown: the user cannot reach it
    EXPECT_EQ(runClicks, 0);
    form.Book.SetActivePage("Finish");
    shown.Send(form.Run, BM_CLICK);
    EXPECT_TRUE(form.Run.Checked());
    EXPECT_EQ(runClicks, 1);
    EXPECT_EQ(shown.Send(form.Run, BM_GETCHECK), BST_CHECKED);

    // Expecting 2 means Sampler's bar starts at 1; the model hears of the move only through the
    // parent's notification.
    shown.Send(form.Bar, WM_KEYDOWN, VK_RIGHT, 1); // the track bar moves one step and tells its parent
    EXPECT_EQ(form.Bar.Position(), 2);
    EXPECT_EQ(moves, 1);

    // Clicks the centre of the second tab's rectangle, packed by MAKELPARAM, as a press and a
    // release like a real click.
    RECT tab;
    shown.Send(form.Tabs, TCM_GETITEMRECT, 1, LPARAM(&tab));
    const LPARAM at = MAKELPARAM((tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
    shown.Send(form.Tabs, WM_LBUTTONDOWN, MK_LBUTTON, at);
    shown.Send(form.Tabs, WM_LBUTTONUP, 0, at);
    EXPECT_EQ(form.Tabs.ActivePage(), &form.More);
    EXPECT_TRUE(shown.Visible(form.More));

    // Clicking Ok raises its OnClick and gives the form Ok's modal result, mrOk.
    shown.Send(form.Ok, BM_CLICK);
    EXPECT_EQ(okClicks, 1);
    EXPECT_EQ(form.GetModalResult(), mrOk);
}

TEST(FormWindow, AnErrorOfAnEventHandlerIsKeptForTheDriverNotLost) {
    Shown shown;
    shown.Form.Cancel.OnClick = [] { throw std::runtime_error("no room on the sheet"); };
    // The handler's error is kept in the FormWindow. Finished() reports that the showing ended,
    // and RethrowError raises the error again for the driver.
    shown.Send(shown.Form.Cancel, BM_CLICK); // no modal result of its own: only the error ends the showing
    EXPECT_TRUE(shown.Window.Finished());
    EXPECT_THROW(shown.Window.RethrowError(), std::runtime_error);
}

// Refuses, while it lives, to make a window of the thread that has Text as its window text.
class WindowRefused {
public:
    // text_ is static because the hook procedure receives no user data, so only one WindowRefused
    // should live at a time.
    explicit WindowRefused(std::string text) {
        text_ = std::move(text);
        // The hook watches only this thread, so only windows made by the test's own thread can be
        // refused.
        hook_ = SetWindowsHookExA(WH_CBT, Refuse, nullptr, GetCurrentThreadId());
    }
    ~WindowRefused() { UnhookWindowsHookEx(hook_); }
    WindowRefused(const WindowRefused&) = delete;
    WindowRefused& operator=(const WindowRefused&) = delete;

private:
    // Returning nonzero for HCBT_CREATEWND stops the window being made, so its creation fails. The
    // window name may be null, hence the check.
    static LRESULT CALLBACK Refuse(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HCBT_CREATEWND) {
            const char* name = reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs->lpszName;
            if (name && text_ == name)
                return 1;
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    static inline std::string text_;
    HHOOK hook_;
};

// Run's window is refused because its caption matches. The FormWindow constructor must throw and
// must also destroy the dialog window it had made. The distinct caption lets FindWindowA look for
// that dialog once the hook is gone.
TEST(FormWindow, AControlThatCannotBeMadeTakesTheDialogWindowWithIt) {
    Sampler form;
    form.SetCaption("Sampler with a refused control");
    form.Run.SetCaption("refused");
    {
        const WindowRefused refused("refused");
        EXPECT_THROW({ FormWindow window(form, nullptr); }, std::runtime_error);
    }
    EXPECT_EQ(FindWindowA(platform::forms::win32::FormWindowClass(), "Sampler with a refused control"), nullptr);
}

} // namespace
