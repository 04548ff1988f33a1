// What the editor takes from the mouse, asked on the terminal instead: a point clicked, a region dragged, typed as
// sheet coordinates separated by commas.
#pragma once

#include "hostsim/host/InputQueue.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hostsim {

// Count sheet coordinates separated by commas. InputError naming Context when Text is not that.
std::vector<int32_t> ReadCoordinates(const std::string& text, size_t count, const std::string& context);

// Asks Question on the terminal until Count coordinates come (a line that is not that is answered with the reason and
// the question is asked again); an empty line or the end of the input is Escape: nullopt.
std::optional<std::vector<int32_t>> AskCoordinatesOnTerminal(const std::string& question, size_t count,
                                                             const std::string& context);

std::optional<SheetPoint> AskPointOnTerminal(const std::string& question, const std::string& context);
std::optional<SheetRegion> AskRegionOnTerminal(const std::string& question, const std::string& context);

} // namespace hostsim
