// How a user answers a script that runs in the host (run-script, capture --run): its dialog gets the --set values
// and OK, or plays an answers file, or the terminal ("-"); its request for a location gets the --at point, or asks
// on the terminal.
#pragma once

#include "hostsim/host/Host.h"
#include "platform/forms/Driver.h"

#include <string>
#include <vector>

namespace hostsim {

struct ScriptAnswerOptions {
    std::vector<std::string> Sets; // NAME=VALUE: the dialog's edit box NAME gets VALUE
    std::string Answers;           // a dialog script, "-" for the terminal, empty for the --set values
    std::string At;                // X,Y, empty to ask on the terminal
};

class ScriptAnswers {
public:
    // Queues the --at point in Host (asks on the terminal when there is none and standard input is one) and makes
    // the host's dialogs play the answers. InputError for a malformed value, or neither --at nor a terminal.
    ScriptAnswers(Host& host, const ScriptAnswerOptions& options);

    // After the run: InputError when --set values were given but the script showed no dialog to take them.
    void checkUsed() const;

private:
    bool setsGiven_ = false;
    size_t flagActions_ = 0;
    platform::forms::ScopedDriver driver_;
};

} // namespace hostsim
