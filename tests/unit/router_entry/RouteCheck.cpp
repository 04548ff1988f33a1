/*
 * Builds three sets from the sheet's objects and tests the route against them: rectangles it may
 * not enter, points where it would join a net, and wires it may not run along. Each route segment
 * is walked against all three sets, and one line is appended per fault. ForeignWires runs before
 * ConnectorsOf because the kept wire vertices become connectors too. Start and Goal are then taken
 * out of the connectors, so the route's own ends never count as faults. An empty string means no
 * fault was found.
 */
#include "RouteCheck.h"

#include "hostsim/plexa/Geometry.h"
#include "hostsim/plexa/ObjectBounds.h"

#include <algorithm>
#include <sstream>

namespace e2e {

namespace {

using hostsim::Point;
using hostsim::Rect;

struct Obstacle {
    Rect Area;
    std::string What;
};

// Part bodies (the library body as placed), their visible designators and the free texts. A part's other texts
// (part type, descriptions, comment) are no obstacles: routes may run across them.
std::vector<Obstacle> ObstaclesOf(const hostsim::Document& sheet) {
    std::vector<Obstacle> obstacles;
    for (const auto& object : sheet.objects()) {
        if (object->kind == hostsim::Kind::Part) {
            const hostsim::SheetObject& designator = *object->part->designator;
            obstacles.push_back({object->part->body, "the body of part " + designator.text});
            if (!designator.isHidden)
                obstacles.push_back({hostsim::boundsOf(designator), "the designator \"" + designator.text + "\""});
        } else if (object->kind == hostsim::Kind::Text) {
            obstacles.push_back({hostsim::boundsOf(*object), "the text \"" + object->text + "\""});
        }
    }
    return obstacles;
}

std::string Text(Point p) {
    return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
}

// A point where a route touching it would join a net.
struct Connector {
    Point At;
    std::string What;
};

// The wires a route must not run along: every wire of the sheet; of the wire holding the route only its vertices up
// to Start, which the user drew before asking for the route.
std::vector<std::vector<Point>> ForeignWires(const hostsim::Document& sheet, const std::vector<Point>& route) {
    std::vector<std::vector<Point>> wires;
    for (const auto& object : sheet.objects()) {
        if (object->kind != hostsim::Kind::Wire)
            continue;
        const std::vector<Point>& v = object->vertices;
        // The wire holds the route when its vertices end with the route's vertices. For example,
        // wire {A, S, X, G} holds route {S, X, G}, because the two compare equal read from the
        // back.
        const bool holdsRoute = v.size() >= route.size() && std::equal(route.rbegin(), route.rend(), v.rbegin());
        // A holding wire whose size equals the route's has nothing drawn before Start, so it adds
        // no wire at all.
        if (!holdsRoute)
            wires.push_back(v);
        else if (v.size() > route.size())
            wires.emplace_back(v.begin(), v.end() - static_cast<std::ptrdiff_t>(route.size()) + 1);
    }
    return wires;
}

std::vector<Connector> ConnectorsOf(const hostsim::Document& sheet, const std::vector<std::vector<Point>>& wires) {
    std::vector<Connector> connectors;
    for (const auto& object : sheet.objects()) {
        if (object->kind == hostsim::Kind::Part) {
            for (const auto& pin : object->part->pins)
                if (!pin->pin->isHidden || object->part->showHiddenPins)
                    connectors.push_back({pin->location, "the end of a pin of " + object->part->designator->text});
        } else if (object->kind == hostsim::Kind::Junction) {
            connectors.push_back({object->location, "a junction"});
        } else if (object->kind == hostsim::Kind::PowerObject) {
            connectors.push_back({object->location, "the power object \"" + object->text + "\""});
        } else if (object->kind == hostsim::Kind::NetLabel) {
            connectors.push_back({object->location, "the net label \"" + object->text + "\""});
        } else if (object->kind == hostsim::Kind::Port) {
            const hostsim::Point end = hostsim::stepInDirection(
                object->location, hostsim::portIsVertical(*object) ? 1 : 0, std::max(object->width, 0));
            for (const Point at : {object->location, end})
                connectors.push_back({at, "an end of the port \"" + object->text + "\""});
        }
    }
    for (const std::vector<Point>& wire : wires)
        for (const Point& vertex : wire)
            connectors.push_back({vertex, "a vertex of the wire from " + Text(wire.front())});
    return connectors;
}

// The segment passes through the inside of the rectangle (running along its edge does not count).
bool Enters(Point a, Point b, const Rect& r) {
    const int32_t left = std::min(a.x, b.x), right = std::max(a.x, b.x);
    const int32_t bottom = std::min(a.y, b.y), top = std::max(a.y, b.y);
    // The comparisons are strict, so a segment lying on an edge fails. For example, with y ==
    // r.top on both ends, bottom < r.top is false. A zero-length segment strictly inside still
    // counts.
    return left < r.right && right > r.left && bottom < r.top && top > r.bottom;
}

// P lies on the axis-parallel segment A-B, ends included.
bool LiesOn(Point p, Point a, Point b) {
    // The final clause rejects oblique segments, so a point inside an oblique segment's bounding
    // box never matches. Oblique segments are reported separately.
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y) && (a.x == b.x || a.y == b.y);
}

// The two axis-parallel segments lie on one line and share more than a point.
bool RunsAlong(Point a, Point b, Point c, Point d) {
    // The overlap must have positive length. Segments meeting only end to end, such as x 0–10 and
    // 10–20, give 10 < 10, which is false. Zero-length segments never match.
    if (a.y == b.y && c.y == d.y && a.y == c.y && a.x != b.x && c.x != d.x)
        return std::max(std::min(a.x, b.x), std::min(c.x, d.x)) < std::min(std::max(a.x, b.x), std::max(c.x, d.x));
    if (a.x == b.x && c.x == d.x && a.x == c.x && a.y != b.y && c.y != d.y)
        return std::max(std::min(a.y, b.y), std::min(c.y, d.y)) < std::min(std::max(a.y, b.y), std::max(c.y, d.y));
    return false;
}

} // namespace

std::string CheckRoute(const hostsim::Document& sheet, const std::vector<Point>& route, Point start, Point goal) {
    std::ostringstream faults;
    // Returns at once because there is no segment to walk and no front or back to compare.
    if (route.size() < 2)
        return "fewer than two vertices\n";
    // Wrong ends are reported, but checking goes on.
    if (route.front() != start)
        faults << "begins at " << Text(route.front()) << ", not at the start " << Text(start) << "\n";
    if (route.back() != goal)
        faults << "ends at " << Text(route.back()) << ", not at the goal " << Text(goal) << "\n";
    const std::vector<Obstacle> obstacles = ObstaclesOf(sheet);
    const std::vector<std::vector<Point>> wires = ForeignWires(sheet, route);
    std::vector<Connector> connectors = ConnectorsOf(sheet, wires);
    // The route is meant to touch Start and Goal, which are pin ends or other net points, so they
    // must not be reported as connections.
    std::erase_if(connectors, [&](const Connector& c) { return c.At == start || c.At == goal; });
    for (size_t i = 0; i + 1 < route.size(); ++i) {
        const Point a = route[i], b = route[i + 1];
        const std::string segment = "segment " + Text(a) + "-" + Text(b);
        if (a.x != b.x && a.y != b.y)
            faults << segment << " is oblique\n";
        for (const Obstacle& o : obstacles) {
            // Only the first segment may leave the obstacle holding Start. Only the last segment,
            // where i + 2 equals the vertex count, may enter the one holding Goal. A two-vertex
            // route gets both exemptions on its single segment.
            const bool leavesStart = i == 0 && o.Area.contains(start);
            const bool entersGoal = i + 2 == route.size() && o.Area.contains(goal);
            if (!leavesStart && !entersGoal && Enters(a, b, o.Area))
                faults << segment << " crosses " << o.What << "\n";
        }
        for (const Connector& c : connectors)
            if (LiesOn(c.At, a, b))
                faults << segment << " passes through " << c.What << " at " << Text(c.At) << "\n";
        // Each route segment is compared with each segment of each foreign wire. This includes the
        // drawn part kept from the holding wire, so running back over it is reported.
        for (const std::vector<Point>& wire : wires)
            for (size_t j = 0; j + 1 < wire.size(); ++j)
                if (RunsAlong(a, b, wire[j], wire[j + 1]))
                    faults << segment << " runs along the wire from " << Text(wire.front()) << "\n";
    }
    return faults.str();
}

} // namespace e2e
