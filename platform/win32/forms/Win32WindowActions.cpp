#include "platform/win32/forms/Win32WindowActions.h"

#include <commctrl.h>

#include <stdexcept>

namespace platform::forms::win32 {

namespace {

// The window of Target, which must be shown and, for an action that works it, enabled up to the dialog.
HWND TargetWindow(const FormWindow& window, const Control& target, const Action& action) {
    const HWND found = window.WindowOf(target);
    bool works = found && IsWindowVisible(found);
    for (HWND w = found; works && w && w != window.Dialog() && action.Kind != Action::Verb::Help; w = GetParent(w))
        works = IsWindowEnabled(w) != FALSE;
    if (!works)
        throw ActionError(action.Text + ": the window of " + KindName(target.Kind()) + " \"" + target.Name() +
                          "\" does not take input");
    return found;
}

UINT VirtualKey(Key key) {
    switch (key) {
    case Key::Enter:
        return VK_RETURN;
    case Key::Escape:
        return VK_ESCAPE;
    case Key::F1:
        return VK_F1;
    case Key::Tab:
        return VK_TAB;
    case Key::ShiftTab:
    case Key::Up:
    case Key::Down:
    case Key::Left:
    case Key::Right:
        break; // no script names them
    }
    throw std::logic_error("a dialog script cannot press this key");
}

// The key goes where the system sends the keyboard's input: to the focused window of the dialog, or, when no
// window has the focus, to the dialog as a system key.
void PressKey(const FormWindow& window, Key key) {
    const HWND focus = GetFocus();
    if (!focus) {
        PostMessageA(window.Dialog(), WM_SYSKEYDOWN, VirtualKey(key), 1);
        return;
    }
    const HWND to = focus == window.Dialog() || IsChild(window.Dialog(), focus) ? focus : window.Dialog();
    PostMessageA(to, WM_KEYDOWN, VirtualKey(key), 1);
}

void Track(HWND bar, int position) {
    // As a moved thumb does: the position, then the notifications to the parent.
    SendMessageA(bar, TBM_SETPOS, TRUE, position);
    const HWND parent = GetParent(bar);
    SendMessageA(parent, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, position), LPARAM(bar));
    SendMessageA(parent, WM_HSCROLL, MAKEWPARAM(TB_ENDTRACK, 0), LPARAM(bar));
}

void AskHelp(HWND target) {
    RECT r;
    GetWindowRect(target, &r);
    HELPINFO info{};
    info.cbSize = sizeof info;
    info.iContextType = HELPINFO_WINDOW;
    info.hItemHandle = target;
    info.MousePos = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    SendMessageA(target, WM_HELP, 0, LPARAM(&info));
}

} // namespace

void PlayOnWindows(FormWindow& window, const Action& action) {
    const FormAction act = ResolveForForm(window.GetForm(), action);
    const HWND target = act.Target ? TargetWindow(window, *act.Target, action) : nullptr;
    switch (act.Kind) {
    case Action::Verb::Set:
        SetFocus(target);
        SendMessageA(target, WM_SETTEXT, 0, LPARAM(act.Text.c_str()));
        return;
    case Action::Verb::Click:
    case Action::Verb::Answer:
        SendMessageA(target, BM_CLICK, 0, 0);
        return;
    case Action::Verb::Check:
        if ((SendMessageA(target, BM_GETCHECK, 0, 0) == BST_CHECKED) != act.On)
            SendMessageA(target, BM_CLICK, 0, 0);
        else
            SetFocus(target);
        return;
    case Action::Verb::Track:
        SetFocus(target);
        Track(target, act.Position);
        return;
    case Action::Verb::Key:
        PressKey(window, act.Pressed);
        return;
    case Action::Verb::Help:
        AskHelp(target);
        return;
    case Action::Verb::Choose:
        return; // refused by ResolveForForm
    case Action::Verb::Close:
        SendMessageA(window.Dialog(), WM_SYSCOMMAND, SC_CLOSE, 0);
        return;
    }
}

} // namespace platform::forms::win32
