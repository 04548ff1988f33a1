/*
 * Provides the host's windows without a native window system. Each window is created through the
 * platform layer over a fixed 1920 by 1040 work area. Help requests that the platform collected
 * are handed back as descriptions.
 */
#include "hostsim/host/HostWindows.h"

#include "platform/Help.h"
#include "platform/Screen.h"

namespace hostsim {

namespace {

constexpr platform::Rect WorkArea{0, 0, 1920, 1040};

} // namespace

platform::WindowHandle CreateMainWindow(const char* className) {
    const platform::WindowHandle window = platform::CreateStandInWindow(WorkArea);
    platform::SetWindowClassName(window, className);
    platform::SetActiveWindow(window);
    return window;
}

// The parent is ignored, so the sheet window covers the same fixed area as the main window.
platform::WindowHandle CreateSheetWindow(platform::WindowHandle) {
    return platform::CreateStandInWindow(WorkArea);
}

void DestroyHostWindow(platform::WindowHandle window) {
    platform::DestroyStandInWindow(window);
}

std::vector<std::string> TakeHelpRequests() {
    std::vector<std::string> texts;
    for (const platform::HelpRequest& request : platform::HelpRequests())
        texts.push_back(platform::DescribeHelpRequest(request));
    // The list is cleared after it is read, so each request is answered once.
    platform::ClearHelpRequests();
    return texts;
}

} // namespace hostsim
