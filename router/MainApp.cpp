/*
 * Holds the router instance a host drives. CreateRouterInstance makes one TMainApp for the current
 * document and builds its obstacle tree, ExecuteRoute routes through it and reports the outcome as
 * the last error, and DestroyRouterInstance drops it. Each Route first feeds the tree the vertices
 * added to the current wire since the last call, then runs one TRouteAlgorithm, splices the found
 * wire's vertices into the current wire and adds them to the tree. WireVerticesDone counts the
 * current wire's vertices the tree already holds; it restarts at 0 when a different wire is given.
 */
#include "router/MainApp.h"

#include "platform/Cursor.h"
#include "platform/LastError.h"
#include "platform/Sound.h"
#include "router/Algorithm.h"
#include "router/New_SchClass.h"
#include "router/New_SchProcs.h"
#include "router/ObstacleGathering.h"

namespace wirewright {

static_assert(CoordinateLimit == 536870912, "the text of reOutOfRange names the limit");

// ExecuteRoute fails with reNoInstance while GlobalMainApp is empty. GlobalRouteOptions is
// dereferenced by BuildObstacles and Route, so it must be set before they run.
std::unique_ptr<TMainApp> GlobalMainApp;
std::unique_ptr<TRouteOptions> GlobalRouteOptions;

namespace {

// Shows the wait cursor for its lifetime and puts the previous one back on every path out.
class TWaitCursor {
public:
    TWaitCursor() : Previous(platform::SetCursor(platform::Cursor::Wait)) {}
    ~TWaitCursor() { platform::SetCursor(Previous); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;

private:
    platform::Cursor Previous;
};

// The router's own host wires only carry vertices into the tree or the current wire; once there they go.
void ReleaseHostWire(THostHandle Wire) {
    if (Wire != 0)
        SchAPI_DestroyObject(Wire);
}

} // namespace

// A Sheet of 0 makes BuildObstacles build no tree, and Route then answers reNoSheet.
TMainApp::TMainApp() : Sheet(SchAPI_GetCurrentDocumentHandle()) {
    GridSize = ReadGridSize();
}

int32_t TMainApp::ReadGridSize() const {
    TSchSheetOptions Options(Sheet);
    Options.Query(qmRead);
    // A step no longer than the coordinates the router works in, and at least 1.
    return RoutingGrid(LimitCoord(Options.GridSize));
}

void TMainApp::BuildObstacles() {
    if (Sheet == 0)
        return;
    const TWaitCursor Wait;
    // The old tree is dropped before the new one is made, so two trees never exist at once.
    Tree.reset();
    Tree = std::make_unique<TObstacleTree>(GridSize);
    // The tree is built with one less than the configured clearance.
    Build(*Tree, Sheet, GlobalRouteOptions->Clearance() - 1);
}

bool TMainApp::Route(THostHandle Wire, TPoint Start, TPoint Goal) {
    const TWaitCursor Wait;
    // A wire other than the last one routed starts with none of its vertices counted as in the
    // tree.
    if (Wire != CurrentWire) {
        WireVerticesDone = 0;
        CurrentWire = Wire;
    }
    Failure = reNone;
    if (!Tree) {
        Failure = reNoSheet;
        return false;
    }
    // Both ends are checked against the coordinate limit before the tree is changed.
    if (!WithinLimit(Start) || !WithinLimit(Goal)) {
        Failure = reOutOfRange;
        platform::MessageBeep(0);
        return false;
    }
    AddNewWireVertices();

    THostHandle RouteWire = 0;
    {
        // The algorithm is scoped so that it is destroyed before its wire is spliced in; its
        // failure reason is kept first.
        TRouteAlgorithm Algorithm(Start, *GlobalRouteOptions, *Tree, GridSize, Sheet, Goal);
        RouteWire = Algorithm.Execute();
        Failure = Algorithm.FailureReason();
    }
    // A found wire that cannot be spliced into the current wire counts as reWireFull. The router's
    // wire is released on both paths.
    if (RouteWire != 0 && AppendRoute(RouteWire)) {
        AddRoutedWire(RouteWire);
        ReleaseHostWire(RouteWire);
        return true;
    }
    if (RouteWire != 0)
        Failure = reWireFull;
    ReleaseHostWire(RouteWire);
    platform::MessageBeep(0);
    return false;
}

void TMainApp::AddNewWireVertices() {
    if (CurrentWire == 0)
        return;
    TSchWire Current(CurrentWire);
    Current.Query(qmRead);
    const int32_t Count = Current.VertexCount;
    if (WireVerticesDone >= Count)
        return;
    // Vertices WireVerticesDone+1 to Count-1 (1-based) are copied, which leaves out the last one.
    // Example: with 2 done and a count of 6, vertices 3, 4 and 5 go into a temporary wire, which
    // feeds the tree and is then released.
    if (Count - 1 - WireVerticesDone > 0) {
        const THostHandle NewHandle = SchAPI_CreateObjectEx(okWire);
        TSchWire NewWire(NewHandle);
        NewWire.Query(qmRead);
        NewWire.VertexCount = 0;
        NewWire.Vertices.fill(TPoint{0, 0});
        for (int32_t i = WireVerticesDone + 1; i <= Count - 1; ++i)
            NewWire.Vertices[NewWire.VertexCount++] = Current.Vertices[i - 1];
        NewWire.Query(qmWrite);
        AddWire(*Tree, NewHandle);
        ReleaseHostWire(NewHandle);
    }
    // The count recorded stops short of the last vertex.
    WireVerticesDone = Count - 1;
}

void TMainApp::AddRoutedWire(THostHandle RouteWire) {
    if (RouteWire == 0)
        return;
    TSchWire Routed(RouteWire);
    Routed.Query(qmRead);
    AddWire(*Tree, RouteWire);
    // The routed vertices now count as done, so the next call does not feed them to the tree
    // again.
    WireVerticesDone += Routed.VertexCount;
}

bool TMainApp::AppendRoute(THostHandle RouteWire) {
    if (RouteWire == 0)
        return false;
    if (CurrentWire == 0)
        return true;
    TSchWire Current(CurrentWire);
    TSchWire Routed(RouteWire);
    Current.Query(qmRead);
    Routed.Query(qmRead);
    // The route replaces the start point and the loose end; nothing may go past the wire's last vertex.
    if (Current.VertexCount < 2 || Current.VertexCount - 2 + Routed.VertexCount > WireVertexLimit)
        return false;
    // The last two vertices are dropped and the route, which is goal first, is appended from its
    // last vertex back, so the current wire now ends at the goal. Example: 5 vertices and a
    // 4-vertex route give 3 + 4 = 7.
    Current.VertexCount -= 2;
    for (int32_t i = Routed.VertexCount; i >= 1; --i)
        Current.Vertices[Current.VertexCount++] = Routed.Vertices[i - 1];
    Current.Query(qmWrite);
    return true;
}

void CreateRouterInstance() {
    // A second call keeps the existing instance and its tree.
    if (GlobalMainApp)
        return;
    GlobalMainApp = std::make_unique<TMainApp>();
    GlobalMainApp->BuildObstacles();
}

void DestroyRouterInstance() {
    GlobalMainApp.reset();
}

bool ExecuteRoute(THostHandle Wire, TPoint Start, TPoint Goal) {
    if (!GlobalMainApp) {
        platform::SetLastError(reNoInstance);
        return false;
    }
    const bool Routed = GlobalMainApp->Route(Wire, Start, Goal);
    // Success sets the last error to reNone; a failure sets it to Route's reason.
    platform::SetLastError(Routed ? reNone : GlobalMainApp->Failure);
    return Routed;
}

} // namespace wirewright
