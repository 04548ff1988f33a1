// The calling thread's last-error code, as the system keeps it: a library that answers "it did not work" sets it
// before it returns, and the caller reads it right after the call. Codes with bit 29 set are the library's own.
#pragma once

#include <cstdint>

namespace platform {

// Bit 29 marks a code as defined by an application or library rather than by the system.
constexpr std::uint32_t ApplicationErrorBit = 1u << 29;

void SetLastError(std::uint32_t code);
std::uint32_t GetLastError();

} // namespace platform
