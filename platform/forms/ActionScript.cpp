/*
 * Splits the script into lines, parses each with ParseAction and queues every action with its
 * one-based line number; a line that fails to parse stops reading with a ScriptError that starts
 * with "line N: ". Drivers then take the steps in order through Next.
 */
#include "platform/forms/ActionScript.h"

#include "platform/Files.h"

namespace platform::forms {

namespace {

ScriptError AtLine(int line, const std::string& what) {
    return ScriptError("line " + std::to_string(line) + ": " + what);
}

} // namespace

ActionScript::ActionScript(std::string_view script) {
    int line = 0;
    std::size_t start = 0;
    while (start < script.size()) {
        // On a last line with no newline, find returns npos and min clamps it to the end; start =
        // end + 1 then passes the size and ends the loop.
        const std::size_t end = std::min(script.find('\n', start), script.size());
        ++line;
        try {
            if (auto action = ParseAction(script.substr(start, end - start)))
                steps_.push_back({std::move(*action), line});
        } catch (const ActionError& e) {
            throw AtLine(line, e.what());
        }
        start = end + 1;
    }
}

ActionScript ActionScript::FromFile(const std::string& path) {
    std::string text;
    if (!platform::ReadWholeFile(path, text))
        throw ScriptError("cannot read the dialog script " + path);
    try {
        return ActionScript(text);
    } catch (const ScriptError& e) {
        throw ScriptError(path + ": " + e.what());
    }
}

ActionScript::Step ActionScript::Next(const std::string& waiting) {
    if (steps_.empty())
        throw ScriptError("the dialog script ended while " + waiting + " was waiting for the user");
    Step step = std::move(steps_.front());
    steps_.pop_front();
    return step;
}

ScriptError ActionScript::ErrorAt(const Step& step, const std::string& what) {
    return AtLine(step.Line, what);
}

} // namespace platform::forms
