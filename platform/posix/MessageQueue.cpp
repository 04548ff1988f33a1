/*
 * Keeps one message queue in the shared system state, with every window's messages in posting
 * order. Peeking and taking search it from the front for the first match. Window 0 means any
 * window when reading, and a message for no window when posting.
 */
#include "platform/MessageQueue.h"
#include "platform/posix/SystemState.h"

#include <algorithm>

namespace platform {

bool PostWindowMessage(WindowHandle window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
    auto& system = posix::System();
    // A nonzero handle must be in Windows, while handle 0 is always accepted.
    if (window != 0 && system.Windows.count(window) == 0) {
        return false; // like the system: no queue for a window that does not exist
    }
    system.Messages.push_back({window, message, wParam, lParam});
    return true;
}

std::optional<WindowMessage> PeekWindowMessage(WindowHandle window, bool remove) {
    auto& queue = posix::System().Messages;
    const auto found = std::find_if(queue.begin(), queue.end(),
                                    [window](const WindowMessage& m) { return window == 0 || m.Window == window; });
    if (found == queue.end()) {
        return std::nullopt;
    }
    // The message is copied before the erase, because the erase makes found invalid.
    const WindowMessage message = *found;
    if (remove) {
        queue.erase(found);
    }
    return message;
}

bool TakeEscapeKeyDown(WindowHandle window) {
    auto& queue = posix::System().Messages;
    const auto found = std::find_if(queue.begin(), queue.end(), [window](const WindowMessage& m) {
        return (window == 0 || m.Window == window) && IsEscapeKeyDown(m);
    });
    if (found == queue.end()) {
        return false;
    }
    // Only the first matching Escape key-down is removed, and all messages before and after it
    // keep their places.
    queue.erase(found);
    return true;
}

bool PostKeyPress(WindowHandle window, std::uintptr_t key) {
    return PostWindowMessage(window, KeyDownMessage, key, 1);
}

void ClearMessageQueues() {
    posix::System().Messages.clear();
}

} // namespace platform
