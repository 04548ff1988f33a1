// The module (program or plug-in library) this code is linked into: its windows and classes belong to it.
#pragma once

#include <windows.h>

namespace platform::forms::win32 {

HINSTANCE ModuleInstance();

} // namespace platform::forms::win32
