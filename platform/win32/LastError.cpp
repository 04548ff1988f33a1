/*
 * Passes the thread's last error code to and from the Windows calls.
 */
#include "platform/LastError.h"

#include <windows.h>

namespace platform {

void SetLastError(std::uint32_t code) {
    ::SetLastError(code);
}

std::uint32_t GetLastError() {
    return ::GetLastError();
}

} // namespace platform
