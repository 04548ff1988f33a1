/*
 * Draws a searched route into a new host wire. DrawRoute runs DrawChain, which starts at the goal
 * and walks the edge chain through Parent links; on each step FindFarthest jumps to the farthest
 * pass point that one checked L-shaped leg can reach, and the chain ends by joining the start exit
 * and the start. Every leg goes both into Vertices and into DrawnTree, so later corner tests also
 * avoid the route's own segments. When the finished route joins another net, Restart clears both
 * and the chain is drawn again with KeepApart, which adds a net test to each corner check. Commit
 * writes the vertices to the host wire only when the drawing succeeds; on failure the wire is
 * destroyed.
 */
#include "router/Draw.h"

#include "platform/Clock.h"
#include "router/New_SchProcs.h"
#include "router/ObstacleGathering.h"
#include "router/SheetQueries.h"

#include <array>

namespace wirewright {

// True when any of three tests finds contact with another net: the tree's segment test, a wire
// vertex on P-Q, or a hot spot on it. Each test is given the route's own ends, Start and Goal.
bool RouteLegJoinsNet(const TObstacleTree& Tree, TPoint P, TPoint Q, TPoint Start, TPoint Goal) {
    return Tree.SegmentJoinsNet(P, Q, Start, Goal) || WireVertexOn(P, Q, Start, Goal) || HotSpotOn(P, Q, Start, Goal);
}

bool TooManyCrossings(int32_t Level, int32_t Count) {
    // Level 1 never cuts; levels 2..10 cut when Count exceeds their allowance.
    static constexpr std::array<int32_t, 9> Allowance{14, 12, 10, 9, 8, 6, 5, 3, 0};
    if (Level <= 1)
        return false;
    // Levels above 10 use the level 10 allowance. For example, level 5 gives index 3 and allowance
    // 9, so a Count of 10 cuts and 9 does not; level 10 allows 0, so any counted crossing cuts.
    const int32_t Index = (Level > 10 ? 10 : Level) - 2;
    return Count > Allowance[static_cast<std::size_t>(Index)];
}

void CornerPoint(TPoint P, TPoint Q, TSide Dir, TSide Shape, TPoint& Corner) {
    // sdLeft or sdRight puts the corner at (P.X, Q.Y), so the path leaves P vertically and then
    // runs horizontally to Q; sdBottom or sdTop puts it at (Q.X, P.Y), horizontal first. Example:
    // P (0,0), Q (30,20) and sdLeft give the corner (0,20).
    switch (Shape) {
    case sdLeft:
    case sdRight:
        Corner = {P.X, Q.Y};
        break;
    case sdBottom:
    case sdTop:
        Corner = {Q.X, P.Y};
        break;
    case sdBoth:
        // With both shapes free, a vertical last leg keeps going vertically and a horizontal one
        // horizontally; any other Dir leaves Corner as it was.
        if (Dir == sdBottom || Dir == sdTop)
            Corner = {P.X, Q.Y};
        else if (Dir == sdLeft || Dir == sdRight)
            Corner = {Q.X, P.Y};
        break;
    default:
        break;
    }
}

TDrawAlgorithm::TDrawAlgorithm(const TEdge* AEdge, TPoint AStart, TPoint AStartExit, TPoint AGoal, TPoint AGoalEntry,
                               int32_t AGridSize, const TObstacleTree& ATree, uint32_t AStartTick, int32_t ATimeOut,
                               int32_t AAvoidLevel)
    : Start(AStart), StartExit(AStartExit), GoalEntry(AGoalEntry), Goal(AGoal), Edge(AEdge), GridSize(AGridSize),
      Tree(ATree), Wire(SchAPI_CreateObjectEx(okWire)), StartTick(AStartTick), TimeOut(ATimeOut),
      AvoidLevel(AAvoidLevel), DrawnTree(std::make_unique<TObstacleTree>(AGridSize)) {
    // The wire is read first, then its width and vertex count are set and written back to the host
    // object.
    Wire.Query(qmRead);
    Wire.WireValue = 1; // line width
    Wire.VertexCount = 0;
    Wire.Query(qmWrite);
}

void TDrawAlgorithm::Append(TPoint P) {
    // A route that needs more vertices than a wire holds is not drawn at all.
    if (VertexCount >= WireVertexLimit) {
        Fail(reTooManyVertices);
        return;
    }
    Vertices[static_cast<std::size_t>(VertexCount++)] = P;
}

void TDrawAlgorithm::AddSegment(TPoint P, TPoint Q) {
    // A zero-length segment adds nothing. P is appended only when it is not already the last
    // vertex, so consecutive legs share their joint vertex; the segment also goes into DrawnTree
    // so that later corner tests avoid it.
    if (SamePoint(P, Q))
        return;
    if (VertexCount == 0 || !SamePoint(Vertices[static_cast<std::size_t>(VertexCount - 1)], P))
        Append(P);
    Append(Q);
    wirewright::AddSegment(*DrawnTree, P, Q);
}

void TDrawAlgorithm::AddCheckedSegment(TPoint P, TPoint Q) {
    // This is the leg from the start exit to the start, tested only against the route drawn so
    // far; when no L shape is free there, the drawing fails with reLastLegCrosses.
    if (DrawnTree->ClassifyCorner(P, Q) == sdNone)
        Fail(reLastLegCrosses);
    else
        AddSegment(P, Q);
}

namespace {

// The paths that two corner tests both leave free.
TSide Agreed(TSide S1, TSide S2) {
    // sdBoth from either test defers to the other's answer; sdNone from either, or two different
    // single shapes, give sdNone. Example: sdLeft with sdBoth gives sdLeft, but sdLeft with sdTop
    // gives sdNone.
    if (S1 == S2 || S2 == sdBoth)
        return S1;
    if (S1 == sdBoth)
        return S2;
    return sdNone;
}

} // namespace

TSide TDrawAlgorithm::CheckCorner(TPoint A, TPoint B, int32_t& Count) const {
    // The corner from A to B must be free both among the sheet's obstacles and along the route
    // drawn so far; Count goes to the sheet test, and FindFarthest reads it as the line count.
    const TSide S = Agreed(Tree.ClassifyCornerFull(A, B, Start, Goal, Count), DrawnTree->ClassifyCorner(A, B));
    if (!KeepApart)
        return S;
    // Kept apart, an L through corner K stays offered only when neither of its two legs joins
    // another net.
    return Agreed(S, ClassifyPaths(A, B, [&](TPoint K, int) { return !LegJoinsNet(A, K) && !LegJoinsNet(K, B); }));
}

bool TDrawAlgorithm::LegJoinsNet(TPoint P, TPoint Q) const {
    return RouteLegJoinsNet(Tree, P, Q, Start, Goal);
}

void TDrawAlgorithm::FindFarthest(TPoint From, const TEdge*& Current, TPoint& To, TSide& Shape) {
    // Hops counts the pass points taken in this reach; one Count is shared by every corner test of
    // the reach.
    int32_t Hops = 0;
    int32_t Count = 0;
    TPoint Best = From;
    const TEdge* Next = Current;
    for (; Next != nullptr; Next = Next->Parent) {
        if (TimedOut()) {
            Fail(reTimedOut);
            break;
        }
        const TSide S = CheckCorner(From, Next->Pass, Count);
        // Kept apart, the search may have put a pass point on another net's wire end on purpose: a later one may
        // still be reached round it.
        if (S == sdNone && KeepApart)
            continue;
        // The crossing allowance only applies once three pass points are taken (Hops above 2), so
        // a reach always takes the first pass points the corner tests allow.
        if (S == sdNone || (Hops > 2 && TooManyCrossings(AvoidLevel, Count)))
            break;
        Best = Next->Pass;
        Shape = S;
        // Current moves past each pass point taken, so the next reach resumes at the first edge
        // not yet bridged.
        Current = Next->Parent;
        ++Hops;
    }
    // The start exit is tried as a farther target in two cases: past the chain's end, or when kept
    // apart and the walk ran off the end without failing. It replaces Best only when an L reaches
    // it.
    if (Current == nullptr || (Next == nullptr && KeepApart && !Failed)) {
        const TSide S = CheckCorner(From, StartExit, Count);
        if (S != sdNone) {
            Best = StartExit;
            Shape = S;
            Current = nullptr;
        }
    }
    To = Best;
}

bool TDrawAlgorithm::KeepDrawing(const TEdge* Current) const {
    // Drawing stops at the chain's end, on failure, or once an end's exit point coincides with the
    // other end.
    return Current != nullptr && !Failed && !SamePoint(StartExit, Goal) && !SamePoint(GoalEntry, Start);
}

TRouterError TDrawAlgorithm::Stalled(TPoint From, TPoint To) const {
    // Kept apart, the drawing stalls where every leg on would join another net.
    if (SamePoint(From, To) && !SamePoint(StartExit, GoalEntry))
        return KeepApart ? reNotDrawn : reDrawingStalled;
    // A reach that made progress still fails once the time-out has passed.
    return TimedOut() ? reTimedOut : reNone;
}

bool TDrawAlgorithm::TimedOut() const {
    // Unsigned subtraction keeps the elapsed count right across a wrap of the tick counter, as
    // long as less than one full wrap has passed.
    return platform::GetTickCount() - StartTick > static_cast<uint32_t>(TimeOut);
}

void TDrawAlgorithm::Fail(TRouterError Why) {
    if (!Failed)
        Reason = Why;
    Failed = true;
}

void TDrawAlgorithm::ConnectToStartExit(TPoint P, TSide Dir) {
    // From the last pass point reached, the remaining gap to the start exit must close with one L;
    // otherwise the drawing fails with reNotDrawn. Dir lets an L free both ways continue the
    // current direction.
    if (SamePoint(P, StartExit))
        return;
    int32_t Count = 0;
    const TSide S = CheckCorner(P, StartExit, Count);
    if (S == sdNone) {
        Fail(reNotDrawn);
        return;
    }
    TPoint Corner = P;
    CornerPoint(P, StartExit, Dir, S, Corner);
    AddSegment(P, Corner);
    AddSegment(Corner, StartExit);
}

THostHandle TDrawAlgorithm::DrawRoute() {
    DrawChain();
    if (!Failed && JoinsOtherNet()) {
        // Once more with every leg kept off other nets: shorter reaches along the chain may still go round them.
        Restart();
        KeepApart = true;
        DrawChain();
        if (JoinsOtherNet())
            Fail(reNotDrawn);
    }
    // A route without at least one segment is refused as having too few vertices.
    if (!Failed && VertexCount < 2)
        Fail(reTooFewVertices);
    if (Failed) {
        // The wire made for this drawing would stay behind empty on the sheet.
        SchAPI_DestroyObject(Wire.GetHandle());
        return 0;
    }
    Commit();
    return Wire.GetHandle();
}

void TDrawAlgorithm::Restart() {
    VertexCount = 0;
    Failed = false;
    Reason = reNone;
    DrawnTree = std::make_unique<TObstacleTree>(GridSize);
}

void TDrawAlgorithm::DrawChain() {
    // The goal joins the final edge's pass point directly, without a corner test; Dir starts
    // opposite the final edge's side.
    AddSegment(Goal, Edge->Pass);
    TSide Dir = OppositeSide(Edge->Side);
    const TEdge* Current = Edge;
    bool First = true;
    TPoint To = Edge->Pass;
    TSide Shape = sdNone;
    while (KeepDrawing(Current)) {
        // The first reach starts at the final edge's pass point; each later one starts at the
        // point the previous reach got to.
        const TPoint From = First ? Current->Pass : To;
        First = false;
        FindFarthest(From, Current, To, Shape);
        TPoint Corner = From;
        CornerPoint(From, To, Dir, Shape, Corner);
        AddSegment(From, Corner);
        // Dir becomes the direction of the last non-empty leg, which CornerPoint uses for the next
        // sdBoth answer.
        if (!SamePoint(Corner, To)) {
            AddSegment(Corner, To);
            Dir = DirectionTo(Corner, To);
        } else if (!SamePoint(From, Corner))
            Dir = DirectionTo(From, Corner);
        // FindFarthest leaves Current null when it reached the start exit or ran off the chain;
        // any remaining gap to the start exit is closed here.
        if (Current == nullptr)
            ConnectToStartExit(To, Dir);
        if (const TRouterError Why = Stalled(From, To); Why != reNone)
            Fail(Why);
    }
    AddCheckedSegment(StartExit, Start);
}

bool TDrawAlgorithm::JoinsOtherNet() const {
    // Each consecutive vertex pair is one drawn leg; with fewer than two vertices there is none to
    // test.
    for (std::size_t i = 1; i < static_cast<std::size_t>(VertexCount); ++i)
        if (LegJoinsNet(Vertices[i - 1], Vertices[i]))
            return true;
    return false;
}

THostHandle TDrawAlgorithm::DrawDirect(TPoint P, TPoint Q) {
    // With the corner (P.X, Q.Y), the wire runs from Q horizontally to the corner, then vertically
    // to P.
    const TPoint Corner{P.X, Q.Y};
    AddSegment(Q, Corner);
    AddSegment(Corner, P);
    Commit();
    return Wire.GetHandle();
}

void TDrawAlgorithm::Commit() {
    // The whole vertex array and the count are written in one read-modify-write of the host wire.
    Wire.Query(qmRead);
    Wire.Vertices = Vertices;
    Wire.VertexCount = VertexCount;
    Wire.Query(qmWrite);
}

} // namespace wirewright
