#include "HandleCount.h"

namespace forms_win32_testing {

namespace {

// Wine takes a GDI handle by its index in the process's handle table alone, which lets the table be counted.
constexpr unsigned GdiHandleIndexes = 0x10000;

BOOL CALLBACK CountWindow(HWND window, LPARAM count) {
    ++*reinterpret_cast<int*>(count);
    EnumChildWindows(window, CountWindow, count);
    return TRUE;
}

} // namespace

void PrintTo(const Handles& h, std::ostream* os) {
    *os << "GDI " << h.Gdi << ", USER " << h.User << ", windows of the thread " << h.ThreadWindows;
}

Handles CountHandles() {
    Handles counted;
    counted.Gdi = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    counted.User = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
    if (counted.Gdi == 0)
        for (unsigned index = 1; index < GdiHandleIndexes; ++index)
            counted.Gdi += GetObjectType(reinterpret_cast<HGDIOBJ>(static_cast<ULONG_PTR>(index))) != 0;
    EnumThreadWindows(GetCurrentThreadId(), CountWindow, reinterpret_cast<LPARAM>(&counted.ThreadWindows));
    return counted;
}

} // namespace forms_win32_testing
