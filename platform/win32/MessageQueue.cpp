#include "platform/MessageQueue.h"
#include "platform/win32/Handles.h"

#include <vector>

namespace platform {

bool PostWindowMessage(WindowHandle window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
    return PostMessageA(win32::ToHwnd(window), message, wParam, lParam) != FALSE;
}

std::optional<WindowMessage> PeekWindowMessage(WindowHandle window, bool remove) {
    MSG msg{};
    if (!PeekMessageA(&msg, win32::ToHwnd(window), 0, 0, remove ? PM_REMOVE : PM_NOREMOVE)) {
        return std::nullopt;
    }
    return WindowMessage{win32::FromHwnd(msg.hwnd), msg.message, msg.wParam, msg.lParam};
}

namespace {

bool OldestKeyDown(HWND window, MSG& msg, UINT removal) {
    return PeekMessageA(&msg, window, WM_KEYDOWN, WM_KEYDOWN, removal) != FALSE;
}

} // namespace

// The system shows only the oldest message of a kind without removing it. An Escape at the front is taken alone;
// one behind other keys can only be reached by taking out every key message, which are then posted back in their
// order, so the user's typing reaches its window as typed.
bool TakeEscapeKeyDown(WindowHandle window) {
    const HWND hwnd = win32::ToHwnd(window);
    MSG msg{};
    if (!OldestKeyDown(hwnd, msg, PM_NOREMOVE))
        return false;
    if (msg.wParam == VK_ESCAPE)
        return OldestKeyDown(hwnd, msg, PM_REMOVE);
    std::vector<MSG> keys;
    bool found = false;
    while (PeekMessageA(&msg, hwnd, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
        if (!found && msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE)
            found = true;
        else
            keys.push_back(msg);
    }
    for (const MSG& kept : keys)
        PostMessageA(kept.hwnd, kept.message, kept.wParam, kept.lParam);
    return found;
}

bool PostKeyPress(WindowHandle window, std::uintptr_t key) {
    return PostWindowMessage(window, KeyDownMessage, key, 1);
}

} // namespace platform
