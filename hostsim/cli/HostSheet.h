// The sheet a command that runs plug-ins works on: opened in the host as the schematic editor opens a file (by its
// full name, which the plug-ins see) and shown as the current document.
#pragma once

#include "hostsim/host/Host.h"

#include <string>

namespace hostsim {

// InputError naming File as the user gave it when it cannot be read; warns about the parts its library cannot draw.
Document& openSheetInHost(Host& host, const std::string& file);

} // namespace hostsim
