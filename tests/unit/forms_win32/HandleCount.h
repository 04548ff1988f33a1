// The process's GDI and USER objects and the thread's windows, counted to show that showing a dialog again and
// again leaves them where they were.
#pragma once

#include <windows.h>

#include <ostream>

namespace forms_win32_testing {

struct Handles {
    DWORD Gdi = 0;
    DWORD User = 0;
    int ThreadWindows = 0;
    friend bool operator==(const Handles&, const Handles&) = default;
};

void PrintTo(const Handles& h, std::ostream* os);

// The system's counts of the process's objects; where it keeps none (wine), the GDI handle table's live entries.
Handles CountHandles();

} // namespace forms_win32_testing
