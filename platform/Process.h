// The running process.
#pragma once

namespace platform {

// The system's id of this process (unique among the processes running at the same time).
unsigned long CurrentProcessId();

} // namespace platform
