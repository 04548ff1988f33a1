/*
 * Unit tests that pin down how TBoundingRect and the free point routines behave: growing, cutting
 * and normalizing rectangles, clamping to CoordinateLimit, placing points and segments against the
 * closed rectangle, and testing rectangles for overlap. Most tests are tables of cases run in a
 * loop. Each row is labelled through SCOPED_TRACE or a streamed message, so a failing row names
 * itself. The SheetRectangle fixture replaces entries of the process-wide GlobalSchApi table and
 * restores its saved copy in TearDown.
 */
#include "router/Rectangle.h"

#include "router/New_SchProcs.h"

#include "GeometryPrinters.h"

#include <gtest/gtest.h>

#include <limits>

namespace wirewright {
namespace {

// Arguments run left, bottom, right, top, so Box spans (0,0) to (10,10) with y growing upward;
// many rows below expect it unchanged.
const TBoundingRect Box(0, 0, 10, 10);

// --- State, growing and cutting
// ---------------------------------------------------------------------------------------

TEST(BoundingRect, NewRectangleIsUnsetAndTakesWhatItIncludesOrIsCutBy) {
    TBoundingRect R;
    EXPECT_FALSE(R.IsSet());
    // One coordinate other than UnsetCoord is enough for the rectangle to count as set.
    EXPECT_TRUE(TBoundingRect(UnsetCoord, UnsetCoord, UnsetCoord, 0).IsSet());

    // Including into an unset rectangle adopts the other rectangle whole, rather than widening
    // from UnsetCoord.
    R.Include(TBoundingRect(1, 2, 3, 4));
    EXPECT_EQ(R, TBoundingRect(1, 2, 3, 4));
    // Later includes widen each side to the outer extreme: left min(1,-5) = -5, bottom min(2,3) =
    // 2, right max(3,2) = 3, top max(4,9) = 9.
    R.Include(TBoundingRect(-5, 3, 2, 9));
    EXPECT_EQ(R, TBoundingRect(-5, 2, 3, 9));

    TBoundingRect Cut;
    // CutSide on an unset rectangle also adopts the band as it is.
    Cut.CutSide(TBoundingRect(1, 2, 3, 4), sdTop);
    EXPECT_EQ(Cut, TBoundingRect(1, 2, 3, 4));
    // Cutting by an unset band leaves the rectangle as it was.
    Cut.CutSide(TBoundingRect(), sdTop);
    EXPECT_EQ(Cut, TBoundingRect(1, 2, 3, 4));
}

TEST(BoundingRect, CutSideRemovesABandOnlyWhenItSharesThatSide) {
    struct Case {
        TSide Side;
        TBoundingRect Band;
        TBoundingRect Expected;
    };
    // The first four bands span a full side of Box and remove it, for example a left band from 0
    // to 3 moves the left edge to 3. Bands that start at 1 or stop at 9 miss the side, and sdBoth
    // and sdNone cut nothing, so those rows keep Box whole.
    const Case Cases[] = {
        {sdLeft, {0, 0, 3, 10}, {3, 0, 10, 10}},
        {sdBottom, {0, 0, 10, 2}, {0, 2, 10, 10}},
        {sdRight, {8, 0, 10, 10}, {0, 0, 8, 10}},
        {sdTop, {0, 7, 10, 10}, {0, 0, 10, 7}},
        {sdLeft, {1, 0, 3, 10}, Box},
        {sdTop, {0, 7, 10, 9}, Box},
        {sdBoth, {0, 7, 10, 10}, Box},
        {sdNone, {0, 0, 3, 10}, Box},
    };
    for (const Case& C : Cases) {
        TBoundingRect R = Box;
        R.CutSide(C.Band, C.Side);
        EXPECT_EQ(R, C.Expected) << "side " << int(C.Side);
    }
}

TEST(BoundingRect, CornersAreStoredAsGivenAndOnlyNormalizeOrdersThem) {
    TBoundingRect R;
    // The first point supplies left and top, the second right and bottom, with no ordering:
    // (10,-3) and (-2,7) give left 10, bottom 7, right -2, top -3.
    R.SetCorners({10, -3}, {-2, 7});
    EXPECT_EQ(R, TBoundingRect(10, 7, -2, -3));
    // Normalize swaps so that left is at most right and bottom is at most top.
    R.Normalize();
    EXPECT_EQ(R, TBoundingRect(-2, -3, 10, 7));

    // SetFromPoints orders at once, so the same two points give the normalized result directly.
    R.SetFromPoints({10, -3}, {-2, 7});
    EXPECT_EQ(R, TBoundingRect(-2, -3, 10, 7));
}

TEST(BoundingRect, GrowsAndShrinksSideBySide) {
    TBoundingRect R = Box;
    // Inflate moves every side outward by the amount, so 0..10 becomes -2..12. Deflating that by 3
    // gives 1..9.
    R.Inflate(2);
    EXPECT_EQ(R, TBoundingRect(-2, -2, 12, 12));
    R.Deflate(3);
    EXPECT_EQ(R, TBoundingRect(1, 1, 9, 9));

    TBoundingRect Copy;
    // DeflatedCopy writes into its out argument and leaves Box unchanged, as the next check
    // confirms.
    Box.DeflatedCopy(Copy, 1);
    EXPECT_EQ(Copy, TBoundingRect(1, 1, 9, 9));
    EXPECT_EQ(Box, TBoundingRect(0, 0, 10, 10));

    R = Box;
    // Only the sides whose bits are set move: left goes to -4 and top to 14, while right and
    // bottom stay.
    R.InflateSides(SideBit(sdLeft) | SideBit(sdTop), 4);
    EXPECT_EQ(R, TBoundingRect(-4, 0, 10, 14));
    // A negative amount pulls the chosen sides in: bottom goes from 0 to 1 and right from 10 to 9.
    R.InflateSides(SideBit(sdBottom) | SideBit(sdRight), -1);
    EXPECT_EQ(R, TBoundingRect(-4, 1, 9, 14));

    // Union returns the covering rectangle as a new value, which is why it can be called on the
    // const Box.
    EXPECT_EQ(Box.Union(TBoundingRect(5, -5, 20, 5)), TBoundingRect(0, -5, 20, 10));
}

// Growing, shrinking and stepping never leave the coordinates the router works in, whatever the amount.
TEST(BoundingRect, GrowsShrinksAndStepsNoFurtherThanTheCoordinateLimit) {
    constexpr int32_t L = CoordinateLimit;
    constexpr int32_t Most = std::numeric_limits<int32_t>::max();
    const TBoundingRect Whole(-L, -L, L, L);
    // Inflating at the limit stays at Whole. Inflating by INT32_MAX stops at ±L instead of
    // overflowing. Deflating by INT32_MAX carries each side across to the opposite limit, giving
    // left L and right -L. Deflating by INT32_MIN grows the rectangle and also stops at Whole.
    const struct {
        const char* Name;
        TBoundingRect From;
        // A plain function pointer is enough because every lambda below captures nothing.
        void (*Change)(TBoundingRect&);
        TBoundingRect Expected;
    } Cases[] = {
        {"inflated at the limit", Whole, [](TBoundingRect& R) { R.Inflate(2); }, Whole},
        {"inflated by the most", Box, [](TBoundingRect& R) { R.Inflate(Most); }, Whole},
        {"deflated by the most", Box, [](TBoundingRect& R) { R.Deflate(Most); }, TBoundingRect(L, L, -L, -L)},
        {"deflated by the least", Box, [](TBoundingRect& R) { R.Deflate(std::numeric_limits<int32_t>::min()); }, Whole},
        {"sides grown at the limit", Whole,
         [](TBoundingRect& R) { R.InflateSides(SideBit(sdLeft) | SideBit(sdTop), 7); }, Whole},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        TBoundingRect R = C.From;
        C.Change(R);
        EXPECT_EQ(R, C.Expected);
    }

    // Each point lies on a side that sits at the limit, so any outward step would leave the
    // coordinate range. The expected result is that the point stays where it is.
    const struct {
        TBoundingRect Rect;
        TPoint P, Expected;
    } Steps[] = {
        {TBoundingRect(0, 0, L, 10), {L, 5}, {L, 5}},
        {TBoundingRect(-L, 0, 0, 10), {-L, 5}, {-L, 5}},
        {TBoundingRect(0, 0, 10, L), {5, L}, {5, L}},
        {TBoundingRect(0, -L, 10, 0), {5, -L}, {5, -L}},
    };
    for (const auto& S : Steps) {
        SCOPED_TRACE(::testing::PrintToString(S.P));
        TPoint P = S.P;
        // Off grid the distance is Clearance + 1, which would overflow for INT32_MAX. The point
        // must still stay within the limit.
        S.Rect.StepOffBorder(P, 10, Most, false);
        EXPECT_EQ(P, S.Expected);
        P = S.P;
        // On grid the step itself is used, here INT32_MAX.
        S.Rect.StepOffBorder(P, Most, 0, true);
        EXPECT_EQ(P, S.Expected);
    }
}

TEST(PointRoutines, RealCoordinatesAreTruncatedAndCutToTheLimit) {
    const struct {
        double Value;
        int32_t Expected;
    } Cases[] = {
        {12.9, 12},
        {-12.9, -12},
        {1e300, CoordinateLimit},
        {-1e300, -CoordinateLimit},
        {4294967296.0, CoordinateLimit},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    // Truncation goes toward zero (12.9 gives 12, -12.9 gives -12). Values far beyond the limit
    // clamp to ±CoordinateLimit, and NaN gives 0.
    for (const auto& C : Cases)
        EXPECT_EQ(LimitRealCoord(C.Value), C.Expected) << C.Value;
}

// The schematic binding is a process-wide table; each test puts back what it found.
class SheetRectangle : public ::testing::Test {
protected:
    // Copies the whole table before a test installs its own callbacks.
    void SetUp() override { Saved = GlobalSchApi; }
    void TearDown() override { GlobalSchApi = Saved; }

    // Returns a fixed handle, 77, so the test can check that this handle is the one passed on to
    // the bounds query.
    static THostHandle TESSELLON_STDCALL CurrentDocument() { return 77; }
    // Records which handle it was asked about and reports Y1 above Y2 (800 against 50), so the
    // test sees whether SetToSheet orders the corners.
    static void TESSELLON_STDCALL DocumentBounds(THostHandle Object, int32_t* X1, int32_t* Y1, int32_t* X2,
                                                 int32_t* Y2) {
        Asked = Object;
        *X1 = 100;
        *Y1 = 800;
        *X2 = 1100;
        *Y2 = 50;
    }

    // Static, so the static callback can write it; SetUp does not reset it between tests.
    static inline THostHandle Asked = 0;
    TSchApiTable Saved;
};

TEST_F(SheetRectangle, TakesTheHostCornersOfTheCurrentDocumentInHostOrder) {
    GlobalSchApi.SchAPI_GetCurrentDocumentHandle = &CurrentDocument;
    GlobalSchApi.SchAPI_GetObjectBoundingRectangle = &DocumentBounds;
    TBoundingRect R;
    // SetToSheet fetches the current document handle, asks for its bounds and stores them ordered,
    // with bottom 50 and top 800.
    R.SetToSheet();
    EXPECT_EQ(Asked, 77u);
    EXPECT_EQ(R, TBoundingRect(100, 50, 1100, 800));
}

TEST_F(SheetRectangle, StaysUnchangedWithoutTheSchematicServer) {
    // A value-initialized table has no callbacks, and SetToSheet then leaves the rectangle as it
    // was.
    GlobalSchApi = TSchApiTable{};
    TBoundingRect R(1, 2, 3, 4);
    R.SetToSheet();
    EXPECT_EQ(R, TBoundingRect(1, 2, 3, 4));
}

// --- Points
// ---------------------------------------------------------------------------------------------------------------

TEST(BoundingRect, BorderPointsBelongToTopOrBottomFirst) {
    struct Case {
        TPoint P;
        bool Contains;
        TSide Border;
    };
    // All four corners report top or bottom, never left or right. The point (10,5) on the right
    // edge reports sdRight. The centre is contained but on no border, and points outside are
    // neither contained nor on a border.
    const Case Cases[] = {
        {{0, 10}, true, sdTop}, {{10, 10}, true, sdTop},   {{0, 0}, true, sdBottom},  {{10, 0}, true, sdBottom},
        {{5, 10}, true, sdTop}, {{5, 0}, true, sdBottom},  {{10, 5}, true, sdRight},  {{0, 5}, true, sdLeft},
        {{5, 5}, true, sdNone}, {{-1, 10}, false, sdNone}, {{10, 11}, false, sdNone}, {{11, 0}, false, sdNone},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(::testing::PrintToString(C.P));
        EXPECT_EQ(Box.ContainsPoint(C.P), C.Contains);
        // PointOnBorder must agree with BorderSideOf returning anything but sdNone.
        EXPECT_EQ(Box.PointOnBorder(C.P), C.Border != sdNone);
        EXPECT_EQ(Box.BorderSideOf(C.P), C.Border);
    }
}

TEST(BoundingRect, StepOffBorderMovesOneCoordinateRightLeftTopBottomInThatOrder) {
    struct Case {
        TPoint P;
        int32_t Step, Clearance;
        bool OnGrid;
        TPoint Expected;
    };
    // With step 5, the corner (10,10) moves right to (15,10). Off grid, (0,0) moves left by
    // Clearance + 1 = 3.
    const Case Cases[] = {
        {{10, 10}, 5, 2, true, {15, 10}}, // corner: the right side wins over the top
        {{0, 10}, 5, 2, true, {-5, 10}},  // corner: the left side wins over the top
        {{0, 0}, 5, 2, false, {-3, 0}},   // off grid: Clearance + 1
        {{5, 10}, 5, 2, true, {5, 15}},   //
        {{5, 0}, 5, 0, false, {5, -1}},   // clearance 0 still moves by 1
        {{10, 50}, 5, 2, true, {15, 50}}, // the side's extent is not compared
        {{5, 5}, 5, 2, true, {5, 5}},     // inside: not on any line
        {{10, 5}, 0, 2, true, {10, 5}},   // a zero step moves nothing
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(::testing::PrintToString(C.P));
        TPoint P = C.P;
        // The return value must be true exactly when the point moved.
        EXPECT_EQ(Box.StepOffBorder(P, C.Step, C.Clearance, C.OnGrid), !(C.Expected == C.P));
        EXPECT_EQ(P, C.Expected);
    }
}

// --- Segments
// -------------------------------------------------------------------------------------------------------------

TEST(BoundingRect, SegmentsTouchTheClosedRectangleAndCrossOnlyItsInterior) {
    struct Case {
        const char* What;
        TPoint P1, P2;
        bool Touches, Crosses, OnBorderLine;
    };
    // Ending at x = 0 only touches the left side, while ending at x = 1 reaches the interior and
    // crosses. The diagonal row reports none of the three even though it passes through Box, so
    // these checks only recognize horizontal and vertical segments.
    const Case Cases[] = {
        {"along the top side", {-5, 10}, {15, 10}, true, false, true},
        {"through, ends outside", {15, 5}, {-5, 5}, true, true, false},
        {"down through, ends outside", {5, -5}, {5, 15}, true, true, false},
        {"ending on the left side", {-5, 5}, {0, 5}, true, false, false},
        {"ending just inside", {-5, 5}, {1, 5}, true, true, false},
        {"starting inside", {9, 5}, {30, 5}, true, true, false},
        {"along the right side", {10, 2}, {10, 8}, true, false, true},
        {"to a corner", {10, 10}, {20, 10}, true, false, true},
        {"beside", {11, 0}, {11, 10}, false, false, false},
        {"a point inside", {5, 5}, {5, 5}, true, true, false},
        {"a point on the border", {0, 5}, {0, 5}, true, false, true},
        {"oblique", {-5, -5}, {15, 15}, false, false, false},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        EXPECT_EQ(Box.SegmentTouches(C.P1, C.P2), C.Touches);
        EXPECT_EQ(Box.SegmentCrossesInterior(C.P1, C.P2), C.Crosses);
        EXPECT_EQ(Box.SegmentOnBorderLine(C.P1, C.P2), C.OnBorderLine);
    }
    // A zero-width rectangle has no interior, yet a segment through its column counts: the span test is closed.
    EXPECT_TRUE(TBoundingRect(5, 0, 5, 10).SegmentCrossesInterior({0, 5}, {5, 5}));
    // Lying along the zero-width column itself counts as being on its line, not as crossing.
    EXPECT_FALSE(TBoundingRect(5, 0, 5, 10).SegmentCrossesInterior({5, 0}, {5, 10}));
}

TEST(BoundingRect, SegmentMeetsLineCountsLineEndsButNeverATerminal) {
    const TBoundingRect Wire(0, 5, 10, 5); // horizontal, ends (0, 5) and (10, 5)
    // Terminals placed far away, so they equal no segment end in the rows that use them.
    const TPoint Far1{-100, -100}, Far2{-200, -200};
    struct Case {
        const char* What;
        TPoint P1, P2, T1, T2;
        int32_t StartBefore, EndBefore;
        bool Meets;
        int32_t StartAfter, EndAfter;
    };
    // The counters belong to the segment's ends after ordering the upper or left end first. A
    // lower end landing on a line end adds to EndHits, and an upper end adds to StartHits. In the
    // first rows, a landing meets only if its counter was already nonzero (0→1 false, 1→2 true). A
    // landing end equal to T1 or T2 neither counts nor meets. Collinear overlaps meet without
    // counting, and touching the line at its end alone counts instead.
    const Case Cases[] = {
        {"vertical segment ending on a line end", {0, 5}, {0, 20}, Far1, Far2, 0, 0, false, 0, 1},
        {"a second line end at the same place", {0, 5}, {0, 20}, Far1, Far2, 0, 1, true, 0, 2},
        {"the end is a terminal", {0, 5}, {0, 20}, {0, 5}, Far2, 0, 1, false, 0, 1},
        {"the end is the other terminal", {0, 5}, {0, 20}, Far1, {0, 5}, 1, 1, false, 1, 1},
        {"upper end on the line end", {10, 5}, {10, -20}, Far1, Far2, 1, 0, true, 2, 0},
        {"crossing the middle", {5, 0}, {5, 9}, Far1, Far2, 0, 0, false, 0, 0},
        {"collinear, overlapping the start", {-5, 5}, {3, 5}, Far1, Far2, 0, 0, true, 0, 0},
        {"collinear, exactly the line", {10, 5}, {0, 5}, {0, 5}, {10, 5}, 0, 0, true, 0, 0},
        {"collinear, meeting only at its end", {10, 5}, {20, 5}, Far1, Far2, 0, 0, false, 1, 0},
        {"collinear, spanning it", {-1, 5}, {11, 5}, Far1, Far2, 0, 0, true, 0, 0},
        {"a point at the line end", {10, 5}, {10, 5}, Far1, Far2, 0, 0, true, 1, 1},
        {"a point at a terminal on the line", {3, 5}, {3, 5}, {3, 5}, Far2, 0, 0, true, 0, 0},
        {"parallel row above", {-5, 6}, {15, 6}, Far1, Far2, 0, 0, false, 0, 0},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        int32_t StartHits = C.StartBefore, EndHits = C.EndBefore;
        // Both counters are updated in place, so each row starts them from its own Before values.
        EXPECT_EQ(Wire.SegmentMeetsLine(C.P1, C.P2, C.T1, C.T2, StartHits, EndHits), C.Meets);
        EXPECT_EQ(StartHits, C.StartAfter);
        EXPECT_EQ(EndHits, C.EndAfter);
    }
}

TEST(BoundingRect, SegmentMeetsVerticalLineOnlyWhereTheirSpansOverlap) {
    const TBoundingRect Wire(5, 0, 5, 10); // vertical, ends (5, 10) and (5, 0)
    const TPoint Far{-100, -100};
    struct Case {
        TPoint P1, P2;
        bool Meets;
    };
    // On the line x = 5 from 0 to 10, collinear segments meet when their y spans overlap in more
    // than a point. The segment from 20 to 10 shares only y = 10 and does not meet.
    const Case Cases[] = {
        {{5, 10}, {5, 0}, true},   {{5, 20}, {5, 9}, true},   {{5, 1}, {5, -20}, true},   {{5, 30}, {5, -30}, true},
        {{5, 20}, {5, 10}, false}, {{5, 0}, {5, -20}, false}, {{6, 20}, {6, -20}, false},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(::testing::PrintToString(C.P1) + " " + ::testing::PrintToString(C.P2));
        int32_t StartHits = 0, EndHits = 0;
        EXPECT_EQ(Wire.SegmentMeetsLine(C.P1, C.P2, Far, Far, StartHits, EndHits), C.Meets);
    }
}

// --- Rectangles
// -----------------------------------------------------------------------------------------------------------

TEST(BoundingRect, SharingASideOrACornerIsNotOverlapping) {
    struct Case {
        const char* What;
        TBoundingRect Other;
        bool Overlaps;
    };
    // A flat rectangle on the top side overlaps when it spans the whole side (-5..15 covers
    // 0..10), but not when it covers only 5..15. A single point inside overlaps.
    const Case Cases[] = {
        {"shared side", {10, 0, 20, 10}, false},
        {"shared corner", {10, 10, 20, 20}, false},
        {"itself", Box, true},
        {"inside", {2, 2, 8, 8}, true},
        {"line lying on the top side", {-5, 10, 15, 10}, true},
        {"line on the top side, not spanning it", {5, 10, 15, 10}, false},
        {"line through the middle", {-5, 5, 15, 5}, true},
        {"corner inside", {5, 5, 15, 15}, true},
        {"cross", {4, -5, 6, 15}, true},
        {"same columns, lower half", {0, -5, 10, 5}, true},
        {"same rows, right part", {5, 0, 10, 10}, true},
        {"apart", {11, 0, 20, 10}, false},
        {"a point inside", {5, 5, 5, 5}, true},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.What);
        EXPECT_EQ(Box.Overlaps(C.Other), C.Overlaps);
        // Checking both orders requires Overlaps to be symmetric for every row.
        EXPECT_EQ(C.Other.Overlaps(Box), C.Overlaps);
    }
}

TEST(BoundingRect, LineOrientationNamesVerticalFirst) {
    // A single point has zero width and zero height, and it is named vertical (sdLeft), not
    // horizontal.
    EXPECT_EQ(TBoundingRect(3, 3, 3, 3).LineOrientation(), sdLeft);
    EXPECT_EQ(TBoundingRect(3, 0, 3, 9).LineOrientation(), sdLeft);
    EXPECT_EQ(TBoundingRect(0, 3, 9, 3).LineOrientation(), sdTop);
    EXPECT_EQ(Box.LineOrientation(), sdNone);
}

// --- Point routines
// ---------------------------------------------------------------------------------------------------

TEST(PointRoutines, DirectionAndOrientationOfTwoPoints) {
    struct Case {
        TPoint A, B;
        TSide Direction, Orientation;
    };
    // DirectionTo names the side that B lies toward from A: equal points give sdLeft and a
    // diagonal gives sdNone. SegmentOrientation gives sdTop for vertical or zero-length pairs,
    // sdRight for horizontal ones and sdBoth for a diagonal.
    const Case Cases[] = {
        {{0, 0}, {0, 0}, sdLeft, sdTop},    {{0, 0}, {0, 5}, sdTop, sdTop},     {{0, 0}, {0, -5}, sdBottom, sdTop},
        {{0, 0}, {5, 0}, sdRight, sdRight}, {{0, 0}, {-5, 0}, sdLeft, sdRight}, {{0, 0}, {5, 5}, sdNone, sdBoth},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(::testing::PrintToString(C.B));
        EXPECT_EQ(DirectionTo(C.A, C.B), C.Direction);
        EXPECT_EQ(SegmentOrientation(C.A, C.B), C.Orientation);
    }
    EXPECT_EQ(OppositeSide(sdLeft), sdRight);
    EXPECT_EQ(OppositeSide(sdRight), sdLeft);
    EXPECT_EQ(OppositeSide(sdBottom), sdTop);
    EXPECT_EQ(OppositeSide(sdTop), sdBottom);
}

TEST(PointRoutines, ALineRunsAlongTheSidesOfItsOrientation) {
    // O = 0 or 2 (a vertical line) runs up and down; 1 or 3 (horizontal) left and right; others nowhere.
    const bool Expected[6][4] = {
        {false, true, false, true}, {true, false, true, false},   {false, true, false, true},
        {true, false, true, false}, {false, false, false, false}, {false, false, false, false},
    };
    // O and S are cast straight to TSide, so the table checks the enum's numbering as well as the
    // rule.
    for (int O = 0; O < 6; ++O)
        for (int S = 0; S < 4; ++S)
            EXPECT_EQ(SideMatchesOrientation(TSide(O), TSide(S)), Expected[O][S]) << O << " " << S;
}

TEST(PointRoutines, OrderingPutsTheUpperOrLeftEndFirst) {
    struct Case {
        TPoint A, B, First, Second;
    };
    // Vertical pairs put the higher y first, so (0,9) comes before (0,0); horizontal pairs put the
    // smaller x first.
    const Case Cases[] = {
        {{0, 0}, {0, 9}, {0, 9}, {0, 0}},
        {{0, 9}, {0, 0}, {0, 9}, {0, 0}},
        {{9, 3}, {1, 3}, {1, 3}, {9, 3}},
        {{1, 3}, {9, 3}, {1, 3}, {9, 3}},
    };
    for (const Case& C : Cases) {
        TPoint A = C.A, B = C.B;
        OrderSegmentEnds(A, B);
        EXPECT_EQ(A, C.First);
        EXPECT_EQ(B, C.Second);
    }
}

TEST(PointRoutines, QuarterTurnsAndOffsets) {
    TPoint P{3, 1};
    // A quarter turn counter-clockwise about the origin takes (3,1) to (-1,3), and four turns in
    // all return to the start.
    RotatePoint90(P);
    EXPECT_EQ(P, (TPoint{-1, 3}));
    for (int Turn = 0; Turn < 3; ++Turn)
        RotatePoint90(P);
    EXPECT_EQ(P, (TPoint{3, 1}));
    // OffsetPoint adds dx and dy: (3,1) plus (-4,2) gives (-1,3).
    OffsetPoint(P, -4, 2);
    EXPECT_EQ(P, (TPoint{-1, 3}));
    EXPECT_TRUE(SamePoint(P, {-1, 3}));
    EXPECT_FALSE(SamePoint(P, {-1, 4}));
}

} // namespace
} // namespace wirewright
