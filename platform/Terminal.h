// The terminal the program may have been started at.
#pragma once

namespace platform {

// True when standard input is a terminal a user types into (not a file, a pipe or the null device).
bool StandardInputIsTerminal();

} // namespace platform
