// The visual styles of the system's theme for this module's windows, whatever the program that loaded the module
// asked for: the module's own activation context (its manifest resource, ISOLATIONAWARE_MANIFEST_RESOURCE_ID) is
// active while the module makes its windows and registers its classes, so that the system's controls are those of
// the common controls of version 6.
#pragma once

#include <windows.h>

namespace platform::forms::win32 {

// Activates the module's context for the life of the scope; nothing when the module carries no manifest.
class VisualStylesActive {
public:
    VisualStylesActive();
    ~VisualStylesActive();
    VisualStylesActive(const VisualStylesActive&) = delete;
    VisualStylesActive& operator=(const VisualStylesActive&) = delete;

private:
    ULONG_PTR cookie_ = 0;
    bool active_ = false;
};

} // namespace platform::forms::win32
