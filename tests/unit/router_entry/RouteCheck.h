// Checks a routed wire against the sheet it was routed on, with the rectangles the schematic server reports.
#pragma once

#include "hostsim/plexa/Document.h"

#include <string>
#include <vector>

namespace e2e {

// Empty when Route is a sound route from Start to Goal on Sheet. Otherwise the faults, one per line:
// - fewer than two vertices, a first vertex other than Start or a last one other than Goal, an oblique segment;
// - a segment entering a part's body, its visible designator or a free text's rectangle, except that the first
//   segment may leave the rectangle holding Start and the last may enter the one holding Goal (a pin end);
// - a point where nets meet, other than Start and Goal, lying on the route: the end of a visible pin, a vertex of a
//   wire (its ends included), a junction, the location of a power object or a net label, or either end of a port;
// - a segment running along a wire.
// The wire that holds the route (the one whose vertices end with Route) counts only with its vertices before Start.
std::string CheckRoute(const hostsim::Document& sheet, const std::vector<hostsim::Point>& route, hostsim::Point start,
                       hostsim::Point goal);

} // namespace e2e
