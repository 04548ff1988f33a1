// Sheet coordinates as the command line takes them (in --region, --ref, --at, --connect).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "hostsim/cli/CommandErrors.h"

namespace hostsim {

// One sheet coordinate: a decimal number, blanks around it allowed. Throws InputError naming Context and the item
// when the item is no number (adding Expected, what the whole argument must look like) or lies outside the 32-bit
// sheet coordinates.
int32_t readSheetCoordinate(std::string_view item, const std::string& context, const std::string& expected);

} // namespace hostsim
