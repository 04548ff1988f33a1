/*
 * Calls a function the way the 32-bit host does and measures how far the stack pointer moved
 * across the call. CallCheckingStack passes its vector's buffer and count to the assembly routine,
 * which pushes the values, calls the function, writes the movement through its last argument and
 * returns EAX.
 */
#include "StackCheckedCall.h"

// In assembly, because no compiled call can be trusted to keep the stack pointer as the callee left it.
extern "C" uint32_t CallWatchingStackPointer(const void* function, const uint32_t* arguments, uint32_t count,
                                             int32_t* stackMoved);

// StackMoved is ESP after the call less EBX; a callee that left two arguments gives -8, and one
// that removed them gives 0.
asm(R"(
    .text
    .globl _CallWatchingStackPointer
_CallWatchingStackPointer:
    pushl %ebp
    movl %esp, %ebp
    pushl %ebx
    pushl %esi
    pushl %edi
    movl 12(%ebp), %esi      # the arguments
    movl 16(%ebp), %ecx      # their count
    movl %esp, %ebx          # the stack pointer before the arguments; the callee keeps EBX
1:  testl %ecx, %ecx
    jz 2f
    decl %ecx
    pushl (%esi,%ecx,4)      # the last argument first
    jmp 1b
2:  call *8(%ebp)
    movl %esp, %ecx
    subl %ebx, %ecx
    movl 20(%ebp), %edx
    movl %ecx, (%edx)
    movl %ebx, %esp          # the caller's stack back, whatever the callee did
    popl %edi
    popl %esi
    popl %ebx
    popl %ebp
    ret
)");

namespace exports_test {

CheckedCall CallCheckingStack(const void* function, const std::vector<uint32_t>& arguments) {
    CheckedCall call;
    call.Result =
        CallWatchingStackPointer(function, arguments.data(), static_cast<uint32_t>(arguments.size()), &call.StackMoved);
    return call;
}

} // namespace exports_test
