#include "platform/Terminal.h"

#include <windows.h>

namespace platform {

// Only a console has a console mode: the null device, also a character device, has none.
bool StandardInputIsTerminal() {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != FALSE;
}

} // namespace platform
