/*
 * Returns the current process's identifier from the system.
 */
#include "platform/Process.h"

#include <windows.h>

namespace platform {

unsigned long CurrentProcessId() {
    return GetCurrentProcessId();
}

} // namespace platform
