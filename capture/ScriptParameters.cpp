/*
 * Builds the parameter texts that ask the host to open a script as a text document or to run it,
 * and checks a script path before it goes into them. ScriptPathProblem tests for the separator,
 * then the length, then blanks at the ends, and returns a message for the first test that fails.
 */
#include "capture/ScriptParameters.h"

namespace snapscribe {

namespace {

constexpr char ParameterSeparator = '|';

// The host trims every character up to the blank from both ends of a value it reads.
bool IsTrimmedByHost(char c) {
    // The comparison is made on the unsigned value, so a byte above 127 is not taken for a blank
    // even where char is signed.
    return static_cast<unsigned char>(c) <= ' ';
}

} // namespace

std::string OpenScriptParameters(std::string_view scriptPath) {
    // For the path C:\m.bas this gives "FileName=C:\m.bas | Project=False | DocumentType=Text".
    return std::string(ScriptFileNameEntry).append(scriptPath).append(OpenAsTextEntries);
}

std::string RunScriptParameters(std::string_view scriptPath) {
    return std::string(ScriptFileNameEntry).append(scriptPath);
}

std::string ScriptPathProblem(std::string_view scriptPath) {
    const std::string path(scriptPath);
    if (scriptPath.find(ParameterSeparator) != std::string_view::npos)
        return "The macro file name " + path +
               " holds \"|\", which the host cannot take in a file name. Choose a name without \"|\".";
    // The limit comes from the longer, open-as-text parameter text, so a path that passes it also
    // fits the run text.
    if (scriptPath.size() > ScriptPathMaxLength)
        return "The macro file name " + path +
               " is too long: the host can open or run a macro whose full name has at most " +
               std::to_string(ScriptPathMaxLength) + " characters. Choose a shorter name.";
    // An empty path passes every test and comes back with an empty answer.
    if (!scriptPath.empty() && (IsTrimmedByHost(scriptPath.front()) || IsTrimmedByHost(scriptPath.back())))
        return "The macro file name \"" + path +
               "\" begins or ends with a blank, which the host would drop. Choose a name without blanks at its ends.";
    return {};
}

} // namespace snapscribe
