/*
 * Tests single TEdge operations directly, without running a search. Each test builds edges by
 * hand, sets the fields the method reads (Kind, ParentKind, Corridor, Entry, Pass, slide state),
 * calls one method, and compares the fields it writes. A grid of 10 is used throughout. The
 * methods covered are PlacePass with its clamping and nudging, SnapPass onto the grid, stepping a
 * pass point off a wire, SetEntry from a parent or from the start exit, Evaluate's cost, and the
 * SlidePass and ReverseSlide walk. The last test covers Distance at its truncation and overflow
 * limits.
 */
#include "router/Edge.h"
#include "router/ObstacleTree.h"

#include <gtest/gtest.h>

namespace wirewright {
namespace {

// The helper edges have no parent; callers set the rest of the state.
TEdge Horizontal(int32_t Y, int32_t X1, int32_t X2, TSide Side = sdTop) {
    return TEdge({X1, Y}, {X2, Y}, Side, nullptr);
}

TEdge Vertical(int32_t X, int32_t Y1, int32_t Y2, TSide Side = sdRight) {
    return TEdge({X, Y1}, {X, Y2}, Side, nullptr);
}

TEST(EdgePass, PlacePassAimsAtTheGoalEntryOrBelowTheMidpoint) {
    // Shallow corridors keep the pass point where it was placed unless it sits at an edge end.
    struct TCase {
        const char* Name;
        TEdge E;
        TBoundingRect Corridor;
        TPoint Entry, Goal, Expected;
    };
    // Worked cases: the line from (0, 0) to (10, 200) meets y = 100 at x = 5. The goal (40, 50)
    // lies on the entry's side, so the midpoint x = 20 is used. The line to (100, 40) meets x = 50
    // at y = 20. The line to (1000, 200) meets y = 100 at x = 500, which is past B = 100.
    const TCase Cases[] = {
        {"line through entry and goal",
         Horizontal(100, -1000, 1000),
         {-1000, 99, 1000, 100},
         {0, 0},
         {10, 200},
         {5, 100}},
        {"same side: midpoint", Horizontal(100, -1000, 1000), {-1000, 99, 1000, 100}, {0, 0}, {40, 50}, {20, 100}},
        {"vertical edge", Vertical(50, 1000, -1000), {49, -1000, 50, 1000}, {0, 0}, {100, 40}, {50, 20}},
        {"vertical, straight across", Vertical(50, 1000, -1000), {49, -1000, 50, 1000}, {0, 7}, {100, 7}, {50, 7}},
        // Beyond B it is clamped to B, then nudged one step (3 without snap) off the edge's end.
        {"clamped and nudged", Horizontal(100, 0, 100), {0, 99, 100, 100}, {0, 0}, {1000, 200}, {97, 100}},
    };
    const TObstacleTree Tree(10);
    for (const TCase& C : Cases) {
        TEdge E = C.E;
        E.Kind = ekFree;
        E.ParentKind = ekFree;
        E.Corridor = C.Corridor;
        E.Entry = C.Entry;
        // The last argument is false, so no grid snap happens; that is why the nudge off the end
        // is 3 rather than a grid step.
        E.PlacePass({0, 0}, C.Goal, C.Goal, 10, Tree, false);
        EXPECT_EQ(E.Pass.X, C.Expected.X) << C.Name;
        EXPECT_EQ(E.Pass.Y, C.Expected.Y) << C.Name;
        // Placement also records SavedPass, which the slide tests later return to.
        EXPECT_TRUE(SamePoint(E.SavedPass, E.Pass)) << C.Name;
        EXPECT_FALSE(E.AtLineEnd) << C.Name;
    }
}

// The line from the entry toward the goal entry, steep or flat enough, meets the edge's line beyond 32 bits: the pass
// point goes to the edge's end on that side (then a step off it), up and down, left and right.
TEST(EdgePass, PassAimedFarBeyondTheEdgeGoesToItsEndOnThatSide) {
    // The line from (0, 0) through (1, ±L) or (±L, 1) meets the edge's line about 100·L away. The
    // pass point is therefore clamped to the end at ±1000 and stepped 3 inward, giving ±997.
    constexpr int32_t L = CoordinateLimit;
    const struct {
        const char* Name;
        TEdge E;
        TBoundingRect Corridor;
        TPoint GoalEntry, Goal, Expected;
    } Cases[] = {
        {"up", Vertical(100, 1000, -1000), {99, -1000, 100, 1000}, {1, L}, {1000, 0}, {100, 997}},
        {"down", Vertical(100, 1000, -1000), {99, -1000, 100, 1000}, {1, -L}, {1000, 0}, {100, -997}},
        {"right", Horizontal(100, -1000, 1000), {-1000, 99, 1000, 100}, {L, 1}, {0, 1000}, {997, 100}},
        {"left", Horizontal(100, -1000, 1000), {-1000, 99, 1000, 100}, {-L, 1}, {0, 1000}, {-997, 100}},
    };
    const TObstacleTree Tree(10);
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        TEdge E = C.E;
        E.Kind = ekFree;
        E.ParentKind = ekFree;
        E.Corridor = C.Corridor;
        E.Entry = {0, 0};
        E.PlacePass({0, 0}, C.Goal, C.GoalEntry, 10, Tree, false);
        EXPECT_EQ(E.Pass.X, C.Expected.X);
        EXPECT_EQ(E.Pass.Y, C.Expected.Y);
    }
}

TEST(EdgePass, SnapPassMovesAcrossTowardTheWindowAndAlongToTheNearestLineOnTheEdge) {
    struct TCase {
        TEdge E;
        TPoint P, Expected;
    };
    // A horizontal edge at y = 53 moves to 50 on sdTop and to 60 on sdBottom; a vertical edge at x
    // = 53 moves to 50 on sdRight and to 60 on sdLeft. Along the edge, a half-way point such as 15
    // or 25 goes to the even multiple 20. A grid line outside the edge's span (100 past B = 95, 10
    // before A = 12) is replaced by the next one inside.
    const TCase Cases[] = {
        {Horizontal(53, 0, 100, sdTop), {17, 53}, {20, 50}},
        {Horizontal(53, 0, 100, sdBottom), {17, 53}, {20, 60}},
        {Horizontal(50, 0, 100, sdBottom), {17, 50}, {20, 50}}, // already on the grid across
        {Horizontal(53, 0, 100, sdTop), {15, 53}, {20, 50}},    // halves go to the even line
        {Horizontal(53, 0, 100, sdTop), {25, 53}, {20, 50}},
        {Horizontal(53, 0, 95, sdTop), {95, 53}, {90, 50}},  // the nearest line lies beyond B
        {Horizontal(53, 12, 95, sdTop), {13, 53}, {20, 50}}, // the lower line lies before A
        {Vertical(53, 100, 0, sdRight), {53, 17}, {50, 20}},
        {Vertical(53, 100, 0, sdLeft), {53, 17}, {60, 20}},
        {Vertical(53, 95, 0, sdLeft), {53, 95}, {60, 90}},
        {Vertical(53, 100, 6, sdLeft), {53, 5}, {60, 10}},
    };
    for (const TCase& C : Cases) {
        const TPoint Got = C.E.SnapPass(C.P, 10);
        EXPECT_TRUE(SamePoint(Got, C.Expected)) << "side " << int(C.E.Side) << " from (" << C.P.X << ", " << C.P.Y
                                                << ") got (" << Got.X << ", " << Got.Y << ")";
    }
}

TEST(EdgePass, AdjustPassStepsOffAWireCrossingADeepCorridor) {
    TObstacleTree Tree(10);
    // The zero-width wire runs up x = 50 through the whole corridor and across the edge at (50,
    // 100).
    Tree.AddObstacle(TBoundingRect(50, 0, 50, 300), okWire);
    TEdge E = Horizontal(100, 0, 100);
    E.Kind = ekFree;
    E.Corridor = TBoundingRect(0, 0, 100, 100);
    E.Entry = {50, 0};
    // The entry (50, 0) and the goal (50, 200) lie on the wire, so the aimed pass point lands on
    // it.
    E.PlacePass({0, 0}, {50, 200}, {50, 200}, 10, Tree, false);
    // Stepped back into the corridor (on the wire), then one step sideways off it.
    EXPECT_TRUE(SamePoint(E.Pass, {53, 97}));
    EXPECT_TRUE(E.PassFree);
    EXPECT_FALSE(E.PassTouchesLine);
}

TEST(EdgePass, SetEntryComesFromTheParentOrFromTheStartExitAndItsWire) {
    TObstacleTree Tree(10);
    Tree.AddObstacle(TBoundingRect(0, -50, 0, 50), okWire); // vertical wire through the start exit

    // The start exit (0, 0) lies on the vertical wire, so an edge taking its entry from there
    // counts as leaving a line.
    TEdge Across = Vertical(100, 50, -50, sdRight);
    Across.SetEntry({0, 0}, Tree);
    EXPECT_EQ(Across.ParentSide, sdRight); // the wire runs along this edge's way
    EXPECT_EQ(Across.ParentKind, ekLine);
    EXPECT_TRUE(Across.EntryOnLine);

    TEdge Up = Horizontal(100, -50, 50, sdTop);
    Up.SetEntry({0, 0}, Tree);
    EXPECT_EQ(Up.ParentSide, sdLeft);

    TEdge Off = Horizontal(100, -50, 50, sdTop);
    // An exit at (30, 0) is off the wire, so the entry is the exit point itself and is treated as
    // free.
    Off.SetEntry({30, 0}, Tree);
    EXPECT_EQ(Off.ParentSide, sdNone);
    EXPECT_EQ(Off.ParentKind, ekFree);
    EXPECT_FALSE(Off.EntryOnLine);
    EXPECT_TRUE(SamePoint(Off.Entry, {30, 0}));

    TEdge Parent = Horizontal(100, -50, 50, sdBottom);
    Parent.Pass = {7, 100};
    Parent.Kind = ekLine;
    Parent.PassTouchesLine = true;
    // With a parent present, the start exit is ignored: the entry is the parent's pass point (7,
    // 100), and the kind and side come from the parent.
    TEdge Child({-50, 40}, {50, 40}, sdBottom, &Parent);
    Child.SetEntry({30, 0}, Tree);
    EXPECT_TRUE(SamePoint(Child.Entry, {7, 100}));
    EXPECT_EQ(Child.ParentKind, ekLine);
    EXPECT_EQ(Child.ParentSide, sdBottom);
    EXPECT_TRUE(Child.EntryOnLine);
}

// Entry (0, 0) to pass (60, 80) is 100, and the goal sits on the pass, so the estimate is 100. A
// line edge costs 1000 at level 10 and 100 at level 1.
TEST(EdgePass, CostIsTheEstimateTimesTheAvoidanceForLinesAndBlockedWhenUnusable) {
    const TObstacleTree Tree(10);
    struct TCase {
        const char* Name;
        uint8_t Kind;
        int32_t Level;
        bool PassFree, AtLineEnd;
        int32_t SlideTurns, Expected;
    };
    const TCase Cases[] = {
        {"free edge", ekFree, 10, true, false, 0, 100},
        {"line edge, level 10", ekLine, 10, true, false, 0, 1000},
        {"line edge, level 1", ekLine, 1, true, false, 0, 100},
        {"pass on a wire", ekFree, 10, false, false, 0, BlockedCost},
        {"at a wire end the flags do not block", ekFree, 10, false, true, 0, 100},
        {"two slide turns block even there", ekFree, 10, true, true, 2, BlockedCost},
    };
    for (const TCase& C : Cases) {
        TEdge E = Horizontal(80, 0, 100);
        E.Kind = C.Kind;
        E.Entry = {0, 0};
        E.Pass = {60, 80}; // 100 from the entry
        E.PassFree = C.PassFree;
        E.AtLineEnd = C.AtLineEnd;
        E.SlideTurns = C.SlideTurns;
        E.Evaluate({0, 0}, {60, 80}, {60, 80}, C.Level, Tree);
        EXPECT_EQ(E.Estimate, 100) << C.Name;
        EXPECT_EQ(E.Cost, C.Expected) << C.Name;
    }

    // Worked cost: PathLength is 40 + 100 = 140, Remaining from (60, 80) to the goal (60, 0) is
    // 80, and Cost is 140 + 80 = 220.
    TEdge Parent = Horizontal(0, 0, 100);
    Parent.PathLength = 40;
    TEdge Child({0, 80}, {100, 80}, sdTop, &Parent);
    Child.Entry = {0, 0};
    Child.Pass = {60, 80};
    Child.Kind = ekFree;
    Child.Evaluate({0, 0}, {60, 0}, {60, 0}, 1, Tree);
    EXPECT_EQ(Child.PathLength, 140);
    EXPECT_EQ(Child.Remaining, 80);
    EXPECT_EQ(Child.Cost, 220);
}

TEST(EdgePass, SlideWalksTowardTheGoalThenBackFromTheFirstPlaceThenIsExhausted) {
    const TObstacleTree Tree(10);
    TEdge E = Horizontal(50, 0, 30);
    E.Kind = ekFree;
    E.Entry = {20, 0};
    E.Pass = E.SavedPass = {20, 50};
    // The goal (100, 100) lies to the right of the entry, so the slide starts toward B.
    E.SetSlideSide({0, 0}, {100, 100});
    ASSERT_EQ(E.SlideSide, sdRight);

    struct TStep {
        int32_t X, Turns;
        TSide Slide;
    };
    // Starting from 20, the pass goes to B (30). It then turns back past its first place to 10 and
    // reaches A (0). At the next turn, the second, the pass jumps to 30, and the edge counts as
    // exhausted.
    const TStep Steps[] = {{30, 0, sdRight}, {10, 1, sdLeft}, {0, 1, sdLeft}, {30, 2, sdRight}};
    for (const TStep& S : Steps) {
        E.SlidePass({0, 0}, {100, 100}, Tree, 10);
        EXPECT_EQ(E.Pass.X, S.X);
        EXPECT_EQ(E.SlideTurns, S.Turns);
        EXPECT_EQ(E.SlideSide, S.Slide);
    }
    EXPECT_EQ(E.PathShape, sdNone);
    // With two slide turns, Evaluate gives the blocked cost.
    E.Evaluate({0, 0}, {100, 100}, {100, 100}, 1, Tree);
    EXPECT_EQ(E.Cost, BlockedCost);
}

TEST(EdgePass, VerticalSlideAndReverseSlide) {
    const TObstacleTree Tree(10);
    // The edge runs from y = 30 down to y = 0; the goal lies below, so the slide heads toward the
    // bottom.
    TEdge E = Vertical(0, 30, 0);
    E.Pass = E.SavedPass = {0, 10};
    E.SetSlideSide({0, 100}, {0, -100});
    ASSERT_EQ(E.SlideSide, sdBottom);
    E.SlidePass({0, 100}, {0, -100}, Tree, 10);
    EXPECT_EQ(E.Pass.Y, 0);
    E.SlidePass({0, 100}, {0, -100}, Tree, 10);
    EXPECT_EQ(E.Pass.Y, 20); // past B: back above the first place
    EXPECT_EQ(E.SlideSide, sdTop);

    // ReverseSlide flips the side back, counts a turn and restores the pass point to SavedPass.
    E.ReverseSlide();
    EXPECT_EQ(E.SlideSide, sdBottom);
    EXPECT_EQ(E.SlideTurns, 2);
    EXPECT_TRUE(SamePoint(E.Pass, {0, 10}));
}

TEST(EdgePass, DistanceTruncatesAndDoesNotOverflow) {
    EXPECT_EQ(Distance({0, 0}, {3, 4}), 5);
    // The exact distance 1.414 truncates to 1.
    EXPECT_EQ(Distance({0, 0}, {1, 1}), 1);
    // A true distance of 4·10⁹ saturates at the int32 maximum instead of wrapping.
    EXPECT_EQ(Distance({-2000000000, 0}, {2000000000, 0}), 2147483647);
}

} // namespace
} // namespace wirewright
