/*
 * Tests that pin exact tree shapes and query answers on small hand-built trees. Shape, Leaves,
 * MaxDepth and ExpectInnerNodesBoundTheirChildren read the nodes directly through Root, LowChild
 * and HighChild, listing leaves low before high as a walk meets them. Insertion order decides the
 * shape, and the shape decides which of two overlapping leaves answers first, so the order of
 * AddObstacle calls in each test and fixture matters. The PointQueries and LineQueries fixtures
 * build their tree in the constructor, and gtest makes a fresh fixture for each test, so marks set
 * by MarkAt in one test do not reach another.
 */
#include "router/ObstacleTree.h"

#include "GeometryPrinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace wirewright {
namespace {

// The tree written as nested pairs "(low high)" with leaves named by the caller.
std::string Shape(const TObstacle* N, const std::vector<std::pair<TBoundingRect, std::string>>& Names) {
    // A null child prints as "-" and an unnamed leaf as "?". A leaf whose rectangle appears twice
    // in Names takes the first name.
    if (N == nullptr)
        return "-";
    if (N->IsLeaf) {
        for (const auto& [Rect, Name] : Names)
            if (Rect == N->Rect)
                return Name;
        return "?";
    }
    return "(" + Shape(N->LowChild, Names) + " " + Shape(N->HighChild, Names) + ")";
}

// Every inner node is kind 61 with two children and the union of their boxes.
void ExpectInnerNodesBoundTheirChildren(const TObstacle* N) {
    // A failing ASSERT in this void helper returns from the current call only, so checking of the
    // other branches goes on.
    if (N == nullptr || N->IsLeaf)
        return;
    EXPECT_EQ(N->Kind, 61);
    ASSERT_NE(N->LowChild, nullptr);
    ASSERT_NE(N->HighChild, nullptr);
    EXPECT_EQ(N->Rect, N->LowChild->Rect.Union(N->HighChild->Rect));
    ExpectInnerNodesBoundTheirChildren(N->LowChild);
    ExpectInnerNodesBoundTheirChildren(N->HighChild);
}

std::vector<const TObstacle*> Leaves(const TObstacle* N) {
    if (N == nullptr)
        return {};
    if (N->IsLeaf)
        return {N};
    // Low before high, the order a walk meets them.
    std::vector<const TObstacle*> Result = Leaves(N->LowChild);
    for (const TObstacle* L : Leaves(N->HighChild))
        Result.push_back(L);
    return Result;
}

// --- Insertion
// ------------------------------------------------------------------------------------------------------------

TEST(ObstacleTreeInsert, FirstLeafIsTheRootAndTheSecondSplitsItOnLeft) {
    struct Case {
        const char* What;
        TBoundingRect Second;
        const char* Expected;
    };
    const Case Cases[] = {
        {"larger Left goes high", {5, 0, 6, 1}, "(first second)"},
        {"equal Left: the new leaf goes low", {0, 3, 1, 4}, "(second first)"},
        {"smaller Left goes low", {-5, 0, 6, 1}, "(second first)"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        // A fresh tree per case, so each second leaf splits the same single-leaf root.
        const TBoundingRect First(0, 0, 2, 2);
        TObstacleTree Tree(10);
        EXPECT_TRUE(Tree.IsEmpty());
        Tree.AddObstacle(First, okPart);
        ASSERT_NE(Tree.Root, nullptr);
        EXPECT_EQ(Tree.Root->IsLeaf, 1);
        EXPECT_EQ(Tree.Root->Kind, okPart);
        EXPECT_EQ(Tree.Root->Marked, 0);

        Tree.AddObstacle(C.Second, okWire);
        EXPECT_EQ(Tree.Root->IsLeaf, 0);
        EXPECT_EQ(Shape(Tree.Root, {{First, "first"}, {C.Second, "second"}}), C.Expected);
        ExpectInnerNodesBoundTheirChildren(Tree.Root);
    }
}

TEST(ObstacleTreeInsert, DescendsByTheHighChildsCurrentBoxCyclingTheDimensions) {
    // Every box except A shares Left 10, and Bottom climbs from 0 to 3, so after the Left split
    // the deeper dimensions sort them.
    const TBoundingRect A(0, 0, 5, 5), B(10, 0, 12, 2), C(10, 1, 13, 3), D(10, 2, 20, 4), E(10, 3, 15, 5),
        F(10, 3, 25, 6), G(10, 3, 22, 5);
    const std::vector<std::pair<TBoundingRect, std::string>> Names = {{A, "A"}, {B, "B"}, {C, "C"}, {D, "D"},
                                                                      {E, "E"}, {F, "F"}, {G, "G"}};
    TObstacleTree Tree(10);
    // Root splits on Left, the next level on Bottom, then Right, then Top; ties go high when descending.
    for (const auto& [Rect, Name] : Names)
        Tree.AddObstacle(Rect, okPart);
    // G's Right (22) is below F's (25), which grew the high side of the Right split after D (20) made it: G goes low.
    // There it meets C at Top (5 >= 3 goes high, onto E) and splits E on Left (10 = 10: G goes low).
    EXPECT_EQ(Shape(Tree.Root, Names), "(A (B ((C (G E)) (D F))))");
    ExpectInnerNodesBoundTheirChildren(Tree.Root);
    // The root box is the union of all seven: Right 25 and Top 6 both come from F.
    EXPECT_EQ(Tree.Root->Rect, TBoundingRect(0, 0, 25, 6));
}

// --- Building in one pass
// ----------------------------------------------------------------------------------------------

int MaxDepth(const TObstacle* N) {
    // Counts inner nodes on the longest path. A lone leaf and a null tree both give 0.
    if (N == nullptr || N->IsLeaf)
        return 0;
    return 1 + std::max(MaxDepth(N->LowChild), MaxDepth(N->HighChild));
}

// Obstacles that arrive sorted, as a sheet delivers them row by row, make a chain when inserted; built in one pass
// they make a tree as shallow as the count of leaves allows.
TEST(ObstacleTreeBalanced, IsAsShallowAsTheLeafCountAllows) {
    struct Case {
        const char* What;
        int Leaves;
        int Depth;
    };
    const Case Cases[] = {
        {"a single leaf is the root", 1, 0},
        {"two leaves", 2, 1},
        {"three leaves", 3, 2},
        {"a power of two", 1024, 10},
        {"one more than a power of two", 1025, 11},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        std::vector<TObstacleSeed> Seeds;
        // Bottoms cycle through 7 rows while Left rises with I, so the leaves do not lie on one
        // line. The expected depth is the ceiling of log2 of the count: 3 leaves need 2 and 1025
        // need 11.
        for (int32_t I = 0; I < C.Leaves; ++I)
            Seeds.push_back({TBoundingRect(4 * I, 4 * (I % 7), 4 * I + 2, 4 * (I % 7) + 2), okPart});
        TObstacleTree Tree(10);
        Tree.AddBalanced(Seeds);
        EXPECT_EQ(MaxDepth(Tree.Root), C.Depth);
        EXPECT_EQ(Leaves(Tree.Root).size(), size_t(C.Leaves));
        ExpectInnerNodesBoundTheirChildren(Tree.Root);
    }
}

// Where two leaves overlap, the one a walk meets first answers the order-dependent queries (the part under a point,
// a line's orientation): a tree built in one pass puts them in the order inserting them would.
TEST(ObstacleTreeBalanced, MeetsTwoLeavesInTheOrderInsertionWould) {
    struct Case {
        const char* What;
        TBoundingRect Second;
    };
    const Case Cases[] = {
        {"larger Left", {5, 0, 6, 1}},
        {"equal Left", {0, 3, 1, 4}},
        {"smaller Left", {-5, 0, 6, 1}},
    };
    const TBoundingRect First(0, 0, 2, 2);
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        TObstacleTree Inserted(10), Built(10);
        Inserted.AddObstacle(First, okPart);
        Inserted.AddObstacle(C.Second, okPart);
        // Comparing shapes requires the one-pass build to put the second leaf on the same side
        // insertion does, including low on an equal Left.
        Built.AddBalanced({{First, okPart}, {C.Second, okPart}});
        const std::vector<std::pair<TBoundingRect, std::string>> Names = {{First, "first"}, {C.Second, "second"}};
        EXPECT_EQ(Shape(Built.Root, Names), Shape(Inserted.Root, Names));
    }
}

TEST(ObstacleTreeBalanced, GoesBesideATreeThatHasLeavesAlready) {
    const TBoundingRect Old(0, 0, 2, 2), A(10, 0, 12, 2), B(20, 0, 22, 2);
    TObstacleTree Tree(10);
    // An empty seed list leaves the tree empty.
    Tree.AddBalanced({});
    EXPECT_TRUE(Tree.IsEmpty());
    Tree.AddObstacle(Old, okWire);
    Tree.AddBalanced({{A, okPart}, {B, okPart}});
    // The two seeds form one subtree beside the existing leaf, with A low and B high.
    EXPECT_EQ(Shape(Tree.Root, {{Old, "old"}, {A, "A"}, {B, "B"}}), "(old (A B))");
    ExpectInnerNodesBoundTheirChildren(Tree.Root);
}

// --- Point queries
// ------------------------------------------------------------------------------------------------------

// A part (grown by margin 2), a wire with its end marks, a power object, a bus entry and a border band.
class PointQueries : public ::testing::Test {
protected:
    PointQueries() {
        // This insertion order fixes the shape every test of this fixture sees.
        Tree.AddObstacle(Part, okPart);
        Tree.AddObstacle(TBoundingRect(30, 0, 30, 40), okWire);
        Tree.AddObstacle(TBoundingRect(29, 9, 31, 11), okJunction);
        Tree.AddObstacle(TBoundingRect(50, 0, 60, 10), okPowerObject);
        Tree.AddObstacle(TBoundingRect(100, 0, 110, 10), okBusEntry);
        Tree.AddObstacle(TBoundingRect(-100, -100, -90, 100), okUnknown);
    }

    // Margin 2 shrinks the part to a body running from 2 to 18 on each axis.
    static constexpr int32_t Margin = 2;
    const TBoundingRect Part{0, 0, 20, 20};
    TObstacleTree Tree{10};
};

TEST_F(PointQueries, PointsBlockOnlyInsideTheBodiesOfBlockingObstacles) {
    struct Case {
        const char* What;
        TPoint P;
        bool Blocked, InPartBody;
    };
    // The power object at Left 50 leaves 50 free but blocks at 51, so it shrinks by one unit
    // rather than by the margin. The bus entry shrinks by the margin, and the band at -100 blocks
    // on its stored border.
    const Case Cases[] = {
        {"part body", {10, 10}, true, true},
        {"part body border, less the margin", {2, 10}, true, true},
        {"margin ring of the part", {1, 10}, false, false},
        {"wire", {30, 20}, false, false},
        {"junction", {30, 10}, false, false},
        {"power object's outer unit", {50, 5}, false, false},
        {"power object, one unit in", {51, 5}, true, false},
        {"bus entry less the margin", {103, 5}, true, false},
        {"border band as stored", {-100, 0}, true, false},
        {"nothing", {70, 70}, false, false},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        EXPECT_EQ(Tree.PointBlocked(C.P, Margin), C.Blocked);
        EXPECT_EQ(Tree.PointInPartBody(C.P, Margin), C.InPartBody);
    }
    const TObstacleTree Empty(10);
    // An empty tree blocks nothing.
    EXPECT_FALSE(Empty.PointBlocked({0, 0}, 0));
}

TEST_F(PointQueries, PartRectAtAnswersTheStoredRectangleOfAPartOnly) {
    TBoundingRect R;
    // (20, 20) is the part's stored corner, outside its body, and it is still answered with the
    // stored rectangle.
    EXPECT_TRUE(Tree.PartRectAt({20, 20}, R));
    EXPECT_EQ(R, Part);
    R = TBoundingRect(1, 2, 3, 4);
    // (51, 5) is blocked but is not inside a part, so the call fails and R keeps its earlier
    // value.
    EXPECT_FALSE(Tree.PartRectAt({51, 5}, R));
    EXPECT_EQ(R, TBoundingRect(1, 2, 3, 4));
}

TEST_F(PointQueries, StepOffObstacleMovesOffTheStoredOrTheInnerBorder) {
    struct Case {
        const char* What;
        TPoint P;
        bool Snap;
        TPoint Expected;
    };
    // With margin 2 and grid 10, a point on the stored border steps margin + 1 past it off grid
    // (20 to 23), or to the next grid line when snapped (30). From the body's top at 18 it goes to
    // 21, and from the bus entry's inner right at 110 - 1 = 109 it goes to 112.
    const Case Cases[] = {
        {"stored border, off grid: margin + 1", {20, 10}, false, {23, 10}},
        {"stored border, snapped: one grid step", {20, 10}, true, {30, 10}},
        {"corner: the right side wins", {20, 20}, false, {23, 20}},
        {"border less the margin", {10, 18}, false, {10, 21}},
        {"inside the body", {10, 10}, false, {10, 10}},
        {"wire (as stored)", {30, 20}, false, {30, 20}},
        {"power object (as stored)", {50, 5}, false, {50, 5}},
        {"bus entry: its rectangle less 1", {109, 5}, false, {112, 5}},
        {"bus entry's stored border does not count", {110, 5}, false, {110, 5}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        TPoint P = C.P;
        // The call returns true exactly when P moved.
        EXPECT_EQ(Tree.StepOffObstacle(P, Margin, 10, C.Snap), !(C.Expected == C.P));
        EXPECT_EQ(P, C.Expected);
    }
}

TEST_F(PointQueries, SlideAlongPartGoesToThePartsEdgeTowardTheTarget) {
    struct Case {
        TPoint P, Target, Expected;
    };
    const Case Cases[] = {
        {{10, 18}, {100, 50}, {20, 18}}, // top of the body: X to the part's Right
        {{10, 2}, {0, 50}, {0, 2}},      // bottom: X to its Left
        {{2, 10}, {0, 50}, {2, 20}},     // left side: Y to its Top
        {{18, 10}, {0, -5}, {18, 0}},    // right side: Y to its Bottom
        {{10, 10}, {100, 50}, {10, 10}}, // inside: not on the body's border
        {{1, 10}, {100, 50}, {1, 10}},   // in the margin ring
    };
    // The body runs from (2, 2) to (18, 18). A point on its border moves to a side of the stored
    // rectangle, 0 or 20, and a point off the border stays where it is.
    for (const Case& C : Cases) {
        TPoint P = C.P;
        Tree.SlideAlongPart(P, Margin, C.Target);
        EXPECT_EQ(P, C.Expected) << ::testing::PrintToString(C.P);
    }
}

// Two wires meeting at a corner, a junction there, and a graphic line that is no longer a line once grown.
class LineQueries : public ::testing::Test {
protected:
    LineQueries() {
        Tree.AddObstacle(TBoundingRect(0, 50, 40, 50), okWire);
        Tree.AddObstacle(TBoundingRect(40, 50, 40, 90), okWire);
        Tree.AddObstacle(TBoundingRect(39, 49, 41, 51), okJunction);
        // This rectangle is two units tall, so queries that need a segment shape see no line here.
        Tree.AddObstacle(TBoundingRect(100, 100, 110, 102), okLine);
        Tree.AddObstacle(TBoundingRect(0, 60, 40, 60), okPart);
    }
    TObstacleTree Tree{10};
};

TEST_F(LineQueries, LinesThroughAndEndingAtAPoint) {
    struct Case {
        const char* What;
        TPoint P;
        bool OnLine, LineEnd, MoreThanOne;
        TSide Orientation;
    };
    // At (40, 50) both wires pass and share an end, so MoreThanOne holds. The horizontal wire, met
    // first in walk order, gives the orientation.
    const Case Cases[] = {
        {"middle of the horizontal wire", {20, 50}, true, false, false, sdTop},
        {"middle of the vertical wire", {40, 70}, true, false, false, sdLeft},
        {"free end", {0, 50}, true, true, false, sdTop},
        {"top end", {40, 90}, true, true, false, sdLeft},
        {"where both meet: the first in walk order", {40, 50}, true, true, true, sdTop},
        {"beside a wire", {20, 51}, false, false, false, sdNone},
        {"inside a grown graphic line", {105, 101}, false, false, false, sdNone},
        {"on a part of zero height", {20, 60}, false, false, false, sdNone},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        EXPECT_EQ(Tree.IsOnLine(C.P), C.OnLine);
        EXPECT_EQ(Tree.IsLineEndAt(C.P), C.LineEnd);
        EXPECT_EQ(Tree.MoreThanOneLineAt(C.P), C.MoreThanOne);
        EXPECT_EQ(Tree.LineOrientationAt(C.P), C.Orientation);
    }
}

TEST_F(LineQueries, LineAlongAtAsksEveryLineThroughThePoint) {
    EXPECT_TRUE(Tree.LineAlongAt(sdRight, {20, 50}));
    EXPECT_TRUE(Tree.LineAlongAt(sdLeft, {20, 50}));
    EXPECT_FALSE(Tree.LineAlongAt(sdTop, {20, 50}));
    // The horizontal wire, first in walk order, answers false; the vertical one is asked next.
    EXPECT_TRUE(Tree.LineAlongAt(sdTop, {40, 50}));
    // A part of zero height is not a line kind, so nothing lies along this point.
    EXPECT_FALSE(Tree.LineAlongAt(sdTop, {20, 60}));
}

TEST_F(LineQueries, MarkAtMarksEveryLeafContainingThePoint) {
    // (40, 50) lies in both wires and in the junction around it. The graphic line and the part
    // stay unmarked.
    Tree.MarkAt({40, 50});
    std::vector<std::pair<TBoundingRect, int>> Marks;
    for (const TObstacle* Leaf : Leaves(Tree.Root))
        Marks.emplace_back(Leaf->Rect, Leaf->Marked);
    for (const auto& [Rect, Marked] : Marks)
        EXPECT_EQ(Marked, Rect.ContainsPoint({40, 50}) ? 1 : 0) << ::testing::PrintToString(Rect);
}

// --- Segment queries
// ------------------------------------------------------------------------------------------------------

TEST(SegmentQueries, SegmentsAreBlockedByTheInteriorOfBlockingObstaclesOnly) {
    TObstacleTree Tree(10);
    Tree.AddObstacle(TBoundingRect(0, 0, 20, 20), okPart);
    Tree.AddObstacle(TBoundingRect(30, -50, 30, 50), okWire);
    Tree.AddObstacle(TBoundingRect(60, 9, 62, 11), okJunction);
    Tree.AddObstacle(TBoundingRect(80, 0, 80, 10), okAnnotation);
    Tree.AddObstacle(TBoundingRect(90, 0, 90, 10), okRectangle);
    struct Case {
        const char* What;
        TPoint P1, P2;
        bool Blocked;
    };
    // (61, 10) is the junction's centre, so a segment ending there gets past it. A single point on
    // a text's side line passes where the same point on a graphic rectangle blocks, but a segment
    // across the text blocks.
    const Case Cases[] = {
        {"through the part", {-5, 10}, {25, 10}, true},
        {"along the part's stored border", {0, 20}, {20, 20}, false},
        {"across the wire", {25, 10}, {35, 10}, false},
        {"ending at the junction's centre", {50, 10}, {61, 10}, false},
        {"through the junction", {50, 10}, {70, 10}, true},
        {"a point on the line of a text's side", {80, 5}, {80, 5}, false},
        {"the same point on a graphic rectangle", {90, 5}, {90, 5}, true},
        {"across the text", {75, 5}, {85, 5}, true},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        EXPECT_EQ(Tree.SegmentBlocked(C.P1, C.P2), C.Blocked);
    }
}

TEST_F(LineQueries, PathMeetsLinesCountsTheLinesItExamines) {
    const TPoint Far{-1000, -1000};
    struct Case {
        const char* What;
        TPoint P1, P2, T1;
        bool Meets;
        int32_t Examined;
    };
    const Case Cases[] = {
        {"ending where two wire ends meet", {40, 20}, {40, 50}, Far, true, 2},
        {"the same, ending at a terminal", {40, 20}, {40, 50}, {40, 50}, false, 2},
        {"along the horizontal wire", {10, 50}, {20, 50}, Far, true, 1},
        {"across it", {10, 40}, {10, 55}, Far, false, 1},
        {"nowhere near", {200, 0}, {200, 10}, Far, false, 0},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        // Count starts at 5, so the call must add the examined lines to it. Both wire ends at (40,
        // 50) are examined.
        int32_t Count = 5;
        EXPECT_EQ(Tree.PathMeetsLines(C.P1, C.P2, C.T1, Far, Count), C.Meets);
        EXPECT_EQ(Count, 5 + C.Examined);
    }
}

// A route joins a net where it touches a point where wires meet or runs along a wire; crossing a wire's middle, or
// meeting such a point at one of its own terminals, joins nothing.
TEST_F(LineQueries, SegmentJoinsNetAtWireEndsJunctionsAndAlongWires) {
    const TPoint Far{-1000, -1000};
    struct Case {
        const char* What;
        TPoint P1, P2, T1;
        bool Joins;
    };
    // A terminal at (40, 50) prevents joining only for a segment that ends there; a segment
    // running on from it along the vertical wire still joins.
    const Case Cases[] = {
        {"through the free end of the horizontal wire", {0, 40}, {0, 60}, Far, true},
        {"through the corner where both wires and the junction meet", {30, 50}, {50, 50}, Far, true},
        {"up to that corner, a terminal", {40, 20}, {40, 50}, {40, 50}, false},
        {"along the vertical wire, from its end at a terminal", {40, 50}, {40, 60}, {40, 50}, true},
        {"across the horizontal wire's middle", {20, 40}, {20, 55}, Far, false},
        {"beside the horizontal wire", {0, 51}, {40, 51}, Far, false},
        {"one point on the free end", {0, 50}, {0, 50}, Far, true},
        {"along a part of zero height", {0, 60}, {40, 60}, Far, false},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        EXPECT_EQ(Tree.SegmentJoinsNet(C.P1, C.P2, C.T1, Far), C.Joins);
    }
}

TEST(EdgeQueries, CollectFacingSidesTakesTheObstacleSidesFacingTheEdge) {
    TObstacleTree Tree(10);
    Tree.AddObstacle(TBoundingRect(20, 50, 40, 70), okPart);  // bottom side on the edge
    Tree.AddObstacle(TBoundingRect(60, 50, 120, 50), okWire); // lies on the edge, beyond its end
    Tree.AddObstacle(TBoundingRect(89, 50, 91, 52), okJunction);
    Tree.AddObstacle(TBoundingRect(50, 40, 55, 50), okPart);     // below the edge: faces the other way
    Tree.AddObstacle(TBoundingRect(70, 60, 80, 70), okPart);     // above, not touching
    Tree.AddObstacle(TBoundingRect(95, 50, 97, 52), okJunction); // marked below
    // Marks only the junction around (96, 51), so the scan skips it while the one at 89 is kept.
    Tree.MarkAt({96, 51});

    // The edge runs from (0, 50) to (100, 50). Moving up, it faces the bottom sides of obstacles
    // resting on it, and the wire's part past 100 is clipped off.
    const TEdge Side = TBoundingRect(0, 0, 100, 50).TopEdge();
    TEdgeList List;
    TEdgePool Pool;
    Tree.CollectFacingSides(Side, List, sdTop, Pool);

    struct Expected {
        TPoint A, B;
        uint8_t Kind;
    };
    // In walk order.
    const Expected Edges[] = {
        {{20, 50}, {40, 50}, ekObstacle},
        {{89, 50}, {91, 50}, ekObstacle},
        {{60, 50}, {100, 50}, ekLine},
    };
    const std::vector<TEdge*> Items = List.Items();
    ASSERT_EQ(Items.size(), std::size(Edges));
    for (std::size_t I = 0; I < Items.size(); ++I) {
        SCOPED_TRACE(I);
        EXPECT_EQ(Items[I]->A, Edges[I].A);
        EXPECT_EQ(Items[I]->B, Edges[I].B);
        EXPECT_EQ(Items[I]->Kind, Edges[I].Kind);
        EXPECT_EQ(Items[I]->Side, sdBottom);
        EXPECT_EQ(Items[I]->Parent, nullptr);
    }
    // Each listed edge was taken from the pool.
    EXPECT_EQ(Pool.Count(), Items.size());
}

TEST(EdgeQueries, CollectFacingSidesGoingRightTakesLeftSidesClippedToTheEdge) {
    TObstacleTree Tree(10);
    Tree.AddObstacle(TBoundingRect(100, 10, 120, 20), okPart);
    Tree.AddObstacle(TBoundingRect(100, 30, 120, 80), okPart);
    Tree.AddObstacle(TBoundingRect(90, 30, 100, 40), okPart); // its right side is on the edge: faces away
    // The edge is x = 100 from y 0 to 50. Going right it meets left sides clipped to that span, so
    // (100, 30, 120, 80) gives (100, 50) to (100, 30), running top to bottom.
    const TEdge Side = TBoundingRect(0, 0, 100, 50).RightEdge();
    TEdgeList List;
    TEdgePool Pool;
    Tree.CollectFacingSides(Side, List, sdRight, Pool);
    const std::vector<TEdge*> Items = List.Items();
    // In walk order: the third part and then the second went low on equal Left.
    ASSERT_EQ(Items.size(), 2u);
    EXPECT_EQ(Items[0]->A, (TPoint{100, 50}));
    EXPECT_EQ(Items[0]->B, (TPoint{100, 30}));
    EXPECT_EQ(Items[1]->A, (TPoint{100, 20}));
    EXPECT_EQ(Items[1]->B, (TPoint{100, 10}));
    EXPECT_EQ(Items[0]->Side, sdLeft);
    EXPECT_EQ(Items[1]->Kind, ekObstacle);
}

// --- Neighbours
// -----------------------------------------------------------------------------------------------------------

TEST(Neighbours, TheNearerOfTwoObstaclesAboveWinsInEitherWalkOrder) {
    const TBoundingRect Lower(40, 20, 60, 30), Higher(40, 50, 60, 60);
    const TPoint P{50, 0};
    // Equal Left: the leaf inserted second is the low child and is met first.
    for (const bool LowerFirst : {true, false}) {
        SCOPED_TRACE(LowerFirst ? "lower met first" : "higher met first");
        TObstacleTree Tree(10);
        Tree.AddObstacle(LowerFirst ? Higher : Lower, okPart);
        Tree.AddObstacle(LowerFirst ? Lower : Higher, okPart);
        ASSERT_EQ(Tree.Root->LowChild->Rect, LowerFirst ? Lower : Higher);

        TBoundingRect Window(0, -100, 100, 100), Above, Below;
        // If Higher is met second, its Bottom 50 lies beyond a window already cut to 20 and it is
        // skipped. If Higher is met first, it cuts the window to 50, and Lower then replaces it.
        Tree.FindNeighboursAboveBelow(P, Window, Above, Below);
        EXPECT_EQ(Above, Lower);
        EXPECT_FALSE(Below.IsSet());
        EXPECT_EQ(Window, TBoundingRect(0, -100, 100, 20));
    }
}

TEST(Neighbours, WindowShrinksToTheNearestOnEachSide) {
    TObstacleTree Tree(10);
    Tree.AddObstacle(TBoundingRect(10, 60, 20, 70), okPart);    // above
    Tree.AddObstacle(TBoundingRect(30, -40, 35, -30), okPart);  // below, nearer
    Tree.AddObstacle(TBoundingRect(0, -90, 90, -80), okPart);   // below, further
    Tree.AddObstacle(TBoundingRect(70, -5, 80, 5), okPart);     // on P's row: neither
    Tree.AddObstacle(TBoundingRect(49, 9, 51, 11), okJunction); // marked: invisible
    Tree.AddObstacle(TBoundingRect(0, 200, 90, 210), okPart);   // outside the window
    Tree.MarkAt({50, 10});
    const TPoint P{50, 0};

    // The part above cuts Top to 60 and the nearer part below raises Bottom to -30. The farther
    // part below, with Top -80, is either met after the window passed it or replaced by the nearer
    // one.
    TBoundingRect Window(0, -100, 100, 100), Above, Below;
    Tree.FindNeighboursAboveBelow(P, Window, Above, Below);
    EXPECT_EQ(Above, TBoundingRect(10, 60, 20, 70));
    EXPECT_EQ(Below, TBoundingRect(30, -40, 35, -30));
    EXPECT_EQ(Window, TBoundingRect(0, -30, 100, 60));

    // The part on P's row lies right of 50 and cuts Right to 70. No unmarked leaf lies to the left
    // within the columns window.
    TBoundingRect Columns(-100, -20, 100, 20), Right, Left;
    Tree.FindNeighboursLeftRight(P, Columns, Right, Left);
    EXPECT_EQ(Right, TBoundingRect(70, -5, 80, 5));
    EXPECT_FALSE(Left.IsSet());
    EXPECT_EQ(Columns, TBoundingRect(-100, -20, 70, 20));
}

// --- L-paths
// --------------------------------------------------------------------------------------------------------------

TEST(LPaths, ClassifyCornerNamesTheSideOfBThroughWhichAFreePathArrives) {
    // From A = (0, 0) to B = (100, 100): via K1 = (0, 100) the path arrives from the left, via K2 = (100, 0) from
    // below.
    const TBoundingRect OnFirstPath(-10, 40, 10, 60), OnSecondPath(90, 40, 110, 60);
    struct Case {
        const char* What;
        std::vector<TBoundingRect> Parts;
        TSide Expected;
    };
    const Case Cases[] = {
        {"both free", {}, sdBoth},
        {"first blocked", {OnFirstPath}, sdBottom},
        {"second blocked", {OnSecondPath}, sdLeft},
        {"both blocked", {OnFirstPath, OnSecondPath}, sdNone},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        TObstacleTree Tree(10);
        for (const TBoundingRect& R : C.Parts)
            Tree.AddObstacle(R, okPart);
        // ClassifyCorner takes A and B only. The Full form also takes the terminals and a count,
        // which is set to 0 when both paths are free (there are no wires here) and left at -1
        // otherwise.
        EXPECT_EQ(Tree.ClassifyCorner({0, 0}, {100, 100}), C.Expected);
        int32_t Count = -1;
        EXPECT_EQ(Tree.ClassifyCornerFull({0, 0}, {100, 100}, {0, 0}, {100, 100}, Count), C.Expected);
        EXPECT_EQ(Count, C.Expected == sdBoth ? 0 : -1);
    }
}

TEST(LPaths, AStraightConnectionIsBothOrNone) {
    TObstacleTree Tree(10);
    // With A and B on one vertical or horizontal line the two L paths coincide, so the answer is
    // sdBoth or sdNone.
    EXPECT_EQ(Tree.ClassifyCorner({0, 0}, {0, 100}), sdBoth);
    EXPECT_EQ(Tree.ClassifyCorner({0, 0}, {100, 0}), sdBoth);
    Tree.AddObstacle(TBoundingRect(-10, 40, 10, 60), okPart);
    EXPECT_EQ(Tree.ClassifyCorner({0, 0}, {0, 100}), sdNone);
    EXPECT_EQ(Tree.ClassifyCorner({0, 100}, {0, 0}), sdNone);
    // Along y = 0 the path passes under the part, which spans y 40 to 60.
    EXPECT_EQ(Tree.ClassifyCorner({-50, 0}, {50, 0}), sdBoth);
}

TEST(LPaths, ClassifyCornerByLinesStopsAtWiresRunAlongButNotAtWiresCrossed) {
    struct Case {
        const char* What;
        std::vector<TBoundingRect> Wires;
        TSide Expected;
    };
    // The part on the first path stays in every case, so an sdBoth answer shows that a part's body
    // does not stop this query. A wire only crossing a path does not stop it either. The wire (30,
    // 0)-(60, 0) runs along the second path's first leg.
    const Case Cases[] = {
        {"a wire crossing the first path", {{-50, 50, 50, 50}}, sdBoth},
        {"a wire along the first path", {{0, 20, 0, 60}}, sdBottom},
        {"a wire along the second path's last leg", {{100, 20, 100, 60}}, sdLeft},
        {"wires along both", {{0, 20, 0, 60}, {30, 0, 60, 0}}, sdNone},
        {"a parts body does not count", {}, sdBoth},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        TObstacleTree Tree(10);
        for (const TBoundingRect& R : C.Wires)
            Tree.AddObstacle(R, okWire);
        Tree.AddObstacle(TBoundingRect(-10, 40, 10, 60), okPart);
        EXPECT_EQ(Tree.ClassifyCornerByLines({0, 0}, {100, 100}, {0, 0}, {100, 100}), C.Expected);
    }
}

TEST(LPaths, ClassifyCornerFullCountsTheLinesOfTheBusierPath) {
    TObstacleTree Tree(10);
    Tree.AddObstacle(TBoundingRect(-50, 50, 50, 50), okWire); // crosses the first path
    Tree.AddObstacle(TBoundingRect(50, -50, 50, 50), okWire); // crosses the second path's first leg
    Tree.AddObstacle(TBoundingRect(60, 80, 150, 80), okWire); // crosses its second leg
    int32_t Count = -1;
    EXPECT_EQ(Tree.ClassifyCornerFull({0, 0}, {100, 100}, {0, 0}, {100, 100}, Count), sdBoth);
    // The first path crosses one wire and the second crosses two, one per leg, and the busier
    // path's count is the one returned.
    EXPECT_EQ(Count, 2);

    // A point strictly inside an obstacle blocks as a zero-length leg, which ClassifyCorner never tests.
    Tree.AddObstacle(TBoundingRect(-10, -10, 10, 10), okPart);
    Count = -1;
    // Equal ends give a zero-length path. ClassifyCorner treats it as free, while the Full form
    // finds (0, 0) inside the part and leaves Count alone.
    EXPECT_EQ(Tree.ClassifyCorner({0, 0}, {0, 0}), sdBoth);
    EXPECT_EQ(Tree.ClassifyCornerFull({0, 0}, {0, 0}, {0, 0}, {0, 0}, Count), sdNone);
    EXPECT_EQ(Count, -1);
}

} // namespace
} // namespace wirewright
