// The keyboard on the real windows, with keys delivered as the system delivers them: what a system dialog does with
// Escape when nothing has the focus, with Tab into an edit box and with the arrow keys in a group of radio buttons.
#include "platform/forms/Containers.h"
#include "platform/forms/Controls.h"
#include "platform/win32/forms/Win32FormWindow.h"
#include "platform/win32/forms/Win32ModalLoop.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

using namespace platform::forms;
using platform::forms::win32::FormWindow;

namespace {

// A key press as the system delivers it: to the window with the focus, or, when none has it, to the active window
// as a system key.
void Type(const FormWindow& window, UINT key) {
    if (const HWND focus = GetFocus()) {
        PostMessageA(focus, WM_KEYDOWN, key, 1);
        return;
    }
    const HWND active = GetActiveWindow();
    PostMessageA(active ? active : window.Dialog(), WM_SYSKEYDOWN, key, 1);
}

// Shows Form's windows and types Keys, each once the one before has been answered; then Look sees the windows and
// the form is closed, unless a key ended it.
void TypeInto(Form& form, std::deque<UINT> keys, const std::function<void(const FormWindow&)>& look = {}) {
    FormWindow window(form, nullptr);
    window.Show();
    win32::RunModalLoop(window, [&] {
        if (!keys.empty()) {
            Type(window, keys.front());
            keys.pop_front();
        } else {
            if (look)
                look(window);
            form.Close();
        }
        return true;
    });
}

// The language page: a name to type and a choice of two languages, with buttons to leave it.
struct LanguagePage : Form {
    Edit& Folder = Place(Add<Edit>("Folder"), 8, 8, 160, 21);
    Edit& FileName = Place(Add<Edit>("FileName"), 8, 36, 160, 21);
    GroupBox& Language = Place(Add<GroupBox>("Language"), 8, 64, 160, 64);
    RadioButton& Basic = Place(Language.Add<RadioButton>("Basic"), 8, 18, 140, 17);
    RadioButton& Pascal = Place(Language.Add<RadioButton>("Pascal"), 8, 40, 140, 17);
    Button& Cancel = Place(Add<Button>("Cancel"), 94, 136, 75, 25);
    std::vector<std::string> Clicks;

    LanguagePage() : Form("Language") {
        SetCaption("Language");
        SetClientSize(180, 170);
        Folder.SetText("C:\\Scripts");
        FileName.SetText("circuit two.bas");
        Basic.SetCaption("Client &Basic");
        Pascal.SetCaption("Client &Pascal");
        Basic.SetChecked(true);
        Cancel.SetCaption("Cancel");
        Cancel.SetCancel(true);
        Cancel.SetModalResult(mrCancel);
        for (Control* c : std::initializer_list<Control*>{&Basic, &Pascal, &Cancel})
            c->OnClick = [this, c] { Clicks.push_back(c->Name()); };
    }
};

TEST(Keyboard, EscapeWithNoControlFocusedPressesCancel) {
    LanguagePage form;
    for (Control* c :
         std::initializer_list<Control*>{&form.Folder, &form.FileName, &form.Basic, &form.Pascal, &form.Cancel})
        c->SetTabStop(false); // nothing for the focus to go to first
    ASSERT_EQ(form.ActiveControl(), nullptr);
    TypeInto(form, {VK_ESCAPE});
    EXPECT_EQ(form.Clicks, std::vector<std::string>{"Cancel"});
}

TEST(Keyboard, TabIntoAnEditBoxSelectsItsWholeText) {
    LanguagePage form;
    form.FocusControl(form.Folder);
    DWORD start = 1, end = 0;
    HWND focused = nullptr;
    TypeInto(form, {VK_TAB}, [&](const FormWindow& window) {
        focused = GetFocus();
        SendMessageA(window.WindowOf(form.FileName), EM_GETSEL, WPARAM(&start), LPARAM(&end));
        EXPECT_EQ(focused, window.WindowOf(form.FileName));
    });
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, form.FileName.Text().size());
}

struct ArrowCase {
    const char* Name;
    std::deque<UINT> Keys;
    const char* Chosen;
    std::vector<std::string> Clicks;
};

class ArrowKeys : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(ArrowKeys, MoveBetweenTheLanguagesAndChangeTheChoice) {
    LanguagePage form;
    form.FocusControl(form.Basic);
    RadioButton& chosen = static_cast<RadioButton&>(*form.Find(GetParam().Chosen));
    bool checkedWindow = false, focusedWindow = false, otherUnchecked = false;
    TypeInto(form, GetParam().Keys, [&](const FormWindow& window) {
        RadioButton& other = &chosen == &form.Basic ? form.Pascal : form.Basic;
        checkedWindow = SendMessageA(window.WindowOf(chosen), BM_GETCHECK, 0, 0) == BST_CHECKED;
        otherUnchecked = SendMessageA(window.WindowOf(other), BM_GETCHECK, 0, 0) == BST_UNCHECKED;
        focusedWindow = GetFocus() == window.WindowOf(chosen);
    });
    EXPECT_TRUE(chosen.Checked());
    EXPECT_TRUE(checkedWindow);
    EXPECT_TRUE(otherUnchecked);
    EXPECT_TRUE(focusedWindow);
    EXPECT_EQ(form.Clicks, GetParam().Clicks);
}

INSTANTIATE_TEST_SUITE_P(
    LanguagePage, ArrowKeys,
    ::testing::Values(ArrowCase{"DownChoosesTheNext", {VK_DOWN}, "Pascal", {"Pascal"}},
                      ArrowCase{"RightChoosesTheNext", {VK_RIGHT}, "Pascal", {"Pascal"}},
                      ArrowCase{"UpGoesRoundToTheLast", {VK_UP}, "Pascal", {"Pascal"}},
                      ArrowCase{"DownThenLeftComesBack", {VK_DOWN, VK_LEFT}, "Basic", {"Pascal", "Basic"}}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
