// Every query of the tree answers as a plain scan over its leaves in walk order (low before high) would: pruning
// never loses a leaf, and the early stops and the running state (moved point, shrinking window, counters) agree.
#include "router/ObstacleTree.h"

#include "GeometryPrinters.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace wirewright {
namespace {

// The leaves in walk order.
std::vector<const TObstacle*> WalkOrder(const TObstacle* Root) {
    // The walk uses an explicit stack instead of recursion, so a chain thousands of nodes deep
    // grows heap memory, not the call stack. An empty tree (null Root) yields no leaves.
    std::vector<const TObstacle*> Result, Stack;
    if (Root != nullptr)
        Stack.push_back(Root);
    while (!Stack.empty()) {
        const TObstacle* N = Stack.back();
        Stack.pop_back();
        if (N->IsLeaf) {
            Result.push_back(N);
        } else {
            // The high child is pushed first so the low child pops first. For a root (L H), every
            // leaf under L comes before any leaf under H, and this is the order the tree's answers
            // are compared against.
            Stack.push_back(N->HighChild);
            Stack.push_back(N->LowChild);
        }
    }
    return Result;
}

bool InSet(uint8_t Kind, std::initializer_list<uint8_t> Set) {
    for (const uint8_t K : Set)
        if (K == Kind)
            return true;
    return false;
}

// The rules of each query applied to every leaf in turn.
struct Scan {
    // Leaves are kept in walk order. Each method scans them front to back and returns at the first
    // leaf that decides, so where leaves overlap the earliest one answers, which is what the
    // tree's own early stop must reproduce.
    std::vector<const TObstacle*> Leaves;

    // True when the leaf is of a line kind and its stored rectangle is a vertical segment (Left ==
    // Right) with P on it, Bottom to Top inclusive, or a horizontal one (Top == Bottom) with P
    // within Left to Right. A rectangle with both width and height fails both tests, and so does a
    // segment stored with its ends reversed.
    static bool OnLine(const TObstacle& L, TPoint P) {
        const TBoundingRect& R = L.Rect;
        return IsLineKind(L.Kind) && ((R.Left == R.Right && P.X == R.Left && R.Bottom <= P.Y && P.Y <= R.Top) ||
                                      (R.Top == R.Bottom && P.Y == R.Top && R.Left <= P.X && P.X <= R.Right));
    }

    // Padded kinds are shrunk by Margin before the test. Unpadded kind 41 is shrunk by one unit,
    // and other unpadded kinds are used as stored. Kinds 3, 10 and 54 are still looked at but
    // never block.
    bool PointBlocked(TPoint P, int32_t Margin) const {
        for (const TObstacle* L : Leaves) {
            TBoundingRect R = L->Rect;
            if (!IsUnpaddedKind(L->Kind))
                R.Deflate(Margin);
            else if (L->Kind == 41)
                R.Deflate(1);
            if (R.ContainsPoint(P) && !InSet(L->Kind, {3, 10, 54}))
                return true;
        }
        return false;
    }
    // Unlike PointBlocked, only kind 16 counts, and kind 41 gets no one-unit shrink.
    bool PointInPartBody(TPoint P, int32_t Margin) const {
        for (const TObstacle* L : Leaves) {
            TBoundingRect R = L->Rect;
            if (!IsUnpaddedKind(L->Kind))
                R.Deflate(Margin);
            if (R.ContainsPoint(P) && L->Kind == 16)
                return true;
        }
        return false;
    }
    // Matches against the stored rectangle, not one shrunk by a margin, and copies it out. Rect
    // keeps its old value when no leaf matches.
    bool PartRectAt(TPoint P, TBoundingRect& Rect) const {
        for (const TObstacle* L : Leaves)
            if (L->Kind == 16 && L->Rect.ContainsPoint(P)) {
                Rect = L->Rect;
                return true;
            }
        return false;
    }
    bool IsOnLine(TPoint P) const {
        for (const TObstacle* L : Leaves)
            if (OnLine(*L, P))
                return true;
        return false;
    }
    // A horizontal segment ends at (Left, Top) and (Right, Top), a vertical one at (Left, Top) and
    // (Left, Bottom). A line of a single point passes both tests.
    bool IsLineEndAt(TPoint P) const {
        for (const TObstacle* L : Leaves) {
            const TBoundingRect& R = L->Rect;
            if (!IsLineKind(L->Kind))
                continue;
            if (R.Top == R.Bottom && (P == TPoint{R.Left, R.Top} || P == TPoint{R.Right, R.Top}))
                return true;
            if (R.Left == R.Right && (P == TPoint{R.Left, R.Top} || P == TPoint{R.Left, R.Bottom}))
                return true;
        }
        return false;
    }
    // The answer depends on order: it is the orientation of the first line through P in walk
    // order, even when a later line through P runs the other way. Returns sdNone when no line
    // passes through P.
    TSide LineOrientationAt(TPoint P) const {
        for (const TObstacle* L : Leaves)
            if (OnLine(*L, P))
                return L->Rect.LineOrientation();
        return sdNone;
    }
    // Unlike LineOrientationAt, the scan keeps going after a line through P whose orientation does
    // not match Side.
    bool LineAlongAt(TSide Side, TPoint P) const {
        for (const TObstacle* L : Leaves)
            if (OnLine(*L, P) && SideMatchesOrientation(L->Rect.LineOrientation(), Side))
                return true;
        return false;
    }
    // Counts line-kind leaves whose stored rectangle contains P, whatever their shape, and stops
    // at the second.
    bool MoreThanOneLineAt(TPoint P) const {
        int Lines = 0;
        for (const TObstacle* L : Leaves)
            if (IsLineKind(L->Kind) && L->Rect.ContainsPoint(P) && ++Lines > 1)
                return true;
        return false;
    }
    // P is moved in place, and the first padded leaf containing P that moves it ends the scan. The
    // stored border is tried before the inner one. The inner rectangle is inset by Margin, or by
    // one unit for kind 4, which also skips the stored border.
    bool StepOffObstacle(TPoint& P, int32_t Margin, int32_t Grid, bool Snap) const {
        for (const TObstacle* L : Leaves) {
            if (!L->Rect.ContainsPoint(P) || IsUnpaddedKind(L->Kind))
                continue;
            TBoundingRect Inner;
            L->Rect.DeflatedCopy(Inner, L->Kind == 4 ? 1 : Margin);
            if ((L->Kind != 4 && L->Rect.StepOffBorder(P, Grid, Margin, Snap)) ||
                Inner.StepOffBorder(P, Grid, Margin, Snap))
                return true;
        }
        return false;
    }
    // There is no early stop: every kind-16 leaf containing P may move it in turn, and each later
    // leaf is tested against the already moved P. On the top or bottom of the body (the stored
    // rectangle less Margin), X jumps to the stored Right when Target lies to the right, else to
    // Left. On a left or right side, Y jumps to Top or Bottom in the same way.
    void SlideAlongPart(TPoint& P, int32_t Margin, TPoint Target) const {
        for (const TObstacle* L : Leaves) {
            if (L->Kind != 16 || !L->Rect.ContainsPoint(P))
                continue;
            TBoundingRect Body;
            L->Rect.DeflatedCopy(Body, Margin);
            const TSide S = Body.BorderSideOf(P);
            if (S == sdTop || S == sdBottom)
                P.X = P.X < Target.X ? L->Rect.Right : L->Rect.Left;
            else if (S == sdLeft || S == sdRight)
                P.Y = P.Y < Target.Y ? L->Rect.Top : L->Rect.Bottom;
        }
    }
    bool SegmentBlocked(TPoint P1, TPoint P2) const {
        for (const TObstacle* L : Leaves) {
            const TBoundingRect& R = L->Rect;
            // Only a crossing of the stored interior counts, so a segment lying along a border is
            // not blocked by that leaf.
            if (!R.SegmentCrossesInterior(P1, P2) || InSet(L->Kind, {3, 54}))
                continue;
            if (L->Kind == 10) {
                // For the 3 by 3 square the generator makes for kind 10 around a point C, this
                // centre is C itself.
                const TPoint Centre{R.Left + 1, R.Bottom + 1};
                if (P1 == Centre || P2 == Centre)
                    continue;
            } else if (InSet(L->Kind, {11, 17, 35}) && R.SegmentOnBorderLine(P1, P2)) {
                continue;
            }
            return true;
        }
        return false;
    }
    // Count is the caller's running total. It grows by one for each line-kind leaf the segment
    // touches, up to and including the one that meets, so the tree must add to it rather than
    // reset it. StartHits and EndHits carry over from leaf to leaf.
    bool PathMeetsLines(TPoint P1, TPoint P2, TPoint T1, TPoint T2, int32_t& Count) const {
        int32_t StartHits = 0, EndHits = 0;
        for (const TObstacle* L : Leaves) {
            if (!IsLineKind(L->Kind) || !L->Rect.SegmentTouches(P1, P2))
                continue;
            ++Count;
            if (L->Rect.SegmentMeetsLine(P1, P2, T1, T2, StartHits, EndHits))
                return true;
        }
        return false;
    }
    std::vector<std::string> CollectFacingSides(const TEdge& E, TSide Direction) const {
        std::vector<std::string> Result;
        for (const TObstacle* L : Leaves) {
            const TBoundingRect& R = L->Rect;
            // Skipped here: marked kind-10 leaves, leaves not touching E, and leaves not on the
            // side E faces.
            if (!R.TouchesEdge(E) || (L->Marked && L->Kind == 10) || !R.EdgeOnFacingSide(E))
                continue;
            // The side taken is the one turned toward the edge. Moving left meets an obstacle's
            // right side, moving down its top, moving right its left side, and any other direction
            // its bottom.
            TEdge Facing = Direction == sdLeft     ? R.RightEdge()
                           : Direction == sdBottom ? R.TopEdge()
                           : Direction == sdRight  ? R.LeftEdge()
                                                   : R.BottomEdge();
            Facing.Kind = IsLineKind(L->Kind) ? ekLine : ekObstacle;
            Facing.ClipToSpan(E);
            // The list refuses a reversed edge, as an inverted obstacle gives.
            const bool Horizontal = Facing.Side == sdBottom || Facing.Side == sdTop;
            // Horizontal edges must run left to right and vertical ones top to bottom. A clipped
            // side of an inverted rectangle runs the other way and is dropped.
            if (Horizontal ? Facing.A.X <= Facing.B.X : Facing.A.Y >= Facing.B.Y)
                Result.push_back(Describe(Facing));
        }
        return Result;
    }
    // With Rows, Far is the leaf above P and Near the leaf below; otherwise they are the leaves
    // right and left of P. Each hit pulls the matching window side in to the leaf's near side. For
    // example, with P.Y 0 and Window.Top 100, a leaf with Bottom 60 becomes Far and Window.Top
    // becomes 60, so a leaf with Bottom 80 met afterwards no longer overlaps the window. A leaf
    // spanning P's row or column sets neither.
    void FindNeighbours(bool Rows, TPoint P, TBoundingRect& Window, TBoundingRect& Far, TBoundingRect& Near) const {
        for (const TObstacle* L : Leaves) {
            const TBoundingRect& R = L->Rect;
            if ((L->Marked && L->Kind == 10) || !Window.Overlaps(R))
                continue;
            if (Rows ? R.Bottom > P.Y : R.Left > P.X) {
                Far = R;
                (Rows ? Window.Top : Window.Right) = Rows ? R.Bottom : R.Left;
            }
            if (Rows ? R.Top < P.Y : R.Right < P.X) {
                Near = R;
                (Rows ? Window.Bottom : Window.Left) = Rows ? R.Top : R.Right;
            }
        }
    }

    // Edges are compared as text, so a mismatch prints both lists readably.
    static std::string Describe(const TEdge& E) {
        return ::testing::PrintToString(E.A) + ::testing::PrintToString(E.B) + " side " + std::to_string(E.Side) +
               " kind " + std::to_string(E.Kind);
    }
};

// Renders the tree's list in its own order, to compare element by element with the scan's list.
std::vector<std::string> Describe(const TEdgeList& List) {
    std::vector<std::string> Result;
    for (const TEdge* E : List.Items())
        Result.push_back(Scan::Describe(*E));
    return Result;
}

// Seeded std::mt19937, so a seed replays the same trees and queries. Every draw advances one
// shared stream, so reordering calls changes every later value.
class Generator {
public:
    explicit Generator(unsigned Seed) : Random(Seed) {}

    // The field is 65 units square (both ends inclusive). That is small against rectangles up to
    // 15 wide and lines up to 20 long, so leaves often overlap and share borders.
    int32_t Coord() { return Between(-2, 62); }
    int32_t Between(int32_t Low, int32_t High) { return std::uniform_int_distribution<int32_t>(Low, High)(Random); }
    // Between(0, 99) has 100 equally likely values, so Chance(30) is true for draws 0 to 29, i.e.
    // 30 in 100.
    bool Chance(int Percent) { return Between(0, 99) < Percent; }
    TPoint Point() { return {Coord(), Coord()}; }

    // Mostly proper rectangles; many lines, points and junction marks; now and then an inverted one.
    TBoundingRect Rect(uint8_t Kind) {
        const TPoint P = Point();
        // A 3 by 3 square centred on P, the shape SegmentBlocked's centre test relies on.
        if (Kind == 10)
            return {P.X - 1, P.Y - 1, P.X + 1, P.Y + 1};
        if (IsLineKind(Kind) && Chance(80))
            return Chance(50) ? TBoundingRect(P.X, P.Y, P.X + Between(0, 20), P.Y)
                              : TBoundingRect(P.X, P.Y, P.X, P.Y + Between(0, 20));
        // Right lies 1 to 4 units left of Left, so this rectangle is inverted.
        if (Chance(5))
            return {P.X, P.Y, P.X - Between(1, 4), P.Y + Between(-3, 6)};
        return {P.X, P.Y, P.X + Between(0, 15), P.Y + Between(0, 15)};
    }
    uint8_t Kind() {
        // Kinds 16 and 54 each appear three times, so each is drawn with odds of 3 in 20.
        static const uint8_t Kinds[] = {3, 4, 10, 11, 13, 16, 16, 16, 17, 35, 39, 40, 41, 43, 54, 54, 54, 56, 61, 70};
        return Kinds[Between(0, static_cast<int32_t>(std::size(Kinds)) - 1)];
    }
    // Axis-parallel, a single point now and then, rarely oblique.
    std::pair<TPoint, TPoint> Segment() {
        const TPoint P = Point();
        // The oblique segment steps (5, 7). The other branches stay axis-parallel, including
        // segments of length zero.
        if (Chance(3))
            return {P, {P.X + 5, P.Y + 7}};
        if (Chance(10))
            return {P, P};
        return Chance(50) ? std::pair{P, TPoint{Coord(), P.Y}} : std::pair{P, TPoint{P.X, Coord()}};
    }
    // One of the four sides, chosen evenly, of a normalized rectangle drawn as for kind 16.
    TEdge Edge() {
        TBoundingRect R = Rect(16);
        R.Normalize();
        switch (Between(0, 3)) {
        case 0:
            return R.LeftEdge();
        case 1:
            return R.BottomEdge();
        case 2:
            return R.RightEdge();
        default:
            return R.TopEdge();
        }
    }

private:
    std::mt19937 Random;
};

// How a tree gets its leaves: one by one, in one pass, or in one pass and then more one by one (a sheet's obstacles,
// then routed wires).
enum TBuild { bdInserted, bdBalanced, bdBalancedThenInserted };

TEST(ObstacleTreeProperty, EveryQueryAnswersAsAScanOfTheLeavesInWalkOrder) {
    for (unsigned Seed = 1; Seed <= 150; ++Seed) {
        // Seed % 3 cycles through the three builds, so each build gets 50 of the 150 seeds.
        const TBuild Build = TBuild(Seed % 3);
        SCOPED_TRACE("seed " + std::to_string(Seed) + ", leaves " +
                     (Build == bdInserted   ? "inserted"
                      : Build == bdBalanced ? "built in one pass"
                                            : "built in one pass, then more inserted"));
        Generator Gen(Seed);
        TObstacleTree Tree(5);
        // Zero leaves is possible, so every query also runs on an empty tree.
        const int LeafCount = Gen.Between(0, 120);
        std::vector<TObstacleSeed> Seeds;
        for (int I = 0; I < LeafCount; ++I) {
            const uint8_t Kind = Gen.Kind();
            const TBoundingRect Rect = Gen.Rect(Kind);
            // For the mixed build with 7 leaves, leaves 0 to 2 become seeds, AddBalanced runs
            // after leaf 2, and leaves 3 to 6 are inserted. With 0 or 1 leaves the half is 0, so
            // AddBalanced never runs and every leaf is inserted.
            if (Build == bdInserted || (Build == bdBalancedThenInserted && I >= LeafCount / 2))
                Tree.AddObstacle(Rect, Kind);
            else
                Seeds.push_back({Rect, Kind});
            if (Build == bdBalancedThenInserted && I + 1 == LeafCount / 2)
                Tree.AddBalanced(Seeds);
        }
        if (Build == bdBalanced)
            Tree.AddBalanced(Seeds);
        // Marks are set before the reference is taken. The reference holds pointers to the tree's
        // own leaves, so it reads their Marked flags live.
        std::vector<TPoint> Marks;
        for (int I = 0; I < 6; ++I)
            Tree.MarkAt(Marks.emplace_back(Gen.Point()));
        const Scan Reference{WalkOrder(Tree.Root)};
        // MarkAt must have marked exactly the leaves whose stored rectangle holds any of the six
        // points, with marks adding up across calls.
        for (const TObstacle* Leaf : Reference.Leaves) {
            bool Marked = false;
            for (const TPoint M : Marks)
                Marked = Marked || Leaf->Rect.ContainsPoint(M);
            ASSERT_EQ(Leaf->Marked, Marked ? 1 : 0);
        }

        for (int Query = 0; Query < 150; ++Query) {
            const TPoint P = Gen.Point();
            const int32_t Margin = Gen.Between(0, 3);
            const TSide Side = TSide(Gen.Between(0, 3));
            SCOPED_TRACE("P " + ::testing::PrintToString(P) + " margin " + std::to_string(Margin));
            ASSERT_EQ(Tree.PointBlocked(P, Margin), Reference.PointBlocked(P, Margin));
            ASSERT_EQ(Tree.PointInPartBody(P, Margin), Reference.PointInPartBody(P, Margin));
            // Both rectangles start default, so the equality also holds when neither side finds a
            // part.
            TBoundingRect Found, Expected;
            ASSERT_EQ(Tree.PartRectAt(P, Found), Reference.PartRectAt(P, Expected));
            ASSERT_EQ(Found, Expected);
            ASSERT_EQ(Tree.IsOnLine(P), Reference.IsOnLine(P));
            ASSERT_EQ(Tree.IsLineEndAt(P), Reference.IsLineEndAt(P));
            ASSERT_EQ(Tree.LineOrientationAt(P), Reference.LineOrientationAt(P));
            ASSERT_EQ(Tree.LineAlongAt(Side, P), Reference.LineAlongAt(Side, P));
            ASSERT_EQ(Tree.MoreThanOneLineAt(P), Reference.MoreThanOneLineAt(P));

            const bool Snap = Gen.Chance(50);
            // Both copies start at P. The grid step is 5 and Snap is a coin flip.
            TPoint Stepped = P, StepExpected = P;
            ASSERT_EQ(Tree.StepOffObstacle(Stepped, Margin, 5, Snap),
                      Reference.StepOffObstacle(StepExpected, Margin, 5, Snap));
            ASSERT_EQ(Stepped, StepExpected);
            const TPoint Target = Gen.Point();
            TPoint Slid = P, SlidExpected = P;
            Tree.SlideAlongPart(Slid, Margin, Target);
            Reference.SlideAlongPart(SlidExpected, Margin, Target);
            ASSERT_EQ(Slid, SlidExpected);

            const auto [P1, P2] = Gen.Segment();
            // Half the time T1 equals P1, so the path starts at a terminal.
            const TPoint T1 = Gen.Chance(50) ? P1 : Gen.Point(), T2 = Gen.Point();
            SCOPED_TRACE("segment " + ::testing::PrintToString(P1) + ::testing::PrintToString(P2));
            ASSERT_EQ(Tree.SegmentBlocked(P1, P2), Reference.SegmentBlocked(P1, P2));
            // Starting at 3 rather than 0 catches a tree that resets the count instead of adding
            // to it.
            int32_t Count = 3, CountExpected = 3;
            ASSERT_EQ(Tree.PathMeetsLines(P1, P2, T1, T2, Count),
                      Reference.PathMeetsLines(P1, P2, T1, T2, CountExpected));
            ASSERT_EQ(Count, CountExpected);

            const TEdge E = Gen.Edge();
            SCOPED_TRACE("edge " + Scan::Describe(E));
            TEdgeList List;
            TEdgePool Pool;
            // Each query gets a fresh list and pool, and the direction passed is the edge's own
            // side.
            Tree.CollectFacingSides(E, List, E.Side, Pool);
            ASSERT_EQ(Describe(List), Reference.CollectFacingSides(E, E.Side));

            // One window in ten is left unnormalized and may be inverted.
            TBoundingRect Window(Gen.Coord(), Gen.Coord(), Gen.Coord(), Gen.Coord());
            if (Gen.Chance(90))
                Window.Normalize();
            for (const bool Rows : {true, false}) {
                // Both passes start from the same window, so the column pass does not see the row
                // pass's shrinking.
                TBoundingRect W = Window, Far, Near, WExpected = Window, FarExpected, NearExpected;
                if (Rows)
                    Tree.FindNeighboursAboveBelow(P, W, Far, Near);
                else
                    Tree.FindNeighboursLeftRight(P, W, Far, Near);
                Reference.FindNeighbours(Rows, P, WExpected, FarExpected, NearExpected);
                ASSERT_EQ(W, WExpected) << (Rows ? "rows" : "columns");
                ASSERT_EQ(Far, FarExpected);
                ASSERT_EQ(Near, NearExpected);
            }
        }
    }
}

// Sorted obstacles make a chain as deep as there are leaves: ascending along the high children, descending along the
// low ones, where every pending high child waits on the walk's stack. Neither may use the thread's stack for depth.
TEST(ObstacleTreeProperty, ChainsOfSortedObstaclesAreWalkedWithoutRecursion) {
    constexpr int32_t Leaves = 10000;
    for (const bool Ascending : {true, false}) {
        SCOPED_TRACE(Ascending ? "ascending" : "descending");
        TObstacleTree Tree(10);
        // Squares 4 apart; parts at even positions, wires at odd ones.
        for (int32_t N = 0; N < Leaves; ++N) {
            // Ascending, each square has a larger Left than every earlier one and goes high.
            // Descending, each has a smaller Left and goes low. Either way the run builds one
            // chain.
            const int32_t I = Ascending ? N : Leaves - 1 - N;
            Tree.AddObstacle(TBoundingRect(4 * I, 4 * I, 4 * I + 2, 4 * I + 2), I % 2 == 0 ? okPart : okWire);
        }
        int Depth = 0;
        // Counts inner nodes down the high (or low) spine. Finding Leaves - 1 of them means every
        // inner node is on the spine, with a leaf as its other child.
        for (const TObstacle* N = Tree.Root; !N->IsLeaf; N = Ascending ? N->HighChild : N->LowChild)
            ++Depth;
        ASSERT_EQ(Depth, Leaves - 1);

        // The last part inserted sits at the bottom of the chain, a wire beside it.
        const int32_t Deep = Ascending ? Leaves - 2 : 0;
        // Ascending, the last index 9999 is odd (a wire), so the last part is 9998. Descending,
        // the last index is 0, which is a part.
        const TPoint Centre{4 * Deep + 1, 4 * Deep + 1};
        EXPECT_TRUE(Tree.PointBlocked(Centre, 0));
        // (4I + 3, 4I + 3) lies in the gap after square I, which spans 4I to 4I + 2.
        EXPECT_FALSE(Tree.PointBlocked({Centre.X + 2, Centre.Y + 2}, 0));
        EXPECT_TRUE(Tree.SegmentBlocked({Centre.X - 10, Centre.Y}, {Centre.X + 10, Centre.Y}));
        // This is the Left of the next square, a wire. The vertical segment at x = Wire + 1, from
        // Wire - 1 to Wire + 3, crosses that square, touching one line leaf without meeting it.
        const int32_t Wire = 4 * (Deep + 1);
        int32_t Count = 0;
        EXPECT_FALSE(Tree.PathMeetsLines({Wire + 1, Wire - 1}, {Wire + 1, Wire + 3}, Centre, Centre, Count));
        EXPECT_EQ(Count, 1);

        // Every square below the middle shrinks the window in turn; the one above it ends the walk's reach.
        constexpr int32_t Middle = Leaves / 2;
        TBoundingRect Window(-10, -10, 4 * Leaves, 4 * Leaves), Above, Below;
        // P sits in the gap between square Middle (Top 4·Middle + 2) and square Middle + 1 (Bottom
        // 4·Middle + 4), so the window closes to exactly that gap.
        Tree.FindNeighboursAboveBelow({4 * Middle + 3, 4 * Middle + 3}, Window, Above, Below);
        EXPECT_EQ(Below, TBoundingRect(4 * Middle, 4 * Middle, 4 * Middle + 2, 4 * Middle + 2));
        EXPECT_EQ(Above, TBoundingRect(4 * Middle + 4, 4 * Middle + 4, 4 * Middle + 6, 4 * Middle + 6));
        EXPECT_EQ(Window, TBoundingRect(-10, 4 * Middle + 2, 4 * Leaves, 4 * Middle + 4));
    }
}

} // namespace
} // namespace wirewright
