#include "router/SheetQueries.h"

#include "router/New_SchProcs.h"
#include "router/ObstacleTree.h"

#include <array>

namespace wirewright {

namespace {

// Ports run along their width from their location: to the right, or upward for the styles with this bit (4 to 7).
constexpr uint8_t PortUpwardStyleBit = 4;

// Visits the handles of the current document's objects of the kinds in Kinds in the rectangle with corners A and B
// until Visit answers false.
template <typename Visitor> void ForEachObjectIn(TPoint A, TPoint B, TObjectKindSet Kinds, Visitor Visit) {
    const THostHandle Iterator =
        SchAPI_CreateSpatialIterator(SchAPI_GetCurrentDocumentHandle(), A.X, A.Y, B.X, B.Y, &Kinds);
    int32_t Unused = 0;
    for (THostHandle Handle = SchAPI_GetFirstSpatialObject(Iterator, &Unused); Handle != 0;
         Handle = SchAPI_GetNextSpatialObject(Iterator, &Unused))
        if (!Visit(Handle))
            break;
    SchAPI_DestroySpatialIterator(Iterator);
}

// Visits the parts at P, read, until Visit answers false.
template <typename Visitor> void ForEachPartAt(TPoint P, Visitor Visit) {
    ForEachObjectIn(P, P, KindSetOf(okPart), [&](THostHandle Handle) {
        TSchPart Part(Handle);
        Part.Query(qmRead);
        return Visit(Part);
    });
}

// Visits the pins among the library items of the part's library component, in library coordinates, until Visit answers
// false.
template <typename Visitor> void ForEachLibraryPin(TSchPart& Part, Visitor Visit) {
    const THostHandle Component = SchAPI_GetLibraryComponentHandle(Part.LibReference.Data(), HostTextSize);
    const THostHandle Container = SchAPI_GetLibraryPartContainer(Component, Part.PartId, Part.CompDisplayMode);
    const THostHandle Iterator = SchAPI_CreateGroupIterator(Container);
    for (THostHandle Item = SchAPI_GetFirstGroupObject(Iterator); Item != 0;
         Item = SchAPI_GetNextGroupObject(Iterator)) {
        if (ObjectKindOf(Item) == okPin && !Visit(Item))
            break;
    }
    SchAPI_DestroyGroupIterator(Iterator);
}

// The corners (X1, Y1) and (X2, Y2) of a pin's rectangle as the host reports them, cut to the coordinate limit.
void PinCorners(THostHandle Pin, TPoint& A, TPoint& B) {
    TSchPin Wrapper(Pin);
    Wrapper.Query(qmRead);
    Wrapper.GetBoundingRect(A.X, A.Y, B.X, B.Y);
    A = LimitPoint(A);
    B = LimitPoint(B);
}

// The corners of a library pin placed on the sheet for Part; false when the host made no copy.
bool PlacedPinCorners(THostHandle PinItem, const TSchPart& Part, TPoint& A, TPoint& B) {
    const THostHandle Copy = SchAPI_ReplicatePartItem(PinItem, Part.Handle);
    if (Copy == 0)
        return false;
    PinCorners(Copy, A, B);
    SchAPI_DestroyPartItem(Copy);
    return true;
}

// Visits the connection points of the placed, visible pins of Part (their outer ends) until Visit answers false.
template <typename Visitor> void ForEachPinEnd(THostHandle PartHandle, Visitor Visit) {
    TSchPart Part(PartHandle);
    Part.Query(qmRead);
    const THostHandle Iterator = SchAPI_CreateGroupIterator(PartHandle);
    TSchPin Pin(0);
    for (THostHandle Item = SchAPI_GetFirstGroupObject(Iterator); Item != 0;
         Item = SchAPI_GetNextGroupObject(Iterator)) {
        Pin.Handle = Item;
        Pin.Query(qmRead);
        if ((Pin.IsHidden == 0 || Part.ShowHiddenPins != 0) && !Visit(LimitPoint(Pin.Location)))
            break;
    }
    SchAPI_DestroyGroupIterator(Iterator);
}

// Both ends of a port: its location and the point its width away.
std::array<TPoint, 2> PortEnds(THostHandle Port) {
    uint8_t Style = 0, IOType = 0, Alignment = 0, Selection = 0;
    int32_t Width = 0, X = 0, Y = 0, Color = 0, AreaColor = 0, TextColor = 0;
    TTextBuffer Name;
    SchAPI_QueryPort(qmRead, Port, &Style, &IOType, &Alignment, &Width, &X, &Y, &Color, &AreaColor, &TextColor,
                     &Selection, Name.Address());
    const TPoint Location = LimitPoint({X, Y});
    TPoint End = Location;
    const int32_t Length = MaxCoord(LimitCoord(Width), 0);
    if ((Style & PortUpwardStyleBit) != 0)
        OffsetPoint(End, 0, Length);
    else
        OffsetPoint(End, Length, 0);
    return {Location, End};
}

bool HasCornerAt(TPoint A, TPoint B, TPoint P) {
    return (P.X == A.X || P.X == B.X) && (P.Y == A.Y || P.Y == B.Y);
}

// The placed pin of Part with a corner at P: its corners.
bool PinWithCornerAt(TSchPart& Part, TPoint P, TPoint& A, TPoint& B) {
    bool Found = false;
    ForEachLibraryPin(Part, [&](THostHandle PinItem) {
        Found = PlacedPinCorners(PinItem, Part, A, B) && HasCornerAt(A, B, P);
        return !Found;
    });
    return Found;
}

} // namespace

bool TwoPinsAt(TPoint P) {
    int Counted = 0;
    ForEachPartAt(P, [&](TSchPart& Part) {
        TPoint A, B;
        if (PinWithCornerAt(Part, P, A, B))
            ++Counted;
        return Counted < 2;
    });
    return Counted >= 2;
}

TSide PinOrientationAt(TPoint P) {
    TSide Orientation = sdNone;
    ForEachPartAt(P, [&](TSchPart& Part) {
        TPoint A, B;
        if (PinWithCornerAt(Part, P, A, B))
            Orientation = SegmentOrientation(A, B);
        return false;
    });
    return Orientation;
}

TPoint PinHotSpot(TSchPart& Part, THostHandle PinItem) {
    TPoint A, B;
    PinCorners(PinItem, A, B);
    const int QuarterTurns = Part.Orientation <= 3 ? Part.Orientation : 0;
    for (int Turn = 0; Turn < QuarterTurns; ++Turn) {
        RotatePoint90(A);
        RotatePoint90(B);
    }
    OffsetPoint(A, Part.Location.X, Part.Location.Y);
    OffsetPoint(B, Part.Location.X, Part.Location.Y);
    OrderSegmentEnds(A, B);

    TBoundingRect PartRect;
    Part.GetBoundingRect(PartRect.Left, PartRect.Top, PartRect.Right, PartRect.Bottom);
    PartRect.Normalize();
    PartRect.Limit();
    if (A.Y == B.Y)
        return A.X == PartRect.Left ? A : B;
    return A.Y == PartRect.Top ? A : B;
}

bool IsOutermostPinEnd(TPoint P, TSide Side) {
    TPoint Best = P;
    ForEachPartAt(P, [&](TSchPart& Part) {
        ForEachLibraryPin(Part, [&](THostHandle PinItem) {
            const TPoint Q = PinHotSpot(Part, PinItem);
            const bool Further = (Side == sdLeft && Q.Y == Best.Y && Q.X < Best.X) ||
                                 (Side == sdRight && Q.Y == Best.Y && Q.X > Best.X) ||
                                 (Side == sdBottom && Q.X == Best.X && Q.Y < Best.Y) ||
                                 (Side == sdTop && Q.X == Best.X && Q.Y > Best.Y);
            if (Further)
                Best = Q;
            return true;
        });
        return false;
    });
    return Best == P;
}

bool WireLeavesPinAt(const TObstacleTree& Tree, TPoint P, int32_t Margin) {
    return Tree.IsLineEndAt(P) && Tree.PointInPartBody(P, Margin) && Tree.LineAlongAt(PinOrientationAt(P), P);
}

bool WireVertexOn(TPoint P1, TPoint P2, TPoint T1, TPoint T2) {
    bool Found = false;
    ForEachObjectIn(P1, P2, KindSetOf(okWire), [&](THostHandle Handle) {
        TSchWire Wire(Handle);
        Wire.Query(qmRead);
        for (int32_t i = 0; i < Wire.VertexCount && !Found; ++i) {
            const TPoint V = Wire.Vertices[static_cast<std::size_t>(i)];
            Found = PointOnSegment(V, P1, P2) && !SamePoint(V, T1) && !SamePoint(V, T2);
        }
        return !Found;
    });
    return Found;
}

bool HotSpotOn(TPoint P1, TPoint P2, TPoint T1, TPoint T2) {
    constexpr TObjectKindSet Kinds =
        KindSetOf(okPart) | KindSetOf(okPowerObject) | KindSetOf(okPort) | KindSetOf(okNetLabel);
    bool Found = false;
    const auto Joins = [&](TPoint Spot) {
        Found = PointOnSegment(Spot, P1, P2) && !SamePoint(Spot, T1) && !SamePoint(Spot, T2);
        return !Found;
    };
    ForEachObjectIn(P1, P2, Kinds, [&](THostHandle Handle) {
        switch (ObjectKindOf(Handle)) {
        case okPart:
            ForEachPinEnd(Handle, Joins);
            break;
        case okPort:
            for (const TPoint End : PortEnds(Handle))
                if (!Joins(End))
                    break;
            break;
        default: {
            TSchObject Object(Handle);
            Object.Query(qmRead);
            Joins(LimitPoint(Object.Location));
            break;
        }
        }
        return !Found;
    });
    return Found;
}

bool IsPinHidden(THostHandle Pin) {
    if (Pin == 0)
        return true;
    TSchPin Wrapper(Pin);
    Wrapper.Query(qmRead);
    return Wrapper.IsHidden != 0;
}

bool SheetSnapsToGrid(THostHandle Document) {
    if (Document == 0)
        return true;
    TSchSheetOptions Options(Document);
    Options.Query(qmRead);
    return Options.SnapToGrid != 0;
}

} // namespace wirewright
