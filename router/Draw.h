// The route drawing: turns the search's chain of edges (goal back to start) into the vertices of a new host wire,
// bridging as many pass points as one L-shaped leg can reach.
#pragma once

#include "router/Edge.h"
#include "router/New_SchAPITypes.h"
#include "router/New_SchClass.h"
#include "router/ObstacleTree.h"
#include "router/RouterErrors.h"

#include <array>
#include <cstdint>
#include <memory>

namespace wirewright {

// The leg P-Q of a route from Start to Goal would join another net: it passes a point where wires meet, a wire's
// vertex, a pin end or the hot spot of a power object, port or net label other than Start and Goal, or runs along a
// wire.
bool RouteLegJoinsNet(const TObstacleTree& Tree, TPoint P, TPoint Q, TPoint Start, TPoint Goal);

// Once three pass points are taken in one reach, further ones are refused while the line count exceeds this
// allowance of the avoidance level (1..10); level 1 never refuses.
bool TooManyCrossings(int32_t Level, int32_t Count);

class TDrawAlgorithm {
public:
    // Creates the new host wire (line width 1, no vertices). Edge is the search's final edge at AGoalEntry; it and
    // its parents are only read.
    TDrawAlgorithm(const TEdge* AEdge, TPoint AStart, TPoint AStartExit, TPoint AGoal, TPoint AGoalEntry,
                   int32_t AGridSize, const TObstacleTree& ATree, uint32_t AStartTick, int32_t ATimeOut,
                   int32_t AAvoidLevel);
    TDrawAlgorithm(const TDrawAlgorithm&) = delete;
    TDrawAlgorithm& operator=(const TDrawAlgorithm&) = delete;

    // Q (the goal) to P (the start) through the corner (P.X, Q.Y), without any obstacle test; the wire's handle.
    THostHandle DrawDirect(TPoint P, TPoint Q);
    // The searched route, goal first; the wire's handle, or 0 when drawing failed (also when the route would join
    // another net): then the host wire is released.
    THostHandle DrawRoute();

    bool HasFailed() const { return Failed; }
    // Why the drawing failed; reNone while it has not.
    TRouterError FailureReason() const { return Reason; }
    int32_t GetVertexCount() const { return VertexCount; }

private:
    // Walks the chain from the goal entry to the start exit, then adds the leg to the start.
    void DrawChain();
    // Forgets every vertex and segment drawn.
    void Restart();
    bool KeepDrawing(const TEdge* Current) const;
    // The drawing got no further from From (reDrawingStalled; reNotDrawn when kept apart) or ran past the time-out
    // (reTimedOut); reNone otherwise.
    TRouterError Stalled(TPoint From, TPoint To) const;
    bool TimedOut() const;
    // Marks the drawing failed; the first reason given stays.
    void Fail(TRouterError Why);
    // To := the pass point farthest along the chain from Current (or the start exit past its end) that one L from
    // From reaches, Shape its corner test's answer, Current the edge after it. Kept apart, pass points that cannot
    // be reached are passed over. Fails with reTimedOut past the time-out.
    void FindFarthest(TPoint From, const TEdge*& Current, TPoint& To, TSide& Shape);
    TSide CheckCorner(TPoint A, TPoint B, int32_t& Count) const;
    void ConnectToStartExit(TPoint P, TSide Dir);
    // A drawn leg passes through a point where wires of another net meet, or runs along a wire: drawn, the route
    // would join that net to its own.
    bool JoinsOtherNet() const;
    // RouteLegJoinsNet for this route.
    bool LegJoinsNet(TPoint P, TPoint Q) const;
    void AddSegment(TPoint P, TPoint Q);
    void AddCheckedSegment(TPoint P, TPoint Q);
    void Append(TPoint P);
    void Commit();

    TPoint Start;
    TPoint StartExit;
    TPoint GoalEntry;
    TPoint Goal;
    const TEdge* Edge;
    int32_t GridSize;
    const TObstacleTree& Tree;
    std::array<TPoint, WireVertexLimit> Vertices{};
    int32_t VertexCount = 0;
    TSchWire Wire;
    bool Failed = false;
    TRouterError Reason = reNone;
    uint32_t StartTick;
    int32_t TimeOut;
    int32_t AvoidLevel;
    std::unique_ptr<TObstacleTree> DrawnTree;
    bool KeepApart = false; // every L leg is also tested for joining another net
};

// The corner of the L from P to Q for the corner test's answer Shape; Dir, the last leg's direction, decides for
// sdBoth so that the path goes on its way first. Corner keeps its value for sdNone.
void CornerPoint(TPoint P, TPoint Q, TSide Dir, TSide Shape, TPoint& Corner);

} // namespace wirewright
