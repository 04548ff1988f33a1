// What the user should know about a sheet that loaded: parts its library cannot draw, which would otherwise appear
// silently without body or pins.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "hostsim/plexa/Document.h"

namespace hostsim {

// One warning per library reference that the sheet's library does not hold (or every reference, when the sheet names
// no library), naming File as the user gave it, the reference and the parts (by designator) that use it.
std::vector<std::string> undrawablePartWarnings(const Document& sheet, const std::filesystem::path& file);

} // namespace hostsim
