#include "platform/win32/forms/Win32ModalLoop.h"

namespace platform::forms::win32 {

namespace {

bool FocusedOn(const Form& form, ControlKind kind) {
    return form.ActiveControl() && form.ActiveControl()->Kind() == kind;
}

// The arrow keys move within a group of radio buttons; elsewhere they stay with the focused window (an edit box's
// caret, a track bar's thumb).
bool AnswerArrowKey(Form& form, WPARAM key) {
    if (!FocusedOn(form, ControlKind::RadioButton))
        return false;
    switch (key) {
    case VK_UP:
        form.PressKey(Key::Up);
        return true;
    case VK_DOWN:
        form.PressKey(Key::Down);
        return true;
    case VK_LEFT:
        form.PressKey(Key::Left);
        return true;
    case VK_RIGHT:
        form.PressKey(Key::Right);
        return true;
    default:
        return false;
    }
}

// As in a system dialog, an edit box that the Tab key reaches has its whole text selected, ready to be typed over.
void TabToNext(FormWindow& window, Key tab) {
    Form& form = window.GetForm();
    form.PressKey(tab);
    if (FocusedOn(form, ControlKind::Edit))
        SendMessageA(window.WindowOf(*form.ActiveControl()), EM_SETSEL, 0, -1);
}

// The keys the model answers itself, by virtual-key code.
bool AnswerKeyDown(FormWindow& window, WPARAM key) {
    Form& form = window.GetForm();
    switch (key) {
    case VK_RETURN:
        form.PressKey(Key::Enter);
        return true;
    case VK_ESCAPE:
        form.PressKey(Key::Escape);
        return true;
    case VK_F1:
        // Answered here, the key never reaches the system, which would send its own help request as well.
        form.PressKey(Key::F1);
        return true;
    case VK_TAB:
        TabToNext(window, GetKeyState(VK_SHIFT) < 0 ? Key::ShiftTab : Key::Tab);
        return true;
    default:
        return AnswerArrowKey(form, key);
    }
}

bool AnswerDialogKey(FormWindow& window, const MSG& msg) {
    const HWND dialog = window.Dialog();
    if (msg.hwnd != dialog && !IsChild(dialog, msg.hwnd))
        return false;
    if (msg.message == WM_KEYDOWN)
        return AnswerKeyDown(window, msg.wParam);
    if (msg.message == WM_SYSCHAR)
        return window.GetForm().PressAccelerator(char(msg.wParam));
    return false;
}

} // namespace

void RunModalLoop(FormWindow& window, const std::function<bool()>& idle) {
    MSG msg;
    while (!window.Finished()) {
        if (!PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (!idle())
                WaitMessage();
            continue;
        }
        if (msg.message == WM_QUIT) {
            PostQuitMessage(int(msg.wParam));
            window.GetForm().Close();
            return;
        }
        if (AnswerDialogKey(window, msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

} // namespace platform::forms::win32
