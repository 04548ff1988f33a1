// What a job of tessellon-sim answers: its exit status, and the two kinds of error that end it.
#pragma once

#include <stdexcept>

namespace hostsim {

constexpr int ExitDone = 0;
constexpr int ExitFailed = 1;
constexpr int ExitBadInput = 2;

// Bad usage or an input the job cannot take (exit 2).
struct InputError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The job was understood but could not be done (exit 1).
struct JobError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace hostsim
