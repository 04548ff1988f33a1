// The route search: a best-first search over free rectangles (windows) swept between the obstacles of the router
// instance's tree, from the start toward the goal, whose chain of edges the drawing turns into a new host wire.
#pragma once

#include "router/EdgeList.h"
#include "router/New_SchAPITypes.h"
#include "router/ObstacleTree.h"
#include "router/Options.h"
#include "router/Rectangle.h"
#include "router/RouterErrors.h"

#include <cstdint>

namespace wirewright {

// Passes between two looks at the editor's queue for Escape.
constexpr int32_t EscapePollPasses = 500;

// The grid the search steps by for a sheet's grid: at least 1, since a pass point stepped by 0 never moves and one
// stepped by less than 0 moves away without bound.
constexpr int32_t RoutingGrid(int32_t SheetGrid) {
    return SheetGrid < 1 ? 1 : SheetGrid;
}

// One routing request: created, executed once, destroyed. Marks set on the tree's end points stay there.
class TRouteAlgorithm {
public:
    // Sheet is the document whose snap option applies; the sheet's rectangle is the current document's. The time-out
    // runs from here.
    // A grid below 1 is taken as 1 (RoutingGrid).
    TRouteAlgorithm(TPoint AStart, const TRouteOptions& Options, TObstacleTree& ATree, int32_t AGridSize,
                    THostHandle Sheet, TPoint AGoal);
    TRouteAlgorithm(const TRouteAlgorithm&) = delete;
    TRouteAlgorithm& operator=(const TRouteAlgorithm&) = delete;

    // The handle of a new host wire holding the route, goal first; 0 when no route was found or drawn (a wire made
    // for a failed drawing is released again).
    THostHandle Execute();
    bool HasFailed() const { return Failed; }
    // Why no route was found or drawn; reNone while none failed.
    TRouterError FailureReason() const { return Reason; }

private:
    // Marks the search failed for Why; answers 0, the handle of no wire.
    THostHandle Fail(TRouterError Why);
    // reStartOffSheet or reGoalOffSheet for an end where no window of the search reaches; then reStartBlocked,
    // reGoalBlocked or reSameEnds when the end points cannot be routed; reNone when they can.
    TRouterError EndpointsProblem() const;
    // reStartExitJoins or reGoalEntryJoins when the leg from an end to its exit point joins another net: every
    // drawing holds that leg, so the drawing could only refuse the route; reNone otherwise.
    TRouterError ExitLegsProblem() const;
    // A wire leaves P in each of the four directions: a route could reach P only along one of them.
    bool WiresOnEverySide(TPoint P) const;
    void MarkEndpoints();
    // StartExit and GoalEntry: each end point moved off its obstacle, or slid along its part when a wire already
    // leaves its pin. False when a pin can be left neither way without joining another net.
    bool FindExitPoints();
    // Exit := Pin slid along its part toward Target, or the other way when that leg is not free; false when neither
    // is.
    bool SlideOffPin(TPoint Pin, TPoint Target, TPoint& Exit) const;
    // The leg from Pin to Exit along the part passes no other pin's end and joins no wire.
    bool SlideIsFree(TPoint Pin, TPoint Exit) const;
    bool FacingPins() const;
    void FindStartWindow();
    void Expand(TEdge* Edge, TSides Sides);
    void MergeFacingSides(TEdgeList& Pending, TSide Side, TEdgeList& Sections);
    void BuildFront(TEdge& SideEdge, TEdge* Parent, TEdgeList& Sections, TEdgeList& Front);
    void AdoptParent(TEdgeList& Front, const TEdge* Edge);
    void CloseParents(const TEdgeList& Front);
    void EvaluateFront(TEdgeList& Front);
    TEdge* Search();
    bool GoalReached(const TEdge* Edge) const;
    void FindEdgeWindow(const TEdge& Edge);
    void ReviseLineEndEdge(TEdge*& Edge);
    TEdge* MakeFinalEdge(TEdge* LastEdge);
    bool TimedOut() const;
    bool EscapePressed() const;
    // P moved one grid step toward Side, cut to the coordinate limit; false when it stayed where it was.
    bool StepPoint(TPoint& P, TSide Side) const;
    bool MakesNewEdge(const TEdge& E) const;

    TBoundingRect Window;
    TObstacleTree& Tree;
    TEdgePool Edges; // every edge of this search
    TEdgeList OpenEdges;
    TEdgeList ClosedEdges;
    TPoint Start;
    TPoint StartExit;
    TPoint Goal;
    TPoint GoalEntry;
    TBoundingRect SheetRect;
    int32_t GridSize;
    TSides StartSides = AllSides;
    bool Failed = false;
    TRouterError Reason = reNone;
    uint32_t StartTick;
    int32_t TimeOut;
    bool SnapToGrid;
    int32_t AvoidLevel;
    int32_t Margin;
};

// sdBottom, sdTop, sdLeft or sdRight for the way from A to B, the vertical move winning; sdNone when they are equal.
TSide MoveDirection(TPoint A, TPoint B);
// Every side except the one pointing back against Side.
TSides ForwardSides(TSide Side);

} // namespace wirewright
