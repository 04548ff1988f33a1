/*
 * Draws schematic objects into an SvgWriter. paintObject picks a drawing for each kind, and the
 * pen comes from the object's color, lineWidth and lineStyle through outline or filled; an
 * emphasis color replaces the color and doubles the stroke. Ports, power objects and markers get
 * their geometry from the same bounds helpers (boundsOf, powerLayout, markerTextAnchor) that
 * report their extent, so the picture matches it. paintPart draws the placed library body, then
 * each visible pin with its number and name, then the part's visible texts. Coordinates near the
 * limits are worked out in 64 bits and saturated back to 32.
 */
#include "hostsim/render/ObjectPainter.h"

#include "hostsim/plexa/ObjectBounds.h"
#include "hostsim/plexa/PartPlacer.h"

#include <algorithm>

namespace hostsim {

namespace {

constexpr int32_t Black = 0x000000;
constexpr int32_t Red = 0x0000FF;
constexpr int32_t PinColor = 0x000000;
constexpr int32_t PinTextSize = 8;
constexpr int32_t PinNumberSize = 7;
constexpr int32_t PinNumberWidth = 4; // of a character of a pin number
constexpr int32_t PinNumberGap = 1;   // between a pin number and its pin line, and its pin's outer end

// Style 1 gives 6-unit dashes with 3-unit gaps, and style 2 gives 1.5-unit dashes with 2.5-unit
// gaps. Any other style, 0 included, gives an empty dash string and a plain line.
std::string dashOf(uint8_t lineStyle) {
    switch (lineStyle) {
    case 1:
        return "6,3";
    case 2:
        return "1.5,2.5";
    default:
        return "";
    }
}

Pen outline(const SheetObject& object, int32_t emphasis) {
    Pen pen;
    // An emphasis of 0 or more replaces the color and doubles the width; for example, lineWidth 1
    // gives 1.2, or 2.4 when emphasized.
    pen.color = emphasis >= 0 ? emphasis : object.color;
    pen.width = strokeWidth(object.lineWidth) * (emphasis >= 0 ? 2 : 1);
    pen.dash = dashOf(object.lineStyle);
    return pen;
}

Pen filled(const SheetObject& object, int32_t emphasis) {
    Pen pen = outline(object, emphasis);
    // The area color is used only for solid shapes; otherwise the pen's fill stays as Pen sets it.
    if (object.isSolid)
        pen.fill = object.areaColor;
    return pen;
}

void paintPort(SvgWriter& svg, const SheetObject& port, int32_t emphasis) {
    const Rect box = boundsOf(port);
    const bool vertical = portIsVertical(port);
    const int32_t tip = PortHalfHeight;
    // Styles 1 and 3 (5 and 7 upright) point at the start, 2 and 3 (6 and 7) at the end.
    const bool pointStart = (port.style & 3) == 1 || (port.style & 3) == 3;
    const bool pointEnd = (port.style & 3) == 2 || (port.style & 3) == 3;
    // Where the pointed ends begin, inside the box (a box at the coordinate limits saturates).
    const int32_t startTip = pointStart ? tip : 0, endTip = pointEnd ? tip : 0;
    std::vector<Point> shape;
    // A port has six points, with a tip on each side. A square end puts its tip point on the
    // corner beside it. For example, with horizontal style 2, the start has left = box.left and
    // the last point (box.left, box.bottom), so that end stays square, while the end comes to a
    // point at (box.right, location.y).
    if (!vertical) {
        const int32_t mid = port.location.y;
        const int32_t left = saturate(int64_t{box.left} + startTip), right = saturate(int64_t{box.right} - endTip);
        shape = {{left, box.top},     {right, box.top},   {box.right, pointEnd ? mid : box.top},
                 {right, box.bottom}, {left, box.bottom}, {box.left, pointStart ? mid : box.bottom}};
    } else {
        const int32_t mid = port.location.x;
        const int32_t bottom = saturate(int64_t{box.bottom} + startTip), top = saturate(int64_t{box.top} - endTip);
        shape = {{box.left, bottom}, {box.left, top},     {pointEnd ? mid : box.left, box.top},
                 {box.right, top},   {box.right, bottom}, {pointStart ? mid : box.right, box.bottom}};
    }
    // Ports are always filled with their area color, whatever isSolid holds.
    Pen pen = outline(port, emphasis);
    pen.fill = port.areaColor;
    svg.polygon(shape, pen);
    // The text is centred along the port using a fixed character width. Vertical ports draw it
    // turned (rotation 1) and centred along the height from the bottom.
    const int64_t width = static_cast<int64_t>(port.text.size()) * CharWidth;
    if (!vertical)
        svg.text(
            {saturate(box.left + (box.width() - width) / 2), saturate(int64_t{port.location.y} - TextHeight / 2 + 1)},
            port.text, 0, port.textColor, 9);
    else
        svg.text({saturate(int64_t{port.location.x} + TextHeight / 2 - 1),
                  saturate(box.bottom + (box.height() - width) / 2)},
                 port.text, 1, port.textColor, 9);
}

void paintPower(SvgWriter& svg, const SheetObject& power, int32_t emphasis) {
    const PowerLayout layout = powerLayout(power);
    Pen pen = outline(power, emphasis);
    // The power stroke is fixed at 1.2 whatever lineWidth is, so emphasis changes only the color.
    pen.width = 1.2;
    const uint8_t direction = power.orientation & 3;
    const bool vertical = direction & 1;
    const Point tip = layout.tip;
    // across gives the two ends of a segment at right angles to the direction, `offset` along it
    // from the tip and `half` to each side.
    const auto across = [&](int32_t offset, int32_t half) {
        const Point centre = stepInDirection(tip, direction, offset);
        return vertical ? std::pair{offsetBy(centre, -half, 0), offsetBy(centre, half, 0)}
                        : std::pair{offsetBy(centre, 0, -half), offsetBy(centre, 0, half)};
    };
    svg.line(power.location, tip, pen);
    switch (power.style) {
    case 0: // circle
        // The circle's centre lies half the depth beyond the tip, so the circle touches the stem's
        // end.
        svg.ellipse(stepInDirection(tip, direction, PowerSymbolDepth / 2), PowerSymbolDepth / 2, PowerSymbolDepth / 2,
                    pen);
        break;
    case 1: { // arrow
        const auto [a, b] = across(0, PowerSymbolHalfWidth);
        svg.polygon({a, b, stepInDirection(tip, direction, PowerSymbolDepth)}, pen);
        break;
    }
    case 3: { // wave
        const auto [a, b] = across(0, PowerSymbolHalfWidth);
        // The wave runs from one side to the other. Its two control points sit 2 units either side
        // of the tip and are pushed 4 units forward and back along the direction, which bends the
        // curve into an S.
        svg.bezier({a, stepInDirection(across(0, 2).first, direction, 4),
                    stepInDirection(across(0, 2).second, direction, -4), b},
                   pen);
        break;
    }
    case 4: // power ground: three bars getting shorter
    case 5: // signal ground: a triangle
    case 6: // earth
        if (power.style == 5) {
            const auto [a, b] = across(0, PowerSymbolHalfWidth);
            svg.polygon({a, b, stepInDirection(tip, direction, PowerSymbolDepth)}, pen);
        } else {
            // Styles 4 and 6 both draw three bars. Bar i moves PowerBarStep·i further out and
            // loses PowerBarStep·i from each half; for example, bar 2 has half-width
            // PowerSymbolHalfWidth − 2·PowerBarStep.
            for (int i = 0; i < 3; ++i) {
                const auto [a, b] = across(PowerBarStep * i, PowerSymbolHalfWidth - PowerBarStep * i);
                svg.line(a, b, pen);
            }
        }
        break;
    // Style 2, and every style above 6, draws a single bar across the tip.
    default: { // bar
        const auto [a, b] = across(0, PowerSymbolHalfWidth);
        svg.line(a, b, pen);
        break;
    }
    }
    // The label uses the pen's color, so an emphasis colors it too.
    svg.text(layout.textAnchor, power.text, 0, pen.color);
}

void paintMarker(SvgWriter& svg, const SheetObject& marker, int32_t emphasis) {
    Pen pen = outline(marker, emphasis);
    pen.width = 1;
    const Point at = marker.location;
    if (marker.kind == Kind::ErrorMarker) {
        // An error marker is always red, even when emphasized.
        pen.color = Red;
        svg.line(offsetBy(at, -MarkerHalfSize, -MarkerHalfSize), offsetBy(at, MarkerHalfSize, MarkerHalfSize), pen);
        svg.line(offsetBy(at, -MarkerHalfSize, MarkerHalfSize), offsetBy(at, MarkerHalfSize, -MarkerHalfSize), pen);
    } else {
        svg.rect(Rect::around(at, MarkerHalfSize, MarkerHalfSize), pen);
        // Every marker that is not a probe or a stimulus, here SimVector, gets "V".
        const char* letter = marker.kind == Kind::SimProbe ? "P" : marker.kind == Kind::SimStimulus ? "S" : "V";
        svg.text(offsetBy(at, -3, -4), letter, 0, pen.color, 8);
    }
    svg.text(markerTextAnchor(marker), marker.text, 0, pen.color);
}

} // namespace

// The box's corners are given as left, bottom, right, top, with y growing upwards. For example, a
// pin with orientation 0 at (100, 50) and designator "12" has width 8, which gives the box 91, 51,
// 99, 58: just above the line, ending 1 unit short of the outer end.
Rect pinNumberBox(const SheetObject& pin) {
    const Point outer = pin.location;
    // The length is capped at 1 << 20 characters, so width is at most 2^22 and the int32 product
    // cannot overflow.
    const auto width = static_cast<int32_t>(std::min<size_t>(pin.pin->designator.size(), 1 << 20)) * PinNumberWidth;
    const int64_t x = outer.x, y = outer.y;
    switch (pin.pin->orientation & 3) {
    case 0: // outer end to the right
        return {saturate(x - PinNumberGap - width), saturate(y + PinNumberGap), saturate(x - PinNumberGap),
                saturate(y + PinNumberGap + PinNumberSize)};
    case 2: // outer end to the left
        return {saturate(x + PinNumberGap), saturate(y + PinNumberGap), saturate(x + PinNumberGap + width),
                saturate(y + PinNumberGap + PinNumberSize)};
    case 1: // outer end above: read upwards, left of the pin
        // Here the box lies left of the pin and runs down from 1 unit below the outer end, towards
        // the body.
        return {saturate(x - PinNumberGap - PinNumberSize), saturate(y - PinNumberGap - width),
                saturate(x - PinNumberGap), saturate(y - PinNumberGap)};
    // Orientation 3, with the outer end below: the box runs upwards from 1 unit above the outer
    // end.
    default: // outer end below
        return {saturate(x - PinNumberGap - PinNumberSize), saturate(y + PinNumberGap), saturate(x - PinNumberGap),
                saturate(y + PinNumberGap + width)};
    }
}

double strokeWidth(uint8_t lineWidth) {
    switch (lineWidth) {
    case 0:
        return 0.6;
    case 1:
        return 1.2;
    case 2:
        return 3.0;
    // Any lineWidth above 3 is drawn like 3.
    default:
        return 5.0;
    }
}

void paintObject(SvgWriter& svg, const SheetObject& object, int32_t emphasis) {
    const Point at = object.location;
    // Text kinds use this color directly, since they draw no pen.
    const int32_t textColor = emphasis >= 0 ? emphasis : object.color;
    switch (object.kind) {
    case Kind::Wire:
    case Kind::Bus:
    case Kind::Polyline:
        svg.polyline(object.vertices, outline(object, emphasis));
        break;
    case Kind::Bezier:
        svg.bezier(object.vertices, outline(object, emphasis));
        break;
    case Kind::Polygon:
        svg.polygon(object.vertices, filled(object, emphasis));
        break;
    case Kind::BusEntry:
    case Kind::Line:
        svg.line(at, object.corner, outline(object, emphasis));
        break;
    case Kind::Rectangle:
        // Rect::fromCorners takes the two corners in either order.
        svg.rect(Rect::fromCorners(at, object.corner), filled(object, emphasis));
        break;
    case Kind::RoundRectangle:
        svg.rect(Rect::fromCorners(at, object.corner), filled(object, emphasis), object.cornerXRadius,
                 object.cornerYRadius);
        break;
    case Kind::Ellipse:
        svg.ellipse(at, object.radius, object.secondaryRadius, filled(object, emphasis));
        break;
    case Kind::Arc:
        svg.arc(at, object.radius, object.radius, object.startAngle.toDouble(), object.endAngle.toDouble(),
                outline(object, emphasis));
        break;
    case Kind::EllipticalArc:
        svg.arc(at, object.radius, object.secondaryRadius, object.startAngle.toDouble(), object.endAngle.toDouble(),
                outline(object, emphasis));
        break;
    case Kind::Pie:
        svg.arc(at, object.radius, object.radius, object.startAngle.toDouble(), object.endAngle.toDouble(),
                filled(object, emphasis), true);
        break;
    case Kind::Image: {
        const Rect frame = Rect::fromCorners(at, object.corner);
        Pen pen = outline(object, emphasis);
        svg.rect(frame, pen);
        pen.dash = "2,2";
        // An image is drawn as a frame with dashed diagonals, with its file name (held in text)
        // near the bottom-left corner.
        svg.line({frame.left, frame.bottom}, {frame.right, frame.top}, pen);
        svg.line({frame.left, frame.top}, {frame.right, frame.bottom}, pen);
        svg.text(offsetBy({frame.left, frame.bottom}, 2, 2), object.text, 0, pen.color, 8);
        break;
    }
    case Kind::Junction: {
        Pen pen = outline(object, emphasis);
        // A junction is filled in its own outline color.
        pen.fill = pen.color;
        svg.ellipse(at, junctionRadius(object), junctionRadius(object), pen);
        break;
    }
    case Kind::NoErc: {
        // A no-ERC cross is always red at width 1.2, and ignores emphasis and lineWidth.
        Pen pen{Red, 1.2};
        svg.line(offsetBy(at, -4, -4), offsetBy(at, 4, 4), pen);
        svg.line(offsetBy(at, -4, 4), offsetBy(at, 4, -4), pen);
        break;
    }
    case Kind::Text:
    case Kind::Designator:
    case Kind::PartType:
    case Kind::Annotation:
    case Kind::NetLabel:
        // orientation is passed as the text's rotation, and the writer's default size is used.
        svg.text(at, object.text, object.orientation, textColor);
        break;
    case Kind::Port:
        paintPort(svg, object, emphasis);
        break;
    case Kind::PowerObject:
        paintPower(svg, object, emphasis);
        break;
    case Kind::ErrorMarker:
    case Kind::SimProbe:
    case Kind::SimStimulus:
    case Kind::SimVector:
        paintMarker(svg, object, emphasis);
        break;
    case Kind::LayoutDirective: {
        const Pen pen = outline(object, emphasis);
        svg.line(at, offsetBy(at, 0, 5), pen);
        svg.polygon({offsetBy(at, 0, 5), offsetBy(at, 5, 3), offsetBy(at, 0, 1)}, pen);
        break;
    }
    case Kind::Symbol:
        svg.rect(boundsOf(object), outline(object, emphasis));
        break;
    case Kind::Pin:
    // Pins and parts draw nothing here; paintPart draws them.
    case Kind::Part:
        break;
    }
}

void paintPart(SvgWriter& svg, const SheetObject& part, const PartLibrary& library) {
    const PartRecord& record = *part.part;
    const auto body = placedBody(part, library);
    if (body.empty()) {
        // A part whose library part is missing still shows where it is.
        svg.rect(record.body.united(Rect::around(part.location, 5, 5)), Pen{Red, 1, -1, "3,2"});
        svg.text(offsetBy(part.location, -3, -4), "?", 0, Red, 8);
    }
    for (const auto& item : body)
        paintObject(svg, *item);
    const bool showNames = record.component.showPinNames != 0;
    for (const auto& pinObject : record.pins) {
        const PinRecord& pin = *pinObject->pin;
        // Hidden pins are left out unless the part shows hidden pins.
        if (pin.isHidden && !record.showHiddenPins)
            continue;
        const Point outer = pinObject->location;
        const Point inner = pin.bodyEnd(outer);
        // A pin whose color is 0 falls back to PinColor.
        svg.line(inner, outer, Pen{pinObject->color ? pinObject->color : PinColor, 1.0});
        const uint8_t direction = pin.orientation & 3;
        const bool vertical = direction & 1;
        if (pin.showDesignator) {
            // Texts are anchored at their bottom left before they are turned.
            const Rect box = pinNumberBox(*pinObject);
            // A turned number is anchored at the box's right-bottom corner, and a flat one at its
            // left-bottom corner.
            svg.text(vertical ? Point{box.right, box.bottom} : Point{box.left, box.bottom}, pin.designator,
                     vertical ? 1 : 0, PinColor, PinNumberSize);
        }
        if (showNames && pin.showName) {
            // The name sits inside the body, read from the pin inwards.
            const int64_t width = static_cast<int64_t>(pin.name.size()) * PinTextSize * 6 / 10;
            // The name starts 3 units inside the body, opposite the pin's direction from its body
            // end. Where the pin points right (0) or up (1), the text is shifted back by its width
            // so that it ends at that start; for left (2) and down (3) it begins there.
            const Point start = stepInDirection(inner, static_cast<uint8_t>(direction + 2), 3);
            Point anchor = start;
            if (direction == 0)
                anchor = offsetBy(start, -width, -PinTextSize / 2);
            else if (direction == 2)
                anchor = offsetBy(start, 0, -PinTextSize / 2);
            else if (direction == 1)
                anchor = offsetBy(start, PinTextSize / 2, -width);
            else
                anchor = offsetBy(start, PinTextSize / 2, 0);
            svg.text(anchor, pin.name, vertical ? 1 : 0, PinColor, PinTextSize);
        }
    }
    for (const SheetObject* text : record.texts()) {
        // A hidden text is painted only when the part shows hidden fields and the text is not
        // empty. Deferred texts are not in texts(), so they are never painted.
        if (!text->isHidden || (record.showHiddenFields && !text->text.empty()))
            paintObject(svg, *text);
    }
}

} // namespace hostsim
