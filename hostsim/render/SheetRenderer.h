// A picture of a whole sheet: its frame and title block, every object, the selection, and routes to show.
#pragma once

#include <string>
#include <vector>

#include "hostsim/plexa/Document.h"

namespace hostsim {

// A connection the router could not route: where it was to run, and why not.
struct FailedConnection {
    Point start;
    Point goal;
    std::string reason;
};

struct RenderOptions {
    std::vector<Handle> routes;             // wires drawn emphasised on top (the routes a router made)
    int32_t maxPixels = 4000;               // the longer side of the picture at most
    std::vector<FailedConnection> failures; // drawn dashed from start to goal, the reason as their tooltip
};

TESSELLON_EXPORT std::string renderSheet(const Document& document, const RenderOptions& options = {});

} // namespace hostsim
