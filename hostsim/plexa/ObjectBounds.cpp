/*
 * Computes the rectangle each sheet object covers, chosen by its kind, and the layouts of power
 * objects and markers whose texts sit beside a symbol. `boundsOf` is the entry point: it measures
 * shapes from their location, corner, radii or vertices, measures texts by fixed per-character
 * metrics, and builds composite bounds by joining a symbol's rectangle with the `textBounds` of
 * its text at an anchor from `powerLayout` or `markerTextAnchor`. Part bounds call back into
 * `boundsOf` for each pin that is shown. Coordinates are widened to 64 bits and saturated, so
 * large offsets clamp instead of wrapping.
 */
#include "hostsim/plexa/ObjectBounds.h"

#include <algorithm>

namespace hostsim {

namespace {

constexpr int32_t NoErcHalfSize = 4;
constexpr int32_t SymbolHalfSize = 5;
// Space between a symbol's far edge and the start of its text.
constexpr int32_t TextGap = 2;

// Starts from the first vertex rather than an empty rectangle, so the origin is never pulled in.
// Vertices (0,0) and (4,-2) give x 0..4, y -2..0. With no vertices the result is the single point
// at the location.
Rect verticesBounds(const SheetObject& object) {
    if (object.vertices.empty())
        return Rect::fromCorners(object.location, object.location);
    Rect bounds = Rect::fromCorners(object.vertices.front(), object.vertices.front());
    for (const Point& vertex : object.vertices)
        bounds = bounds.united(Rect::fromCorners(vertex, vertex));
    return bounds;
}

// A hidden pin widens the part only when the part shows hidden pins.
Rect partBounds(const SheetObject& part) {
    Rect bounds = part.part->body;
    for (const auto& pin : part.part->pins) {
        if (!pin->pin->isHidden || part.part->showHiddenPins)
            bounds = bounds.united(boundsOf(*pin));
    }
    return bounds;
}

// A negative width counts as zero. Both ends get a band of PortHalfHeight across the run. For a
// horizontal port of width 20 this gives y -5..5 about the location's y over the whole length.
Rect portBounds(const SheetObject& port) {
    const int32_t length = std::max(port.width, 0);
    const uint8_t direction = portIsVertical(port) ? 1 : 0;
    const Point end = stepInDirection(port.location, direction, length);
    const Rect band =
        direction ? Rect::around(port.location, PortHalfHeight, 0) : Rect::around(port.location, 0, PortHalfHeight);
    return band.united(Rect::fromCorners(end, end))
        .united(direction ? Rect::around(end, PortHalfHeight, 0) : Rect::around(end, 0, PortHalfHeight));
}

} // namespace

// Text length is capped at 2^20 characters so that the product with CharWidth stays far inside
// int64. Only the low two bits of `orientation` count. At anchor (10,20), "AB" is 12 wide:
// orientation 0 gives {10,20,22,30} and orientation 1 gives {0,20,10,32}.
Rect textBounds(Point anchor, std::string_view text, uint8_t orientation) {
    const int64_t width = static_cast<int64_t>(std::min<size_t>(text.size(), 1 << 20)) * CharWidth;
    const int64_t x = anchor.x;
    const int64_t y = anchor.y;
    switch (orientation & 3) {
    case 0:
        return {anchor.x, anchor.y, saturate(x + width), saturate(y + TextHeight)};
    case 1:
        return {saturate(x - TextHeight), anchor.y, anchor.x, saturate(y + width)};
    case 2:
        return {saturate(x - width), saturate(y - TextHeight), anchor.x, anchor.y};
    default:
        return {anchor.x, saturate(y - width), saturate(x + TextHeight), anchor.y};
    }
}

// Any style not listed falls into the default depth.
int32_t powerSymbolDepth(uint8_t style) {
    switch (style) {
    case 2: // bar
        return 0;
    case 3: // wave
    case 4: // power ground: three bars
    case 6: // earth
        return 2 * PowerBarStep;
    default: // circle, arrow, signal ground
        return PowerSymbolDepth;
    }
}

// The symbol spans from the location through the tip to `far`, and PowerSymbolHalfWidth to either
// side of the stem's axis. The text starts TextGap beyond `far` and is centred across the axis. In
// direction 2, "GND" is 18 wide, so the anchor is (far.x-20, far.y-5) and the text ends TextGap
// short of `far`.
PowerLayout powerLayout(const SheetObject& power) {
    PowerLayout layout;
    const uint8_t direction = power.orientation & 3;
    layout.tip = stepInDirection(power.location, direction, PowerStemLength);
    const bool vertical = direction & 1;
    const Point far = stepInDirection(layout.tip, direction, powerSymbolDepth(power.style));
    layout.symbol = vertical ? Rect::around(layout.tip, PowerSymbolHalfWidth, 0)
                             : Rect::around(layout.tip, 0, PowerSymbolHalfWidth);
    layout.symbol = layout.symbol.united(Rect::fromCorners(power.location, far));
    const int64_t width = static_cast<int64_t>(std::min<size_t>(power.text.size(), 1 << 20)) * CharWidth;
    const int64_t x = far.x;
    const int64_t y = far.y;
    switch (direction) {
    case 0:
        layout.textAnchor = {saturate(x + TextGap), saturate(y - TextHeight / 2)};
        break;
    case 1:
        layout.textAnchor = {saturate(x - width / 2), saturate(y + TextGap)};
        break;
    case 2:
        layout.textAnchor = {saturate(x - TextGap - width), saturate(y - TextHeight / 2)};
        break;
    default:
        layout.textAnchor = {saturate(x - width / 2), saturate(y - TextGap - TextHeight)};
        break;
    }
    return layout;
}

// The text starts TextGap past the marker square and is centred on the location's y. A marker at
// (0,0) anchors its text at (7,-5).
Point markerTextAnchor(const SheetObject& marker) {
    return {saturate(int64_t{marker.location.x} + MarkerHalfSize + TextGap),
            saturate(int64_t{marker.location.y} - TextHeight / 2)};
}

// Sizes from 0 to 3 give radii 1 to 4, and any larger size also gives 4.
int32_t junctionRadius(const SheetObject& junction) {
    return std::min<int32_t>(junction.size, 3) + 1;
}

Rect boundsOf(const SheetObject& object) {
    const Point at = object.location;
    switch (object.kind) {
    case Kind::Arc:
    case Kind::Pie:
        return Rect::around(at, object.radius, object.radius);
    case Kind::Ellipse:
    case Kind::EllipticalArc:
        return Rect::around(at, object.radius, object.secondaryRadius);
    case Kind::BusEntry:
    case Kind::Image:
    case Kind::Line:
    case Kind::Rectangle:
    case Kind::RoundRectangle:
        return Rect::fromCorners(at, object.corner);
    case Kind::Bezier:
    case Kind::Bus:
    case Kind::Polygon:
    case Kind::Polyline:
    case Kind::Wire:
        return verticesBounds(object);
    case Kind::Text:
    case Kind::Designator:
    case Kind::PartType:
    case Kind::Annotation:
    case Kind::NetLabel:
        // Free texts turn with their own orientation. The texts of markers and power objects below
        // are always measured unturned.
        return textBounds(at, object.text, object.orientation);
    case Kind::Junction:
        return Rect::around(at, junctionRadius(object), junctionRadius(object));
    case Kind::NoErc:
        return Rect::around(at, NoErcHalfSize, NoErcHalfSize);
    case Kind::ErrorMarker:
    case Kind::SimProbe:
    case Kind::SimStimulus:
    case Kind::SimVector:
        return Rect::around(at, MarkerHalfSize, MarkerHalfSize)
            .united(textBounds(markerTextAnchor(object), object.text, 0));
    case Kind::LayoutDirective:
    case Kind::Symbol:
        return Rect::around(at, SymbolHalfSize, SymbolHalfSize);
    case Kind::Port:
        return portBounds(object);
    case Kind::PowerObject: {
        const PowerLayout layout = powerLayout(object);
        return layout.symbol.united(textBounds(layout.textAnchor, object.text, 0));
    }
    case Kind::Part:
        return partBounds(object);
    case Kind::Pin:
        return Rect::fromCorners(at, object.pin->bodyEnd(at));
    }
    // Reached only by a kind value that no case names; the result is the bare location.
    return Rect::fromCorners(at, at);
}

} // namespace hostsim
