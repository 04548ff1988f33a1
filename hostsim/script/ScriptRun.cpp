#include "hostsim/script/ScriptRun.h"

#include "hostsim/host/Host.h"
#include "hostsim/script/HostBindings.h"
#include "hostsim/script/ScriptDialogs.h"
#include "hostsim/script/ScriptReader.h"
#include "hostsim/script/StandardRoutines.h"

namespace hostsim::script {

void RunScript(Host& host, const Program& program, RunLimits limits) {
    Interpreter interpreter(program, limits);
    DefineStandardRoutines(interpreter);
    HostBindings processes([&host](std::string_view name, const ParameterEntries& parameters) {
        return host.runScriptProcess(name, ParameterText(parameters));
    });
    processes.Bind(interpreter);
    ScriptDialogs dialogs;
    dialogs.Bind(interpreter);
    interpreter.Run();
}

void RunScriptFile(Host& host, const std::filesystem::path& file, RunLimits limits) {
    RunScript(host, ReadScriptFile(file), limits);
}

} // namespace hostsim::script
