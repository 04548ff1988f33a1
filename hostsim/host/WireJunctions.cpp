#include "hostsim/host/WireJunctions.h"

#include <algorithm>
#include <numeric>

namespace hostsim {

namespace {

bool onSegment(Point p, Point a, Point b) {
    if (std::min(a.x, b.x) > p.x || p.x > std::max(a.x, b.x) || std::min(a.y, b.y) > p.y || p.y > std::max(a.y, b.y))
        return false;
    // Within the segment's box, p lies on it when p - a is a whole multiple k of the segment's smallest step. Every
    // product stays within the segment's own extent: no 32-bit coordinates can overflow it.
    const int64_t dx = int64_t{b.x} - a.x, dy = int64_t{b.y} - a.y;
    const int64_t px = int64_t{p.x} - a.x, py = int64_t{p.y} - a.y;
    if (dx == 0 || dy == 0)
        return true;
    const int64_t step = std::gcd(dx, dy);
    const int64_t ux = dx / step, uy = dy / step;
    return px % ux == 0 && py == px / ux * uy;
}

// True when `at` lies on the wire's path but is not one of its two ends.
bool onMiddleOf(const SheetObject& wire, Point at) {
    const std::vector<Point>& v = wire.vertices;
    if (v.size() < 2 || at == v.front() || at == v.back())
        return false;
    for (size_t i = 1; i < v.size(); ++i) {
        if (onSegment(at, v[i - 1], v[i]))
            return true;
    }
    return false;
}

// True when a pin end or a junction of the sheet is at `at`.
bool alreadyJoined(const Document& sheet, Point at) {
    for (const auto& object : sheet.objects()) {
        if (object->kind == Kind::Junction && object->location == at)
            return true;
        if (!object->part)
            continue;
        for (const auto& pin : object->part->pins) {
            if (pin->location == at)
                return true;
        }
    }
    return false;
}

bool endsOnAnotherWire(const Document& sheet, const SheetObject& wire, Point at) {
    return std::any_of(sheet.objects().begin(), sheet.objects().end(), [&](const auto& other) {
        return other.get() != &wire && other->kind == Kind::Wire && onMiddleOf(*other, at);
    });
}

} // namespace

std::vector<const SheetObject*> addJunctionsAtWireEnds(Document& sheet, const SheetObject& wire) {
    std::vector<const SheetObject*> added;
    if (wire.vertices.empty())
        return added;
    for (const Point end : {wire.vertices.front(), wire.vertices.back()}) {
        // alreadyJoined also sees a junction just added for the other end of a wire that ends where it starts.
        if (alreadyJoined(sheet, end) || !endsOnAnotherWire(sheet, wire, end))
            continue;
        auto junction = makeObject(Kind::Junction);
        junction->location = end;
        added.push_back(&sheet.add(std::move(junction)));
    }
    return added;
}

} // namespace hostsim
