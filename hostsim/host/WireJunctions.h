// Junctions the editor places by itself when the user finishes a wire: where an end of the new wire lands on the
// middle of another wire, the two are joined there. An end on another wire's end or on a pin needs none, as two
// wires (or a wire and a pin) meeting end to end are joined anyway.
#pragma once

#include <vector>

#include "hostsim/plexa/Document.h"

namespace hostsim {

// Adds a junction at each end of `wire` (a wire of `sheet`) that lies on another wire of the sheet other than at
// that wire's ends, unless a pin end or a junction is already there. Answers the junctions added.
std::vector<const SheetObject*> addJunctionsAtWireEnds(Document& sheet, const SheetObject& wire);

} // namespace hostsim
