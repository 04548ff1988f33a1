/*
 * Finds, once per process, the module that holds ModuleInstance's own code, by its address,
 * without adding to the module's reference count.
 */
#include "platform/win32/forms/Win32Module.h"

namespace platform::forms::win32 {

HINSTANCE ModuleInstance() {
    static const HINSTANCE module = [] {
        HMODULE found = nullptr;
        GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                           reinterpret_cast<LPCSTR>(&ModuleInstance), &found);
        return found;
    }();
    return module;
}

} // namespace platform::forms::win32
