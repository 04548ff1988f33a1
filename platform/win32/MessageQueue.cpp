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

// The system looks at a queue only from its oldest message of a kind on, so the key-downs in front of an Escape are
// taken out and posted back in their order behind it.
bool TakeEscapeKeyDown(WindowHandle window) {
    std::vector<MSG> before;
    MSG msg{};
    bool found = false;
    while (!found && PeekMessageA(&msg, win32::ToHwnd(window), WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE)) {
        found = msg.wParam == VK_ESCAPE;
        if (!found) {
            before.push_back(msg);
        }
    }
    for (const MSG& kept : before) {
        PostMessageA(kept.hwnd, kept.message, kept.wParam, kept.lParam);
    }
    return found;
}

bool PostKeyPress(WindowHandle window, std::uintptr_t key) {
    return PostWindowMessage(window, KeyDownMessage, key, 1);
}

} // namespace platform
