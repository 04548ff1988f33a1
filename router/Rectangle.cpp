/*
 * Implements the rectangle's edits and tests and the free point routines in exact integer
 * arithmetic. Every result that can leave the working range goes through LimitCoord, with sums,
 * negations and clearance steps first widened to 64 bits so that the clamp sees the true value.
 * Between and StrictlyBetween carry the distinction the route search relies on: inclusive
 * comparisons answer touching, and strict ones answer crossing. Nothing here normalises a
 * rectangle by itself, and the tests compare as if Left <= Right and Bottom <= Top.
 */
#include "router/Rectangle.h"

#include "router/New_SchProcs.h"

#include <utility>

namespace wirewright {

namespace {

// Inclusive at both ends: Between(0, 0, 10) is true, while StrictlyBetween(0, 0, 10) is false.
bool Between(int32_t Low, int32_t Value, int32_t High) {
    return Low <= Value && Value <= High;
}

bool StrictlyBetween(int32_t Low, int32_t Value, int32_t High) {
    return Low < Value && Value < High;
}

} // namespace

// --- State ----------------------------------------------------------------------------------------------------------

void TBoundingRect::Assign(const TBoundingRect& Source) {
    *this = Source;
}

bool TBoundingRect::IsSet() const {
    return !(Left == UnsetCoord && Bottom == UnsetCoord && Right == UnsetCoord && Top == UnsetCoord);
}

bool TBoundingRect::Equals(const TBoundingRect& Other) const {
    return *this == Other;
}

void TBoundingRect::SetFromPoints(TPoint A, TPoint B) {
    Top = MaxCoord(A.Y, B.Y);
    Bottom = MinCoord(A.Y, B.Y);
    Left = MinCoord(A.X, B.X);
    Right = MaxCoord(A.X, B.X);
}

void TBoundingRect::SetCorners(TPoint A, TPoint B) {
    Left = A.X;
    Top = A.Y;
    Right = B.X;
    Bottom = B.Y;
}

void TBoundingRect::Limit() {
    Left = LimitCoord(Left);
    Bottom = LimitCoord(Bottom);
    Right = LimitCoord(Right);
    Top = LimitCoord(Top);
}

void TBoundingRect::Normalize() {
    if (Bottom > Top)
        std::swap(Bottom, Top);
    if (Left > Right)
        std::swap(Left, Right);
}

void TBoundingRect::SetToSheet() {
    SchAPI_GetObjectBoundingRectangle(SchAPI_GetCurrentDocumentHandle(), &Left, &Top, &Right, &Bottom);
    Limit();
}

// --- Growing and shrinking ------------------------------------------------------------------------------------------

void TBoundingRect::Inflate(int32_t Amount) {
    InflateSides(AllSides, Amount);
}

void TBoundingRect::Deflate(int32_t Amount) {
    // The negation is done in 64 bits, so it stays exact for every int32_t Amount, the lowest
    // included.
    InflateSides(AllSides, -int64_t{Amount});
}

void TBoundingRect::DeflatedCopy(TBoundingRect& Dest, int32_t Amount) const {
    Dest = *this;
    Dest.Deflate(Amount);
}

// Amount is 64-bit, so each sum is formed without overflow before clamping: Left = 10 becomes 5
// with Amount = 5 and 15 with Amount = -5.
void TBoundingRect::InflateSides(TSides Sides, int64_t Amount) {
    if (Sides & SideBit(sdLeft))
        Left = LimitCoord(Left - Amount);
    if (Sides & SideBit(sdRight))
        Right = LimitCoord(Right + Amount);
    if (Sides & SideBit(sdTop))
        Top = LimitCoord(Top + Amount);
    if (Sides & SideBit(sdBottom))
        Bottom = LimitCoord(Bottom - Amount);
}

TBoundingRect TBoundingRect::Union(const TBoundingRect& Other) const {
    return TBoundingRect(MinCoord(Left, Other.Left), MinCoord(Bottom, Other.Bottom), MaxCoord(Right, Other.Right),
                         MaxCoord(Top, Other.Top));
}

void TBoundingRect::Include(const TBoundingRect& Other) {
    *this = IsSet() ? Union(Other) : Other;
}

void TBoundingRect::CutSide(const TBoundingRect& Band, TSide Side) {
    if (!Band.IsSet())
        return;
    if (!IsSet()) {
        *this = Band;
        return;
    }
    // A side moves only when the band shares it exactly, and then it jumps to the band's far side.
    // This (0, 0, 100, 50) with Band (0, 0, 20, 50) and sdLeft gets Left = 20; a band that is not
    // flush with that side changes nothing.
    switch (Side) {
    case sdLeft:
        if (Left == Band.Left)
            Left = Band.Right;
        break;
    case sdBottom:
        if (Bottom == Band.Bottom)
            Bottom = Band.Top;
        break;
    case sdRight:
        if (Right == Band.Right)
            Right = Band.Left;
        break;
    case sdTop:
        if (Top == Band.Top)
            Top = Band.Bottom;
        break;
    default:
        break;
    }
}

// --- Point tests ----------------------------------------------------------------------------------------------------

bool TBoundingRect::ContainsPoint(TPoint P) const {
    return Between(Bottom, P.Y, Top) && Between(Left, P.X, Right);
}

bool TBoundingRect::PointOnBorder(TPoint P) const {
    return ((P.Y == Top || P.Y == Bottom) && Between(Left, P.X, Right)) ||
           ((P.X == Right || P.X == Left) && Between(Bottom, P.Y, Top));
}

TSide TBoundingRect::BorderSideOf(TPoint P) const {
    if (!PointOnBorder(P))
        return sdNone;
    if (P.Y == Top)
        return sdTop;
    if (P.Y == Bottom)
        return sdBottom;
    if (P.X == Right)
        return sdRight;
    return sdLeft;
}

bool TBoundingRect::StepOffBorder(TPoint& P, int32_t Step, int32_t Clearance, bool OnGrid) const {
    const TPoint Before = P;
    // Clearance + 1 is formed in 64 bits before clamping. With Right = 100, Clearance = 10 and
    // OnGrid false, P = (100, 40) moves to (111, 40); a P already at the limit can stay put, and
    // the answer is then false.
    const int32_t Amount = OnGrid ? Step : LimitCoord(int64_t{Clearance} + 1);
    if (P.X == Right)
        OffsetPoint(P, Amount, 0);
    else if (P.X == Left)
        OffsetPoint(P, -Amount, 0);
    else if (P.Y == Top)
        OffsetPoint(P, 0, Amount);
    else if (P.Y == Bottom)
        OffsetPoint(P, 0, -Amount);
    return !SamePoint(P, Before);
}

// --- Segment tests --------------------------------------------------------------------------------------------------

bool TBoundingRect::SegmentTouches(TPoint P1, TPoint P2) const {
    OrderSegmentEnds(P1, P2);
    // After ordering, P1 is the left end of a horizontal segment and the upper end of a vertical
    // one, so the third test is the segment spanning the whole rectangle: against (0, 0, 10, 10),
    // the segment (-5, 5)-(20, 5) touches even though neither end lies inside.
    if (P1.Y == P2.Y)
        return Between(Bottom, P1.Y, Top) &&
               (Between(Left, P1.X, Right) || Between(Left, P2.X, Right) || (P1.X <= Left && P2.X >= Right));
    if (P1.X == P2.X)
        return Between(Left, P1.X, Right) &&
               (Between(Bottom, P1.Y, Top) || Between(Bottom, P2.Y, Top) || (P1.Y >= Top && P2.Y <= Bottom));
    return false;
}

bool TBoundingRect::SegmentCrossesInterior(TPoint P1, TPoint P2) const {
    OrderSegmentEnds(P1, P2);
    // The row test is strict: against (0, 0, 10, 10), a segment along Y = 10 does not cross, nor
    // does (-5, 5)-(0, 5), which only reaches the left side.
    if (P1.Y == P2.Y)
        return StrictlyBetween(Bottom, P1.Y, Top) &&
               (StrictlyBetween(Left, P1.X, Right) || StrictlyBetween(Left, P2.X, Right) ||
                (P1.X <= Left && P2.X >= Right));
    if (P1.X == P2.X)
        return StrictlyBetween(Left, P1.X, Right) &&
               (StrictlyBetween(Bottom, P1.Y, Top) || StrictlyBetween(Bottom, P2.Y, Top) ||
                (P1.Y >= Top && P2.Y <= Bottom));
    return false;
}

bool TBoundingRect::SegmentOnBorderLine(TPoint P1, TPoint P2) const {
    // Equal points take the vertical branch first, so a single point counts only on the Left or
    // Right line.
    if (P1.X == P2.X)
        return P1.X == Right || P1.X == Left;
    if (P1.Y == P2.Y)
        return P1.Y == Top || P1.Y == Bottom;
    return false;
}

bool TBoundingRect::SegmentMeetsLine(TPoint P1, TPoint P2, TPoint T1, TPoint T2, int32_t& StartHits,
                                     int32_t& EndHits) const {
    TPoint S = P1;
    TPoint E = P2;
    OrderSegmentEnds(S, E);
    // With the ends ordered, Direction is sdRight for a horizontal segment, sdBottom for a
    // vertical one and sdLeft for a single point, which the horizontal branch then handles.
    const TSide Direction = DirectionTo(S, E);

    // A line obstacle's corners are its two ends; a terminal of the route never counts as a contact.
    const auto IsLineCorner = [&](TPoint P) {
        return !SamePoint(P, T1) && !SamePoint(P, T2) && (P.Y == Top || P.Y == Bottom) && (P.X == Left || P.X == Right);
    };
    // The counters are not reset here, so a caller passing them across several line obstacles
    // reaches 2 when two lines end at the same segment end.
    if (IsLineCorner(S))
        ++StartHits;
    if (IsLineCorner(E))
        ++EndHits;

    bool Overlap = false;
    if (Direction == sdLeft || Direction == sdRight) {
        // The span tests are half-open: against a line from X = 0 to 10, a segment from 10 to 20
        // or from -5 to 0 only meets an end and is no overlap, while 5 to 20, or exactly 0 to 10,
        // is one.
        if (Top == Bottom && Bottom == S.Y)
            Overlap = (S.X == Left && E.X == Right) || (Left <= S.X && S.X < Right) || (Left < E.X && E.X <= Right) ||
                      (S.X < Left && E.X > Right);
    } else if (Direction == sdBottom || Direction == sdTop) {
        // The same rule holds vertically with S as the upper end: a segment that starts at the
        // line's bottom end or stops at its top end does not overlap.
        if (Left == Right && Right == S.X)
            Overlap = (S.Y == Top && E.Y == Bottom) || (Bottom < S.Y && S.Y <= Top) || (Bottom <= E.Y && E.Y < Top) ||
                      (S.Y > Top && E.Y < Bottom);
    }
    return Overlap || StartHits >= 2 || EndHits >= 2;
}

// --- Rectangle tests ------------------------------------------------------------------------------------------------

TSide TBoundingRect::LineOrientation() const {
    if (Left == Right)
        return sdLeft;
    if (Top == Bottom)
        return sdTop;
    return sdNone;
}

bool TBoundingRect::Overlaps(const TBoundingRect& Other) const {
    // (0, 0, 10, 10) overlaps (5, 5, 15, 15) because its corner (10, 10) lies strictly inside;
    // against (10, 0, 20, 10) it shares only a side, and none of the sixteen conditions hold.
    const int32_t AL = Left, AB = Bottom, AR = Right, AT = Top;
    const int32_t BL = Other.Left, BB = Other.Bottom, BR = Other.Right, BT = Other.Top;
    // A corner of one strictly inside the other.
    return (BL < AL && AL < BR && BB < AT && AT < BT) || (BL < AR && AR < BR && BB < AT && AT < BT) ||
           (BL < AR && AR < BR && BB < AB && AB < BT) || (BL < AL && AL < BR && BB < AB && AB < BT) ||
           (AL < BL && BL < AR && AB < BT && BT < AT) || (AL < BR && BR < AR && AB < BT && BT < AT) ||
           (AL < BR && BR < AR && AB < BB && BB < AT) || (AL < BL && BL < AR && AB < BB && BB < AT) ||
           // One within the other's columns and spanning its rows, or the other way round.
           (AL <= BL && BR <= AR && BT >= AT && BB <= AB) || (BL <= AL && AR <= BR && AT >= BT && AB <= BB) ||
           (BL <= AL && BR >= AR && BT <= AT && BB >= AB) || (AL <= BL && AR >= BR && AT <= BT && AB >= BB) ||
           // Same columns or same rows, one side strictly inside the other's span.
           (BL == AL && BR == AR && AB < BB && BB < AT) || (BT == AT && BB == AB && AL < BR && BR < AR) ||
           (AL == BL && AR == BR && BB < AB && AB < BT) || (AT == BT && AB == BB && BL < AR && AR < BR);
}

// --- Point routines -------------------------------------------------------------------------------------------------

TSide DirectionTo(TPoint A, TPoint B) {
    // The row test runs last and overrides the column test, so equal points end as sdLeft; (0, 5)
    // to (0, 9) gives sdTop, and an oblique pair stays sdNone.
    TSide Result = sdNone;
    if (A.X == B.X)
        Result = A.Y >= B.Y ? sdBottom : sdTop;
    if (A.Y == B.Y)
        Result = B.X > A.X ? sdRight : sdLeft;
    return Result;
}

TSide OppositeSide(TSide Side) {
    switch (Side) {
    case sdLeft:
        return sdRight;
    case sdRight:
        return sdLeft;
    case sdBottom:
        return sdTop;
    case sdTop:
        return sdBottom;
    default:
        return Side;
    }
}

TSide SegmentOrientation(TPoint A, TPoint B) {
    if (A.X == B.X)
        return sdTop;
    if (A.Y == B.Y)
        return sdRight;
    return sdBoth;
}

bool SideMatchesOrientation(TSide O, TSide Side) {
    switch (O) {
    case sdLeft:
    case sdRight:
        return Side == sdBottom || Side == sdTop;
    case sdBottom:
    case sdTop:
        return Side == sdLeft || Side == sdRight;
    default:
        return false;
    }
}

// (3, 2), (3, 9) swaps to put (3, 9) first; (7, 4), (1, 4) swaps to put (1, 4) first.
void OrderSegmentEnds(TPoint& A, TPoint& B) {
    if (A.Y < B.Y)
        std::swap(A, B);
    if (A.X > B.X)
        std::swap(A, B);
}

bool SamePoint(TPoint A, TPoint B) {
    return A.X == B.X && A.Y == B.Y;
}

bool PointOnSegment(TPoint P, TPoint A, TPoint B) {
    return MinCoord(A.X, B.X) <= P.X && P.X <= MaxCoord(A.X, B.X) && MinCoord(A.Y, B.Y) <= P.Y &&
           P.Y <= MaxCoord(A.Y, B.Y);
}

void OffsetPoint(TPoint& P, int32_t DX, int32_t DY) {
    // The sums are formed in 64 bits, so any int32_t DX or DY is clamped rather than wrapped.
    P = {LimitCoord(int64_t{P.X} + DX), LimitCoord(int64_t{P.Y} + DY)};
}

void RotatePoint90(TPoint& P) {
    // (3, 4) becomes (-4, 3); the negation is widened so it stays exact before clamping.
    P = TPoint{LimitCoord(-int64_t{P.Y}), LimitCoord(P.X)};
}

} // namespace wirewright
