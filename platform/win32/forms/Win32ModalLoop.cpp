#include "platform/win32/forms/Win32ModalLoop.h"

namespace platform::forms::win32 {

namespace {

// The keys the model answers itself, by virtual-key code.
bool AnswerKeyDown(Form& form, WPARAM key) {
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
        form.PressKey(GetKeyState(VK_SHIFT) < 0 ? Key::ShiftTab : Key::Tab);
        return true;
    default:
        return false;
    }
}

bool AnswerDialogKey(FormWindow& window, const MSG& msg) {
    const HWND dialog = window.Dialog();
    if (msg.hwnd != dialog && !IsChild(dialog, msg.hwnd))
        return false;
    if (msg.message == WM_KEYDOWN)
        return AnswerKeyDown(window.GetForm(), msg.wParam);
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
