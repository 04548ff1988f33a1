/*
 * Finds the resolution a window shows at, and grows a client rectangle into a window rectangle for
 * a given resolution. It uses the per-DPI functions of user32 where the system has them and the
 * older system-wide calls otherwise.
 */
#include "platform/win32/forms/Win32Dpi.h"

namespace platform::forms::win32 {

namespace {

// Functions of the system's user library that older systems lack: looked up once, null where missing.
template <typename Function> Function UserFunction(const char* name) {
    const HMODULE user = GetModuleHandleA("user32.dll");
    // A missing module or a missing export both give null, which tells callers to fall back.
    return user ? reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(user, name))) : nullptr;
}

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
using AdjustWindowRectExForDpiFunction = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);

// Takes the screen's vertical pixels per logical inch, and ModelDpi when that reads as zero or
// less.
int ScreenDpi() {
    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : ModelDpi;
}

} // namespace

int WindowDpi(HWND window) {
    // The function-local static looks the function up once, on the first call; a null window or a
    // zero answer falls back to the screen.
    static const auto getDpiForWindow = UserFunction<GetDpiForWindowFunction>("GetDpiForWindow");
    if (getDpiForWindow && window)
        if (const UINT dpi = getDpiForWindow(window); dpi > 0)
            return int(dpi);
    return ScreenDpi();
}

void AdjustFrameForDpi(RECT& client, DWORD style, DWORD exStyle, int dpi) {
    static const auto adjustForDpi = UserFunction<AdjustWindowRectExForDpiFunction>("AdjustWindowRectExForDpi");
    // Falls back to the resolution-blind call when the per-DPI function is missing or reports
    // failure.
    if (!adjustForDpi || !adjustForDpi(&client, style, FALSE, exStyle, UINT(dpi)))
        AdjustWindowRectEx(&client, style, FALSE, exStyle);
}

} // namespace platform::forms::win32
