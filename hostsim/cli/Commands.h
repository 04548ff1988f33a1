// Every subcommand of tessellon-sim: a file NameCommand.cpp that defines `void addNameCommand(CommandLine&)`, and
// one line in this list.
#pragma once

#include "hostsim/cli/CommandLine.h"

// One X(Name) per subcommand, seven in all; a macro passed as X is applied to each name in this
// order, so adding a subcommand takes one line here and a matching addNameCommand definition.
#define TESSELLON_SIM_COMMANDS(X)                                                                                      \
    X(Render)                                                                                                          \
    X(Inspect)                                                                                                         \
    X(Generate)                                                                                                        \
    X(Capture)                                                                                                         \
    X(Route)                                                                                                           \
    X(Options)                                                                                                         \
    X(RunScript)

namespace hostsim {
// Applied to Render, this yields `void addRenderCommand(CommandLine& commandLine);`; ## pastes the
// name between add and Command.
#define TESSELLON_SIM_DECLARE_COMMAND(Name) void add##Name##Command(CommandLine& commandLine);
// Expands into the seven declarations, one per name in the list above.
TESSELLON_SIM_COMMANDS(TESSELLON_SIM_DECLARE_COMMAND)
#undef TESSELLON_SIM_DECLARE_COMMAND
} // namespace hostsim
