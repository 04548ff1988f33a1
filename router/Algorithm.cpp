/*
 * Finds a wire route between two points on a sheet, then hands it to TDrawAlgorithm to draw.
 * Execute runs the steps in order: it checks the endpoints, finds exit points off the pins, and
 * either connects facing pins directly or searches. The search grows rectangular obstacle-free
 * windows from the start exit. The edges on their sides become costed candidates in OpenEdges, and
 * the cheapest one is expanded until the goal entry is reached from a window. Edges are made in
 * the Edges pool and linked by Parent; ClosedEdges keeps expanded parents so their twins are
 * skipped. Any step that fails goes through Fail, which records the Reason and makes Execute
 * return 0.
 */
#include "router/Algorithm.h"

#include "platform/Clock.h"
#include "platform/MessageQueue.h"
#include "router/Draw.h"
#include "router/New_SchProcs.h"
#include "router/SheetQueries.h"

namespace wirewright {

namespace {

bool IsHorizontalSide(TSide Side) {
    return Side == sdBottom || Side == sdTop;
}

// The order in which edges are taken along a side: by X on horizontal sides, by descending Y on
// vertical ones.
int32_t KeyAlong(TSide Side) {
    return IsHorizontalSide(Side) ? AlongX : AlongDescendingY;
}

// Sets of every side but one: the one pointing back the way the search came.
constexpr TSides AllButLeft = AllSides & ~SideBit(sdLeft);
constexpr TSides AllButBottom = AllSides & ~SideBit(sdBottom);
constexpr TSides AllButRight = AllSides & ~SideBit(sdRight);
constexpr TSides AllButTop = AllSides & ~SideBit(sdTop);

// Start sides of the first window when the start exit lies on one side of the start: every side but the way back.
TSides SidesAwayFrom(TPoint Start, TPoint Exit) {
    // Later tests override earlier ones, so a vertical offset wins. Exit (10,5) from Start (0,0)
    // first gives AllButLeft, then AllButBottom. An exit equal to the start keeps AllSides.
    TSides Sides = AllSides;
    if (Exit.X > Start.X)
        Sides = AllButLeft;
    if (Exit.X < Start.X)
        Sides = AllButRight;
    if (Exit.Y > Start.Y)
        Sides = AllButBottom;
    if (Exit.Y < Start.Y)
        Sides = AllButTop;
    return Sides;
}

} // namespace

// The Y difference is tested first, and a larger Y is sdTop, so Y grows upward. For A (0,0) and B
// (5,-3) the result is sdBottom. Equal points give sdNone.
TSide MoveDirection(TPoint A, TPoint B) {
    if (B.Y < A.Y)
        return sdBottom;
    if (B.Y > A.Y)
        return sdTop;
    if (B.X < A.X)
        return sdLeft;
    if (B.X > A.X)
        return sdRight;
    return sdNone;
}

// An edge on the left side was reached moving left, so its right side leads back and is left out.
// sdTop and any other side fall to AllButBottom.
TSides ForwardSides(TSide Side) {
    switch (Side) {
    case sdLeft:
        return AllButRight;
    case sdBottom:
        return AllButTop;
    case sdRight:
        return AllButLeft;
    default:
        return AllButBottom;
    }
}

// Margin is one less than the clearance, and StartExit and GoalEntry begin at the ends until
// FindExitPoints moves them.
TRouteAlgorithm::TRouteAlgorithm(TPoint AStart, const TRouteOptions& Options, TObstacleTree& ATree, int32_t AGridSize,
                                 THostHandle Sheet, TPoint AGoal)
    : Tree(ATree), Start(AStart), StartExit(AStart), Goal(AGoal), GoalEntry(AGoal), GridSize(RoutingGrid(AGridSize)),
      StartTick(platform::GetTickCount()), TimeOut(Options.TimeOut()), SnapToGrid(SheetSnapsToGrid(Sheet)),
      AvoidLevel(Options.AvoidWiresPosition()), Margin(Options.Clearance() - 1) {
    SheetRect.SetToSheet();
}

THostHandle TRouteAlgorithm::Execute() {
    // A clearance of 1 gives a margin of 0, which is raised to 1.
    if (Margin == 0)
        Margin = 1;
    if (const TRouterError Problem = EndpointsProblem(); Problem != reNone)
        return Fail(Problem);
    if (WiresOnEverySide(Start))
        return Fail(reStartEnclosed);
    if (WiresOnEverySide(Goal))
        return Fail(reGoalEnclosed);
    MarkEndpoints();
    if (!FindExitPoints())
        return Fail(reNoExit);
    // Facing pins are joined by a direct draw with no window search. The exits are reset to the
    // pins themselves, and LastEdge stays null.
    const bool Facing = FacingPins();
    TEdge* LastEdge = nullptr;
    if (Facing) {
        StartExit = Start;
        GoalEntry = Goal;
    } else {
        if (const TRouterError Problem = ExitLegsProblem(); Problem != reNone)
            return Fail(Problem);
        FindStartWindow();
        Expand(nullptr, StartSides);
        LastEdge = Search();
    }
    // Set by Search on no route, time-out or cancel, even when it returned an edge.
    if (Failed)
        return 0;
    TEdge* FinalEdge = MakeFinalEdge(LastEdge);
    TDrawAlgorithm Drawing(FinalEdge, Start, StartExit, Goal, GoalEntry, GridSize, Tree, StartTick, TimeOut,
                           AvoidLevel);
    const THostHandle Route = Facing ? Drawing.DrawDirect(Start, Goal) : Drawing.DrawRoute();
    // A draw that yields no route takes its reason from the drawer.
    return Route != 0 ? Route : Fail(Drawing.FailureReason());
}

// Returns 0 so a caller can return it directly as the failed route.
THostHandle TRouteAlgorithm::Fail(TRouterError Why) {
    Failed = true;
    Reason = Why;
    return 0;
}

// The order of the tests decides which reason is reported: with both ends off the sheet it is
// reStartOffSheet. The blocked tests widen the margin by one.
TRouterError TRouteAlgorithm::EndpointsProblem() const {
    // Windows never leave the sheet: a search for an end beyond it could only run out of space.
    if (SheetRect.IsSet() && !SheetRect.ContainsPoint(Start))
        return reStartOffSheet;
    if (SheetRect.IsSet() && !SheetRect.ContainsPoint(Goal))
        return reGoalOffSheet;
    if (!Tree.IsEmpty() && Tree.PointBlocked(Start, Margin + 1))
        return reStartBlocked;
    if (!Tree.IsEmpty() && Tree.PointBlocked(Goal, Margin + 1))
        return reGoalBlocked;
    return SamePoint(Start, Goal) ? reSameEnds : reNone;
}

TRouterError TRouteAlgorithm::ExitLegsProblem() const {
    // Each exit leg is tested against other nets, with the route's two ends passed along.
    if (RouteLegJoinsNet(Tree, Start, StartExit, Start, Goal))
        return reStartExitJoins;
    if (RouteLegJoinsNet(Tree, GoalEntry, Goal, Start, Goal))
        return reGoalEntryJoins;
    return reNone;
}

bool TRouteAlgorithm::WiresOnEverySide(TPoint P) const {
    // Each probe is a one-unit segment from P, with P given as both allowed ends. P counts as
    // enclosed only when all four probes join a net, so a single wire passing straight through P
    // is not enough.
    for (const TPoint Step : {TPoint{-1, 0}, TPoint{0, -1}, TPoint{1, 0}, TPoint{0, 1}})
        if (!Tree.SegmentJoinsNet(P, {P.X + Step.X, P.Y + Step.Y}, P, P))
            return false;
    return true;
}

void TRouteAlgorithm::MarkEndpoints() {
    Tree.MarkAt(Start);
    Tree.MarkAt(Goal);
}

namespace {

// The point on the other side of P from Target, along both axes: sliding toward it goes the other way.
TPoint OppositeTarget(TPoint P, TPoint Target) {
    // A coordinate equal to the target's moves by +1. For P (0,0) and Target (10,5) the result is
    // (-1,-1).
    return {Target.X > P.X ? P.X - 1 : P.X + 1, Target.Y > P.Y ? P.Y - 1 : P.Y + 1};
}

} // namespace

bool TRouteAlgorithm::SlideIsFree(TPoint Pin, TPoint Exit) const {
    if (SamePoint(Pin, Exit))
        return true;
    // A real slide must end at the outermost pin end in its direction, and its leg must not join
    // another net.
    return IsOutermostPinEnd(Pin, MoveDirection(Pin, Exit)) && !Tree.SegmentJoinsNet(Pin, Exit, Start, Goal);
}

bool TRouteAlgorithm::SlideOffPin(TPoint Pin, TPoint Target, TPoint& Exit) const {
    Exit = Pin;
    // The slide toward the target is tried first, then the slide away from it. On failure, Exit
    // holds the second attempt.
    Tree.SlideAlongPart(Exit, Margin, Target);
    if (SlideIsFree(Pin, Exit))
        return true;
    Exit = Pin;
    Tree.SlideAlongPart(Exit, Margin, OppositeTarget(Pin, Target));
    return SlideIsFree(Pin, Exit);
}

bool TRouteAlgorithm::FindExitPoints() {
    StartExit = Start;
    // A pin shared by two pins, or one with a wire leaving it, is left by sliding along its part.
    // Only this case narrows StartSides to the sides away from the slide.
    if (TwoPinsAt(Start) || WireLeavesPinAt(Tree, Start, Margin)) {
        if (!SlideOffPin(Start, Goal, StartExit))
            return false;
        StartSides = SidesAwayFrom(Start, StartExit);
    } else {
        // Otherwise the exit steps off the obstacle, then keeps stepping a grid at a time while
        // the wire under it runs in the step direction. StepPoint ends the loop when the point no
        // longer moves.
        Tree.StepOffObstacle(StartExit, Margin, GridSize, SnapToGrid);
        const TSide D = MoveDirection(Start, StartExit);
        // An exit that reaches the goal has arrived: a step on across the goal's wire would leave the goal behind,
        // and the route could only come back over its own leg.
        if (D != sdNone)
            while (Tree.LineOrientationAt(StartExit) == D && !SamePoint(StartExit, Goal) && StepPoint(StartExit, D)) {
            }
        StartSides = AllSides;
    }

    GoalEntry = Goal;
    if (TwoPinsAt(Goal) || WireLeavesPinAt(Tree, Goal, Margin))
        return SlideOffPin(Goal, Start, GoalEntry);
    Tree.StepOffObstacle(GoalEntry, Margin, GridSize, SnapToGrid);
    const TSide D = MoveDirection(Goal, GoalEntry);
    // The goal side keeps stepping while the point is on any line, not only one in the step
    // direction, and stops on reaching the start.
    if (D != sdNone)
        while (Tree.IsOnLine(GoalEntry) && !SamePoint(GoalEntry, Start) && StepPoint(GoalEntry, D)) {
        }
    return true;
}

bool TRouteAlgorithm::FacingPins() const {
    if (SamePoint(Start, StartExit) || SamePoint(Goal, GoalEntry))
        return false;
    // The ends must line up on one axis, counting the exit points, and lie on two different parts.
    const bool Vertical = StartExit.X == Goal.X || GoalEntry.X == Start.X || Start.X == Goal.X;
    const bool Horizontal = StartExit.Y == Goal.Y || GoalEntry.Y == Start.Y || Start.Y == Goal.Y;
    if (!Vertical && !Horizontal)
        return false;
    TBoundingRect RectA;
    TBoundingRect RectB;
    if (!Tree.PartRectAt(Start, RectA) || !Tree.PartRectAt(Goal, RectB) || RectA.Equals(RectB))
        return false;
    if (Vertical) {
        // For example, RectA.Bottom 100 and RectB.Top 95 with a grid of 10 give a gap of 5, so the
        // pins count as facing. Equal coordinates along the tested axis return true unchecked.
        if (Start.Y > Goal.Y)
            return IsOutermostPinEnd(Start, sdBottom) && IsOutermostPinEnd(Goal, sdTop) &&
                   RectA.Bottom - RectB.Top < GridSize;
        if (Start.Y < Goal.Y)
            return IsOutermostPinEnd(Start, sdTop) && IsOutermostPinEnd(Goal, sdBottom) &&
                   RectB.Bottom - RectA.Top < GridSize;
        return true;
    }
    if (Start.X > Goal.X)
        return IsOutermostPinEnd(Start, sdLeft) && IsOutermostPinEnd(Goal, sdRight) &&
               RectA.Left - RectB.Right < GridSize;
    if (Start.X < Goal.X)
        return IsOutermostPinEnd(Start, sdRight) && IsOutermostPinEnd(Goal, sdLeft) &&
               RectB.Left - RectA.Right < GridSize;
    return true;
}

// Bounds the first window around StartExit by its nearest obstacles on each side, or by the sheet.
void TRouteAlgorithm::FindStartWindow() {
    if (Tree.IsEmpty()) {
        Window = SheetRect;
        return;
    }
    TBoundingRect Above, Below, RightRect, LeftRect;
    // The first pass only bounds the band searched by the second.
    TBoundingRect WinV = SheetRect;
    Tree.FindNeighboursAboveBelow(StartExit, WinV, Above, Below);
    TBoundingRect WinH = SheetRect;
    Tree.FindNeighboursLeftRight(StartExit, WinH, RightRect, LeftRect);

    // The vertical search is limited to the band between the left and right neighbours found
    // first. The above and below results of the first pass are cleared and not used.
    WinV = SheetRect;
    if (RightRect.IsSet())
        WinV.Right = RightRect.Left;
    if (LeftRect.IsSet())
        WinV.Left = LeftRect.Right;
    Above = Below = TBoundingRect();
    Tree.FindNeighboursAboveBelow(StartExit, WinV, Above, Below);

    WinH = SheetRect;
    if (Above.IsSet())
        WinH.Top = Above.Bottom;
    if (Below.IsSet())
        WinH.Bottom = Below.Top;
    RightRect = LeftRect = TBoundingRect();
    Tree.FindNeighboursLeftRight(StartExit, WinH, RightRect, LeftRect);

    // Any side with no neighbour reaches the sheet's border.
    Window.Top = Above.IsSet() ? Above.Bottom : SheetRect.Top;
    Window.Bottom = Below.IsSet() ? Below.Top : SheetRect.Bottom;
    Window.Right = RightRect.IsSet() ? RightRect.Left : SheetRect.Right;
    Window.Left = LeftRect.IsSet() ? LeftRect.Right : SheetRect.Left;
}

void TRouteAlgorithm::Expand(TEdge* Edge, TSides Sides) {
    // An edge whose twin has already been expanded adds nothing new.
    if (ClosedEdges.HasTwin(Edge))
        return;
    // Pending is shared by all four sides, but MergeFacingSides empties it each time.
    TEdgeList Pending;
    for (const TSide S : {sdLeft, sdBottom, sdRight, sdTop}) {
        if ((Sides & SideBit(S)) == 0)
            continue;
        TEdge SideEdge = S == sdLeft     ? Window.LeftEdge()
                         : S == sdBottom ? Window.BottomEdge()
                         : S == sdRight  ? Window.RightEdge()
                                         : Window.TopEdge();
        // A window side that matches the edge ends the whole expansion, skipping any sides not yet
        // taken.
        if (Window.MatchesEdge(SideEdge))
            return;
        if (!Tree.IsEmpty())
            Tree.CollectFacingSides(SideEdge, Pending, S, Edges);
        TEdgeList Sections;
        MergeFacingSides(Pending, S, Sections);
        TEdgeList Front;
        BuildFront(SideEdge, Edge, Sections, Front);
        AdoptParent(Front, Edge);
        CloseParents(Front);
        EvaluateFront(Front);
    }
}

// Splits overlapping facing sides into consecutive sections along the side. For E from 0 to 100
// and an overlapping E2 from 30 to 50, the sections are 0–30 (from E), 30–50 (E2) and 50–100 (from
// E). Zero-length overlaps are dropped.
void TRouteAlgorithm::MergeFacingSides(TEdgeList& Pending, TSide Side, TEdgeList& Sections) {
    const int32_t Key = KeyAlong(Side);
    const auto Section = [&](TPoint From, TPoint To, const TEdge& Like) {
        TEdge* Made = Edges.Make(From, To, Like.Side, Like.Parent);
        Made->Kind = Like.Kind;
        return Made;
    };
    while (TEdge* E = Pending.PopFirstAlong(Key)) {
        TPoint Q = E->A;
        while (Pending.HasOverlap(*E)) {
            TEdge* E2 = Pending.PopFirstAlong(Key);
            if (E2->IsPoint())
                continue;
            TEdge* Before = Section(Q, E2->A, *E);
            if (!Before->IsPoint())
                Sections.Add(Before);
            Sections.Add(E2);
            Q = E2->B;
        }
        Sections.Add(Section(Q, E->B, *E));
    }
    while (!Pending.IsEmpty()) // references that are none
        Pending.PopFirst();
}

bool TRouteAlgorithm::MakesNewEdge(const TEdge& E) const {
    const int32_t Length = E.Length();
    // With a grid of 10, an edge of 10 whose two ends both lie on lines is rejected, while one of
    // 11 is kept.
    return Length >= GridSize && !(Length == GridSize && Tree.IsOnLine(E.A) && Tree.IsOnLine(E.B));
}

void TRouteAlgorithm::BuildFront(TEdge& SideEdge, TEdge* Parent, TEdgeList& Sections, TEdgeList& Front) {
    // With nothing facing it, the whole window side becomes one free edge.
    if (Sections.IsEmpty()) {
        SideEdge.Parent = Parent;
        if (MakesNewEdge(SideEdge)) {
            SideEdge.Kind = ekFree;
            Front.Add(Edges.Add(SideEdge));
        }
        return;
    }
    const int32_t Key = KeyAlong(SideEdge.Side);
    TPoint P = SideEdge.A;
    // Walks the side in key order. Gaps before, between and after sections become free edges, and
    // line sections of at least one grid join the front. For a side from 0 to 100 with a section
    // at 20–40, the result is free 0–20, the section, then free 40–100.
    for (;;) {
        TEdge* Sec = Sections.PopFirstAlong(Key);
        TPoint Q = SideEdge.B;
        if (Sec != nullptr) {
            if (Sec->Kind == ekLine) {
                Sec->Side = SideEdge.Side;
                if (Sec->Length() >= GridSize)
                    Front.Add(Sec);
            }
            Q = Sec->A;
        }
        if (!SamePoint(P, Q)) {
            TEdge* Free = Edges.Make(P, Q, SideEdge.Side, Parent);
            Free->Kind = ekFree;
            if (MakesNewEdge(*Free))
                Front.Add(Free);
        }
        if (Sec == nullptr)
            return;
        P = Sec->B;
    }
}

// Each front edge gets its own copy of Edge as its parent. Every copy keeps Edge's own parent.
void TRouteAlgorithm::AdoptParent(TEdgeList& Front, const TEdge* Edge) {
    if (Edge == nullptr)
        return;
    for (TEdge* E : Front.Items()) {
        TEdge* Copy = Edges.Make(Edge->A, Edge->B, Edge->Side, Edge->Parent);
        Copy->Assign(*Edge);
        E->Parent = Copy;
    }
}

void TRouteAlgorithm::CloseParents(const TEdgeList& Front) {
    // The closed parents are what HasTwin checks, so Expand skips them later.
    for (TEdge* E : Front.Items())
        if (E->Parent != nullptr)
            ClosedEdges.Add(E->Parent);
}

void TRouteAlgorithm::EvaluateFront(TEdgeList& Front) {
    while (!Front.IsEmpty()) {
        TEdge* E = Front.PopFirst();
        // Edges on the sheet's own border are dropped, as no window can extend past the sheet.
        if (SheetRect.EdgeOnOwnSide(*E))
            continue;
        // The order matters: the pass is placed from the entry and corridor, then costed. Blocked
        // edges never reach OpenEdges.
        E->SetEntry(StartExit, Tree);
        E->SetCorridor(Window);
        E->PlacePass(Start, Goal, GoalEntry, GridSize, Tree, SnapToGrid);
        E->Evaluate(Start, Goal, GoalEntry, AvoidLevel, Tree);
        E->SetSlideSide(StartExit, GoalEntry);
        if (E->Cost != BlockedCost)
            OpenEdges.Add(E);
    }
}

TEdge* TRouteAlgorithm::Search() {
    TEdge* Edge = nullptr;
    int32_t Counter = 0;
    // The goal test runs before any pop, with no edge, so a start window that already holds the
    // goal needs no search.
    while (!GoalReached(Edge)) {
        Edge = OpenEdges.PopCheapest();
        if (Edge == nullptr) {
            Fail(reNoRoute);
            return nullptr;
        }
        if (TimedOut()) {
            Fail(reTimedOut);
            return Edge;
        }
        // Escape is polled once per EscapePollPasses passes: Counter first reaches that value
        // after EscapePollPasses + 1 passes, then restarts at 1.
        if (Counter == EscapePollPasses && EscapePressed()) {
            Fail(reCancelled);
            return Edge;
        }
        if (Edge->AtLineEnd)
            ReviseLineEndEdge(Edge);
        else {
            FindEdgeWindow(*Edge);
            Expand(Edge, ForwardSides(Edge->Side));
        }
        Counter = Counter == EscapePollPasses ? 1 : Counter + 1;
    }
    return Edge;
}

bool TRouteAlgorithm::GoalReached(const TEdge* Edge) const {
    // When the window does not hold GoalEntry, the goal counts as reached only if the start exit
    // is already at the goal.
    const bool Reached = SamePoint(StartExit, Goal);
    if (!Window.ContainsPoint(GoalEntry))
        return Reached;
    const TPoint From = Edge != nullptr ? Edge->Pass : StartExit;
    if (Tree.ClassifyCornerByLines(From, GoalEntry, StartExit, GoalEntry) != sdNone)
        return true;
    return Reached;
}

// The new window is a strip that runs from the edge away from its window up to the nearest
// obstacle on that side, within the sheet.
void TRouteAlgorithm::FindEdgeWindow(const TEdge& Edge) {
    const TBoundingRect& Bound = SheetRect;
    TBoundingRect Strip, Above, Below, RightRect, LeftRect;
    switch (Edge.Side) {
    case sdTop:
        Strip.SpanAbove(Edge, Bound);
        Tree.FindNeighboursAboveBelow(Edge.A, Strip, Above, Below);
        Window.SpanAboveUntil(Above, Edge, Bound);
        break;
    case sdBottom:
        Strip.SpanBelow(Edge, Bound);
        Tree.FindNeighboursAboveBelow(Edge.A, Strip, Above, Below);
        Window.SpanBelowUntil(Below, Edge, Bound);
        break;
    case sdRight:
        Strip.SpanRight(Edge, Bound);
        Tree.FindNeighboursLeftRight(Edge.A, Strip, RightRect, LeftRect);
        Window.SpanRightUntil(RightRect, Edge, Bound);
        break;
    default:
        Strip.SpanLeft(Edge, Bound);
        Tree.FindNeighboursLeftRight(Edge.A, Strip, RightRect, LeftRect);
        Window.SpanLeftUntil(LeftRect, Edge, Bound);
        break;
    }
}

void TRouteAlgorithm::ReviseLineEndEdge(TEdge*& Edge) {
    // Climbs back through parents whose pass touches a line from an entry on a line, taking each
    // one out of ClosedEdges so it can be expanded again. Edge is updated for the caller.
    while (Edge->PassTouchesLine && Edge->EntryOnLine && Edge->Parent != nullptr) {
        Edge = Edge->Parent;
        ClosedEdges.Remove(Edge);
    }
    // The lists index an edge as it was added: it must be out of them while its pass point moves.
    OpenEdges.Remove(Edge);
    Edge->SlidePass(StartExit, GoalEntry, Tree, GridSize);
    Edge->Evaluate(Start, Goal, GoalEntry, AvoidLevel, Tree);
    // A blocked slide is reversed and tried once more. An edge still blocked is dropped from the
    // search.
    if (Edge->Cost == BlockedCost) {
        Edge->ReverseSlide();
        Edge->SlidePass(StartExit, GoalEntry, Tree, GridSize);
        Edge->Evaluate(Start, Goal, GoalEntry, AvoidLevel, Tree);
    }
    if (Edge->Cost != BlockedCost)
        OpenEdges.Add(Edge);
}

TEdge* TRouteAlgorithm::MakeFinalEdge(TEdge* LastEdge) {
    TEdge* Final = nullptr;
    if (LastEdge != nullptr) {
        // A zero-length edge at GoalEntry. It takes its side from the window border holding the
        // goal, or else from the last edge. With no last edge (facing pins), it takes sdLeft and
        // starts from StartExit.
        const TSide Side = Window.PointOnBorder(GoalEntry) ? Window.BorderSideOf(GoalEntry) : LastEdge->Side;
        Final = Edges.Make(GoalEntry, GoalEntry, Side, LastEdge);
        Final->Entry = LastEdge->Pass;
    } else {
        Final = Edges.Make(GoalEntry, GoalEntry, sdLeft, nullptr);
        Final->Entry = StartExit;
    }
    Final->Pass = GoalEntry;
    Final->PathShape = Tree.ClassifyCornerByLines(Final->Entry, GoalEntry, StartExit, GoalEntry);
    return Final;
}

bool TRouteAlgorithm::TimedOut() const {
    // The tick difference is unsigned, so it stays correct when the tick counter wraps.
    return platform::GetTickCount() - StartTick > static_cast<uint32_t>(TimeOut);
}

// Only an Escape press is taken off the editor's queue; every other message stays there for the editor.
bool TRouteAlgorithm::EscapePressed() const {
    return platform::TakeEscapeKeyDown(SchAPI_GetCurrentEditorWindowHandle());
}

bool TRouteAlgorithm::StepPoint(TPoint& P, TSide Side) const {
    const TPoint Before = P;
    switch (Side) {
    case sdLeft:
        OffsetPoint(P, -GridSize, 0);
        break;
    case sdBottom:
        OffsetPoint(P, 0, -GridSize);
        break;
    case sdRight:
        OffsetPoint(P, GridSize, 0);
        break;
    case sdTop:
        OffsetPoint(P, 0, GridSize);
        break;
    default:
        break;
    }
    // False when P did not move, as with sdNone. This is what ends the exit-stepping loops.
    return !SamePoint(P, Before);
}

} // namespace wirewright
