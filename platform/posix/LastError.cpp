#include "platform/LastError.h"
#include "platform/posix/SystemState.h"

namespace platform {

// One thread runs the host and its plug-ins: the code is kept once in the shared system.
void SetLastError(std::uint32_t code) {
    posix::System().LastError = code;
}

std::uint32_t GetLastError() {
    return posix::System().LastError;
}

} // namespace platform
