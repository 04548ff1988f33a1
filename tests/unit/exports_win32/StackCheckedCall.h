// A call made as the 32-bit host makes it, with the stack pointer watched across it.
#pragma once

#include <cstdint>
#include <vector>

namespace exports_test {

struct CheckedCall {
    uint32_t Result = 0;    // what the function left in EAX
    int32_t StackMoved = 0; // the stack pointer after the call less the one before the arguments were pushed
};

// Pushes Arguments (32-bit values) from the last to the first, calls Function, and notes how far the stack pointer
// moved: 0 when the function removed exactly its arguments (stdcall), minus their bytes when it left them (cdecl).
// The caller's stack is restored whatever the function did.
CheckedCall CallCheckingStack(const void* function, const std::vector<uint32_t>& arguments);

} // namespace exports_test
