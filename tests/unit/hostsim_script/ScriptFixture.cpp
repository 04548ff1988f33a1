/*
 * Reads a script under a file name chosen by its dialect and runs it against a recording host. It
 * installs a forms driver that plays the given actions, then binds the standard routines, the host
 * processes and the dialogs to one interpreter. Each process call becomes one log line. ErrorOf
 * repeats the same run and gives back the text of a ScriptError instead of the log.
 */
#include "ScriptFixture.h"

#include "hostsim/script/ScriptDialogs.h"
#include "hostsim/script/ScriptReader.h"
#include "hostsim/script/StandardRoutines.h"
#include "platform/forms/ScriptedDriver.h"

#include <memory>

namespace hostsim::script {

ProcessLog RunRecorded(std::string_view source, Dialect dialect, const std::string& actions, RunLimits limits) {
    // Every expected error in the tests begins with this file name, so the name decides which
    // prefix appears, "test.bas" or "test.trp".
    const Program program = ReadScript(source, dialect, dialect == Dialect::ClientBasic ? "test.bas" : "test.trp");
    // The scripted driver is in place only for this run and plays the actions text to any dialog
    // the script shows.
    platform::forms::ScopedDriver driver(std::make_unique<platform::forms::ScriptedDriver>(actions));
    ProcessLog log;
    // The first parameter follows the name after a space, and each later one after " | ". For
    // example, process P with N=4 and M=13 is logged as "P N=4 | M=13".
    HostBindings processes([&log](std::string_view name, const ParameterEntries& parameters) -> std::string {
        std::string line(name);
        for (size_t i = 0; i < parameters.size(); ++i)
            line += (i == 0 ? " " : " | ") + parameters[i].first + "=" + parameters[i].second;
        log.push_back(line);
        // Only this process gets an answer, the point (100, 200) together with Result=True; every
        // other process gets an empty answer.
        return name == "Sch:AskForXYLocation" ? "LocationX=100 | LocationY=200 | Result=True" : "";
    });
    ScriptDialogs dialogs;
    Interpreter interpreter(program, limits);
    DefineStandardRoutines(interpreter);
    processes.Bind(interpreter);
    dialogs.Bind(interpreter);
    interpreter.Run();
    return log;
}

// Only ScriptError is caught, so any other exception still reaches the test. A run that ends
// normally gives back an empty string, and its log is dropped.
std::string ErrorOf(std::string_view source, Dialect dialect, RunLimits limits, const std::string& actions) {
    try {
        RunRecorded(source, dialect, actions, limits);
    } catch (const ScriptError& error) {
        return error.what();
    }
    return {};
}

} // namespace hostsim::script
