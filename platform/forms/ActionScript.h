// A dialog script: the user's actions (Actions.h), one per line, read whole and handed out in order. The scripted
// driver plays them on the forms model; a driver that shows real windows can play them on its windows.
#pragma once

#include "platform/forms/Actions.h"

#include <deque>
#include <string>
#include <string_view>

namespace platform::forms {

// An action error located in the script: the text starts with the line number.
class ScriptError : public ActionError {
public:
    using ActionError::ActionError;
};

class ActionScript {
public:
    struct Step {
        Action Act;
        int Line = 0;
    };

    // Reads the whole script; ScriptError for the first line that cannot be read.
    explicit ActionScript(std::string_view script);
    // The script in the file at Path; ScriptError when it cannot be read.
    static ActionScript FromFile(const std::string& path);

    // The next action; ScriptError when the script has ended while Waiting (a dialog, described) waits for the user.
    Step Next(const std::string& waiting);
    // The actions not played yet.
    std::size_t Remaining() const { return steps_.size(); }

    // The error of Step, which could not be played: What, located at the step's line.
    static ScriptError ErrorAt(const Step& step, const std::string& what);

private:
    std::deque<Step> steps_;
};

} // namespace platform::forms
