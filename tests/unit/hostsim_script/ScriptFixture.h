// Runs a script text with the host's routines answered by a recorder: every RunProcess is kept with its parameters,
// and "Sch:AskForXYLocation" answers the point (100, 200).
#pragma once

#include "hostsim/script/HostBindings.h"
#include "hostsim/script/Interpreter.h"

#include <string>
#include <string_view>
#include <vector>

namespace hostsim::script {

// One process run, as "Sch:PlaceWire LineWidth=1 | Color=128".
using ProcessLog = std::vector<std::string>;

// Runs Source (file name "test.bas" or "test.trp") with the dialogs played from Actions (a dialog script).
ProcessLog RunRecorded(std::string_view source, Dialect dialect, const std::string& actions = "",
                       RunLimits limits = {});

// The text of the ScriptError that reading or running Source (its dialogs played from Actions) raises; empty when
// it runs through.
std::string ErrorOf(std::string_view source, Dialect dialect, RunLimits limits = {}, const std::string& actions = "");

} // namespace hostsim::script
