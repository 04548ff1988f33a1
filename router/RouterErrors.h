// Why a call of the router's exports did not do its work, recorded as the thread's last error (platform/LastError.h)
// just before the export returns, so that a host that wants to know can ask right after the call. A call that did
// its work leaves 0. The codes carry the application bit: they are the router's own.
#pragma once

#include "platform/LastError.h"

#include <cstdint>
#include <string_view>

namespace wirewright {

enum TRouterError : uint32_t {
    reNone = 0,
    reOptionsNotSaved = platform::ApplicationErrorBit | 1, // Router.ini could not be written
    reNoInstance,                                          // no router instance: execute without create
    reNoSheet,         // the router instance has no obstacle tree: there was no current sheet at creation
    reSameEnds,        // start and goal are one point
    reStartBlocked,    // the start lies inside an obstacle
    reGoalBlocked,     // the goal lies inside an obstacle
    reStartEnclosed,   // wires leave the start in all four directions
    reGoalEnclosed,    // wires leave the goal in all four directions
    reNoExit,          // a pin end cannot be left either way along its part without joining another net
    reNoRoute,         // the search ran out of free space before reaching the goal
    reTimedOut,        // the search or the drawing ran past the time-out
    reCancelled,       // the user pressed Escape
    reTooManyVertices, // the route needs more vertices than a wire holds
    reWireFull,        // the route does not fit into the wire being drawn
    reNotDrawn,        // the route found could not be drawn without joining another net
    reFault,           // an unexpected error inside the router
    reOutOfRange,      // an end lies beyond the coordinates the router works in (CoordinateLimit)
    reStartOffSheet,   // the start lies outside the sheet, where no window of the search reaches
    reGoalOffSheet,    // the goal lies outside the sheet
    reStartExitJoins,  // the way off the start's obstacle would join another net
    reGoalEntryJoins,  // the way off the goal's obstacle would join another net
    reDrawingStalled,  // the drawing got no further along the route found
    reLastLegCrosses,  // the last leg to the start would cross the route already drawn
    reTooFewVertices,  // the route drawn has fewer than two vertices
};

// The words for Code, for a user; empty for a code that is not the router's.
constexpr std::string_view RouterErrorText(uint32_t Code) {
    switch (Code) {
    case reOptionsNotSaved:
        return "the options could not be saved";
    case reNoInstance:
        return "no router instance";
    case reNoSheet:
        return "no sheet to route on";
    case reSameEnds:
        return "start and goal are the same point";
    case reStartBlocked:
        return "the start lies inside an obstacle";
    case reGoalBlocked:
        return "the goal lies inside an obstacle";
    case reStartEnclosed:
        return "wires leave the start on every side";
    case reGoalEnclosed:
        return "wires leave the goal on every side";
    case reNoExit:
        return "a pin cannot be left without joining another net";
    case reNoRoute:
        return "no free way from the start to the goal";
    case reTimedOut:
        return "timed out";
    case reCancelled:
        return "cancelled with Escape";
    case reTooManyVertices:
        return "the route needs more than 50 vertices";
    case reWireFull:
        return "the route does not fit into the wire being drawn (50 vertices)";
    case reNotDrawn:
        return "the route found could not be drawn without joining another net";
    case reFault:
        return "an unexpected error in the router";
    case reOutOfRange:
        return "an end lies outside the coordinates the router works in (-536870912 to 536870912)";
    case reStartOffSheet:
        return "the start lies off the sheet";
    case reGoalOffSheet:
        return "the goal lies off the sheet";
    case reStartExitJoins:
        return "the way off the start would join another net";
    case reGoalEntryJoins:
        return "the way off the goal would join another net";
    case reDrawingStalled:
        return "the drawing got no further along the route found";
    case reLastLegCrosses:
        return "the last leg to the start would cross the route drawn";
    case reTooFewVertices:
        return "the route drawn has fewer than two vertices";
    default:
        return {};
    }
}

} // namespace wirewright
