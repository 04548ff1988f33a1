/*
 * Places and scores the pass point where a search edge is crossed into the next window. SetEntry
 * fixes where the path arrives: at the parent's pass point, or at the start exit for a first edge.
 * PlacePass aims at the straight line from there to the goal entry, clamps the point into the
 * edge's span, snaps it when asked and lets AdjustPass move it off lines and line ends; Evaluate
 * then derives path length, estimate and cost from the result. SetSlideSide, SlidePass and
 * ReverseSlide move the pass point along its edge by grid steps, turning back at an end and
 * counting turns, which Evaluate treats as blocked after two.
 */
#include "router/Edge.h"
#include "router/ObstacleTree.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace wirewright {

namespace {

// The clamps here treat A as the left end of a horizontal edge and the upper end of a vertical
// one.
bool IsHorizontal(const TEdge& E) {
    return E.Side == sdBottom || E.Side == sdTop;
}

// Inclusive at both ends, with First and Second in either order.
bool Between(int64_t Value, int64_t First, int64_t Second) {
    return (First <= Value && Value <= Second) || (Second <= Value && Value <= First);
}

// v / g truncated toward zero, and rounded to the nearest integer with halves going to the even one.
int32_t Truncated(int32_t V, int32_t G) {
    return V / G;
}

// Twice, twice the remainder's size, is computed in 64 bits so the doubling cannot overflow. Above
// G the result rounds away from zero; an exact half (equal to G) does so only when Quotient is
// odd. With G 10: 25 gives 2, 35 gives 4 and -26 gives -3.
int32_t Rounded(int32_t V, int32_t G) {
    const int32_t Quotient = V / G;
    const int64_t Twice = 2 * std::abs(static_cast<int64_t>(V) - static_cast<int64_t>(Quotient) * G);
    const int32_t Away = V < 0 ? -1 : 1;
    if (Twice > G || (Twice == G && Quotient % 2 != 0))
        return Quotient + Away;
    return Quotient;
}

bool OnGrid(int32_t V, int32_t G) {
    return V % G == 0;
}

// Only values above the int32 maximum are cut.
int32_t Saturated(int64_t Value) {
    constexpr int64_t Most = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(Value > Most ? Most : Value);
}

} // namespace

int32_t Distance(TPoint P, TPoint Q) {
    // Squares of coordinate differences can exceed 64 bits; doubles hold them.
    const double DX = static_cast<double>(Q.X) - P.X;
    const double DY = static_cast<double>(Q.Y) - P.Y;
    const double Root = std::sqrt(DX * DX + DY * DY);
    // The root is truncated toward zero: (0,0) to (3,4) gives 5, and (0,0) to (1,1) gives 1.
    return Root >= std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                       : static_cast<int32_t>(Root);
}

void TEdge::SetEntry(TPoint StartExit, const TObstacleTree& Tree) {
    // With a parent, the path arrives at the parent's pass point and takes over its kind, side and
    // line contact.
    if (Parent != nullptr) {
        Entry = Parent->Pass;
        ParentKind = Parent->Kind;
        ParentSide = Parent->Side;
        EntryOnLine = Parent->PassTouchesLine;
        return;
    }
    Entry = StartExit;
    // A wire through the start that runs along this edge's way counts as coming from this side.
    ParentSide = Tree.LineOrientationAt(StartExit);
    // An answer of sdLeft is kept only for a horizontal edge and sdTop only for a vertical one;
    // otherwise the edge's own side stands in.
    if ((ParentSide == sdLeft && !IsHorizontal(*this)) || (ParentSide == sdTop && IsHorizontal(*this)))
        ParentSide = Side;
    EntryOnLine = Tree.IsOnLine(Entry);
    ParentKind = EntryOnLine ? ekLine : ekFree;
}

void TEdge::PlacePass(TPoint /*Start*/, TPoint Goal, TPoint GoalEntry, int32_t Grid, const TObstacleTree& Tree,
                      bool Snap) {
    TPoint P;
    const double DX = static_cast<double>(GoalEntry.X) - Entry.X;
    const double DY = static_cast<double>(GoalEntry.Y) - Entry.Y;
    // When the edge's height lies between the entry and the goal, the pass point is where the line
    // from Entry to GoalEntry crosses that height; otherwise it is midway between the entry's X
    // and the goal's X. Example: Entry (0,0), GoalEntry (100,50) and A.Y 20 give M 0.5, C 0 and
    // the pass point (40,20).
    if (IsHorizontal(*this)) {
        if (Between(A.Y, Entry.Y, Goal.Y)) {
            // A vertical line keeps Entry.X; a horizontal line never reaches another height, so
            // the point is left at UnsetCoord.
            if (Entry.X == GoalEntry.X)
                P = {Entry.X, A.Y};
            else if (Entry.Y == GoalEntry.Y)
                P = {UnsetCoord, UnsetCoord};
            else {
                const double M = DY / DX;
                const double C = Entry.Y - Entry.X * M;
                P = {LimitRealCoord((A.Y - C) / M), A.Y};
            }
        } else
            P = {static_cast<int32_t>((static_cast<int64_t>(Entry.X) + Goal.X) / 2), A.Y};
    } else {
        // Mirrored for a vertical edge: with the same Entry and GoalEntry and A.X 40, the pass
        // point is (40,20).
        if (Between(A.X, Entry.X, Goal.X)) {
            if (Entry.Y == GoalEntry.Y)
                P = {A.X, Entry.Y};
            else if (Entry.X == GoalEntry.X)
                P = {UnsetCoord, UnsetCoord};
            else {
                const double M = DY / DX;
                const double C = Entry.Y - Entry.X * M;
                P = {A.X, LimitRealCoord(M * A.X + C)};
            }
        } else
            P = {A.X, static_cast<int32_t>((static_cast<int64_t>(Entry.Y) + Goal.Y) / 2)};
    }
    ClampPass(P, Grid, Snap);
    AdjustPass(Grid, Tree, Snap);
    // SavedPass is the point that slides turn back to. AtLineEnd holds only for an edge with a
    // parent whose pass point touches a line at one of its ends.
    SavedPass = Pass;
    AtLineEnd = Parent != nullptr && PassTouchesLine && PassAtLineEnd;
}

void TEdge::ClampPass(TPoint P, int32_t Grid, bool Snap) {
    TPoint Base = P;
    // Only the coordinate along the edge is tested: a point left of A or right of B on a
    // horizontal edge, or above A or below B on a vertical one, is replaced by that end.
    if (IsHorizontal(*this) ? P.X < A.X : P.Y > A.Y)
        Base = A;
    else if (IsHorizontal(*this) ? P.X > B.X : P.Y < B.Y)
        Base = B;
    Pass = Snap ? SnapPass(Base, Grid) : Base;
}

TPoint TEdge::SnapPass(TPoint P, int32_t Grid) const {
    if (Grid <= 0) // no grid to snap to
        return P;
    const int32_t G = Grid;
    // Across: down (truncated) for a top or right side, up unless already on the grid for a bottom or left side.
    const auto Across = [G](int32_t V, bool Down) {
        return Down || OnGrid(V, G) ? Truncated(V, G) * G : (Truncated(V, G) + 1) * G;
    };
    if (IsHorizontal(*this)) {
        P.Y = Across(P.Y, Side == sdTop);
        // The along coordinate is rounded to the nearest grid line, then pulled back inside the
        // span: past B it truncates, and before A it takes the next line up. Example with G 10 and
        // span 12..40: X 14 rounds to 10, which is below 12, so it becomes 20.
        int32_t X = Rounded(P.X, G) * G;
        if (X > B.X)
            X = Truncated(P.X, G) * G;
        if (X < A.X)
            X = (Truncated(P.X, G) + 1) * G;
        P.X = X;
    } else {
        P.X = Across(P.X, Side == sdRight);
        // For a vertical edge B is the lower end: below B takes the next line up, and above A
        // takes the line below.
        int32_t Y = Rounded(P.Y, G) * G;
        if (Y < B.Y)
            Y = (Truncated(P.Y, G) + 1) * G;
        if (Y > A.Y)
            Y = Truncated(P.Y, G) * G;
        P.Y = Y;
    }
    return P;
}

void TEdge::AdjustPass(int32_t Grid, const TObstacleTree& Tree, bool Snap) {
    // Snapped pass points move by whole grid steps so they stay on the grid; unsnapped ones move
    // by 3 units, with 2 as the short-hop depth.
    const int32_t Step = Snap ? Grid : 3;
    const int32_t Hop = Snap ? Grid : 2;
    const bool Horizontal = IsHorizontal(*this);

    // One step along the edge, away from its nearer end.
    const auto Nudge = [&] {
        // Example: A.X 0, B.X 100, Pass.X 70; the distance to A (70) is larger, so an unsnapped
        // Pass.X moves to 67. On a tie the point moves toward B.
        if (Horizontal)
            Pass.X += Pass.X - A.X > B.X - Pass.X ? -Step : Step;
        else
            Pass.Y += A.Y - Pass.Y > Pass.Y - B.Y ? Step : -Step;
    };
    // One step back into the corridor.
    const auto StepBack = [&] {
        switch (Side) {
        case sdLeft:
            Pass.X += Step;
            break;
        case sdBottom:
            Pass.Y += Step;
            break;
        case sdRight:
            Pass.X -= Step;
            break;
        default:
            Pass.Y -= Step;
            break;
        }
    };
    // Strict: a point exactly at A or B counts as outside.
    const auto OutsideOpenSpan = [&](TPoint P) {
        return Horizontal ? (P.X <= A.X || P.X >= B.X) : (P.Y >= A.Y || P.Y <= B.Y);
    };
    const auto AtEdgeEnd = [&] { return SamePoint(Pass, A) || SamePoint(Pass, B); };
    const auto OnEdgeLine = [&] { return Horizontal ? Pass.Y == A.Y : Pass.X == A.X; };
    // The corridor is no deeper than Depth, or the parent faced the same way and Entry is that close to the edge.
    const auto ShortHop = [&](int32_t Depth) {
        switch (Side) {
        case sdTop:
            return Corridor.Top - Corridor.Bottom <= Depth || (ParentSide == sdTop && Corridor.Top - Entry.Y <= Depth);
        case sdBottom:
            return Corridor.Top - Corridor.Bottom <= Depth ||
                   (ParentSide == sdBottom && Entry.Y - Corridor.Bottom <= Depth);
        case sdRight:
            return Corridor.Right - Corridor.Left <= Depth ||
                   (ParentSide == sdRight && Corridor.Right - Entry.X <= Depth);
        default:
            return Corridor.Right - Corridor.Left <= Depth ||
                   (ParentSide == sdLeft && Entry.X - Corridor.Left <= Depth);
        }
    };

    // A free edge's pass point is first moved off any line end lying on it.
    if (Kind == ekFree && Tree.IsLineEndAt(Pass))
        Nudge();
    // In a deep corridor with no close same-facing entry, a pass point on the edge's own line
    // steps back into the corridor and one on a line is nudged along; one still on a line after
    // that is marked not free.
    if (!ShortHop(Hop)) {
        if (OnEdgeLine())
            StepBack();
        if (Tree.IsOnLine(Pass))
            Nudge();
        PassTouchesLine = Tree.IsOnLine(Pass);
        if (PassTouchesLine)
            PassFree = false;
    } else if (EntryOnLine) {
        if (Horizontal)
            Pass.X = Entry.X;
        else
            Pass.Y = Entry.Y;
        if (OutsideOpenSpan(Pass))
            PassOutside = true;
        PassTouchesLine = Tree.IsOnLine(Pass);
    } else if (ParentKind == ekLine && Kind == ekLine && Side == ParentSide) {
        PassTouchesLine = true;
        if (AtEdgeEnd())
            Nudge();
    } else if (ParentKind == ekLine && Kind == ekFree && Side == ParentSide) {
        if (Tree.IsOnLine(Pass))
            StepBack();
        PassTouchesLine = Tree.IsOnLine(Pass);
        if (PassTouchesLine)
            Nudge();
    } else {
        if (AtEdgeEnd())
            Nudge();
        if (Tree.MoreThanOneLineAt(Pass))
            Nudge();
        PassTouchesLine = Tree.IsLineEndAt(Pass);
        if (PassTouchesLine)
            Nudge();
    }
    // A pass point pushed out of the corridor falls back to Entry, unless Entry itself lies
    // outside the open span.
    if (!Corridor.ContainsPoint(Pass) && !OutsideOpenSpan(Entry))
        Pass = Entry;
    PassAtLineEnd = PassTouchesLine && Tree.IsLineEndAt(Pass);
}

void TEdge::Evaluate(TPoint Start, TPoint Goal, TPoint GoalEntry, int32_t AvoidLevel, const TObstacleTree& Tree) {
    PathShape = Tree.ClassifyCornerByLines(Entry, Pass, Start, Goal);
    // Remaining is the straight distance still to go, and PathLength adds this hop to the parent's
    // total, so Estimate is distance travelled plus straight distance remaining.
    Remaining = Distance(Pass, GoalEntry);
    PathLength = Saturated(static_cast<int64_t>(Distance(Entry, Pass)) + (Parent != nullptr ? Parent->PathLength : 0));
    Estimate = Saturated(static_cast<int64_t>(PathLength) + Remaining);
    CrossesLine = Kind == ekLine ? 1 : 0;
    const bool Blocked = PathShape == sdNone || !PassFree || PassOutside;
    // Two slide turns mean the edge was tried both ways; a blocked pass point is costed out only
    // when it is not at a line end.
    if (SlideTurns >= 2 || (!AtLineEnd && Blocked))
        Cost = BlockedCost;
    else
        Cost = Saturated(Estimate + static_cast<int64_t>(CrossesLine) * (AvoidLevel - 1) * Estimate);
}

void TEdge::SetSlideSide(TPoint StartExit, TPoint GoalEntry) {
    // The slide starts toward the goal entry: toward larger X or Y when the start exit's
    // coordinate is smaller, otherwise toward smaller.
    if (IsHorizontal(*this))
        SlideSide = StartExit.X < GoalEntry.X ? sdRight : sdLeft;
    else
        SlideSide = StartExit.Y < GoalEntry.Y ? sdTop : sdBottom;
}

void TEdge::SlidePass(TPoint StartExit, TPoint GoalEntry, const TObstacleTree& Tree, int32_t Grid) {
    const int32_t G = Grid;
    // Each call takes one grid step; passing the edge's end turns the slide round, restarts it one
    // step beyond SavedPass on the other side, and counts a turn. Example: G 10, SavedPass.X 50,
    // span 30..80, sliding left gives 40, then 30, then 20 (below 30), which turns to 60.
    switch (SlideSide) {
    case sdLeft:
        Pass.X -= G;
        if (Pass.X < A.X) {
            ++SlideTurns;
            SlideSide = sdRight;
            Pass.X = SavedPass.X + G;
        }
        break;
    case sdBottom:
        Pass.Y -= G;
        if (Pass.Y < B.Y) {
            ++SlideTurns;
            SlideSide = sdTop;
            Pass.Y = SavedPass.Y + G;
        }
        break;
    case sdRight:
        Pass.X += G;
        if (Pass.X > B.X) {
            ++SlideTurns;
            SlideSide = sdLeft;
            Pass.X = SavedPass.X - G;
        }
        break;
    case sdTop:
        Pass.Y += G;
        if (Pass.Y > A.Y) {
            ++SlideTurns;
            SlideSide = sdBottom;
            Pass.Y = SavedPass.Y - G;
        }
        break;
    default:
        break;
    }
    // After the second turn both directions are used up, so the shape is sdNone without a corner
    // test.
    PathShape = SlideTurns == 2 ? sdNone : Tree.ClassifyCornerByLines(Entry, Pass, StartExit, GoalEntry);
}

void TEdge::ReverseSlide() {
    // When SlideSide is at most sdTop, the slide turns to the opposite way and the turn is
    // counted; the pass point always returns to SavedPass.
    if (SlideSide <= sdTop) {
        SlideSide = OppositeSide(SlideSide);
        ++SlideTurns;
    }
    Pass = SavedPass;
}

} // namespace wirewright
