// Running a script in the simulated host: its processes go to the host's process table as a plug-in's do (acting
// on the schematic editor's current sheet), its dialogs to the current forms driver.
#pragma once

#include "hostsim/script/Ast.h"
#include "hostsim/script/Interpreter.h"

#include <filesystem>

namespace hostsim {
class Host;
}

namespace hostsim::script {

// Runs a parsed script once. ScriptError (file, line, column) when it stops with an error, a refused process
// included. A script run by a running script (Macro:RunMacro) counts against the limits of the first: its steps,
// depths and its own nesting.
void RunScript(Host& host, const Program& program, RunLimits limits = {});

// Reads the script in File and runs it.
void RunScriptFile(Host& host, const std::filesystem::path& file, RunLimits limits = {});

} // namespace hostsim::script
