/*
 * Tells whether standard input is a terminal, using isatty.
 */
#include "platform/Terminal.h"

#include <unistd.h>

namespace platform {

bool StandardInputIsTerminal() {
    return isatty(STDIN_FILENO) != 0;
}

} // namespace platform
