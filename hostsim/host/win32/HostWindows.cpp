/*
 * Creates real Win32 windows for the host. The main window is a shown and activated top-level
 * window. The sheet window is a visible child that fills the main window's client area. Both use
 * plain window classes registered on first use, and HWNDs are converted to and from platform
 * handles at the boundary.
 */
#include "hostsim/host/HostWindows.h"

#include "platform/win32/Handles.h"

namespace hostsim {

namespace {

constexpr const char* SheetWindowClassName = "Tessellon Sheet View";
constexpr int WorkAreaWidth = 1920;
constexpr int WorkAreaHeight = 1040;

// Registers ClassName once: a plain window that draws nothing of its own.
void RegisterPlainClass(const char* className) {
    WNDCLASSA windowClass{};
    // GetClassInfoA succeeds once the class exists in this module, so later calls return before
    // trying to register the same name again.
    if (GetClassInfoA(GetModuleHandleA(nullptr), className, &windowClass))
        return;
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    // Win32 expects a system colour index plus one in place of a brush handle here.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = className;
    RegisterClassA(&windowClass);
}

} // namespace

platform::WindowHandle CreateMainWindow(const char* className) {
    RegisterPlainClass(className);
    // The window is created at the origin with the same fixed work-area size the other builds use.
    const HWND window = CreateWindowExA(0, className, "Tessellon", WS_OVERLAPPEDWINDOW, 0, 0, WorkAreaWidth,
                                        WorkAreaHeight, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ShowWindow(window, SW_SHOW);
    SetActiveWindow(window);
    return platform::win32::FromHwnd(window);
}

platform::WindowHandle CreateSheetWindow(platform::WindowHandle mainWindow) {
    RegisterPlainClass(SheetWindowClassName);
    RECT client{};
    // The sheet window takes the main window's client size only at creation. Nothing here follows
    // later resizes.
    GetClientRect(platform::win32::ToHwnd(mainWindow), &client);
    const HWND window =
        CreateWindowExA(0, SheetWindowClassName, "", WS_CHILD | WS_VISIBLE, 0, 0, client.right, client.bottom,
                        platform::win32::ToHwnd(mainWindow), nullptr, GetModuleHandleA(nullptr), nullptr);
    return platform::win32::FromHwnd(window);
}

void DestroyHostWindow(platform::WindowHandle window) {
    DestroyWindow(platform::win32::ToHwnd(window));
}

// F1 in a dialog went to the system's help: nothing for the host to note.
std::vector<std::string> TakeHelpRequests() {
    // Always an empty list on this platform.
    return {};
}

} // namespace hostsim
