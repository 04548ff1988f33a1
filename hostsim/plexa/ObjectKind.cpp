/*
 * Holds one fixed table of the 31 object kinds, giving each kind's JSON name, its shape and
 * whether a sheet holds it directly. Lookup by numeric code goes through a 256-slot array built
 * from the table at compile time. Lookup by name is a linear search over the table. Both return
 * null for anything not listed.
 */
#include "hostsim/plexa/ObjectKind.h"

#include <algorithm>
#include <array>

namespace hostsim {

namespace {

// The entry order is the order allKinds reports. Designators, part types and pins are the entries
// not held directly by a sheet.
constexpr std::array<KindInfo, 31> Kinds{{
    {Kind::Arc, "arc", Shape::Point, true},
    {Kind::Bezier, "bezier", Shape::Vertices, true},
    {Kind::Bus, "bus", Shape::Vertices, true},
    {Kind::BusEntry, "busEntry", Shape::TwoPoint, true},
    {Kind::Text, "text", Shape::Point, true},
    {Kind::Ellipse, "ellipse", Shape::Point, true},
    {Kind::EllipticalArc, "ellipticalArc", Shape::Point, true},
    {Kind::ErrorMarker, "errorMarker", Shape::Point, true},
    {Kind::Image, "image", Shape::TwoPoint, true},
    {Kind::Junction, "junction", Shape::Point, true},
    {Kind::Annotation, "annotation", Shape::Point, true},
    {Kind::LayoutDirective, "layoutDirective", Shape::Point, true},
    {Kind::Line, "line", Shape::TwoPoint, true},
    {Kind::NetLabel, "netLabel", Shape::Point, true},
    {Kind::NoErc, "noErc", Shape::Point, true},
    {Kind::Part, "part", Shape::Part, true},
    {Kind::Designator, "designator", Shape::Point, false},
    {Kind::PartType, "partType", Shape::Point, false},
    {Kind::Pie, "pie", Shape::Point, true},
    {Kind::Pin, "pin", Shape::Pin, false},
    {Kind::Polygon, "polygon", Shape::Vertices, true},
    {Kind::Polyline, "polyline", Shape::Vertices, true},
    {Kind::Port, "port", Shape::Point, true},
    {Kind::PowerObject, "powerObject", Shape::Point, true},
    {Kind::Rectangle, "rectangle", Shape::TwoPoint, true},
    {Kind::RoundRectangle, "roundRectangle", Shape::TwoPoint, true},
    {Kind::SimProbe, "simProbe", Shape::Point, true},
    {Kind::SimStimulus, "simStimulus", Shape::Point, true},
    {Kind::SimVector, "simVector", Shape::Point, true},
    {Kind::Symbol, "symbol", Shape::Point, true},
    {Kind::Wire, "wire", Shape::Vertices, true},
}};

// Each kind's entry by its code, for the look-ups every vertex query makes.
constexpr std::array<const KindInfo*, 256> KindsByCode = [] {
    // Value-initialised, so every code without an entry stays null.
    std::array<const KindInfo*, 256> byCode{};
    for (const KindInfo& info : Kinds)
        byCode[static_cast<uint8_t>(info.kind)] = &info;
    return byCode;
}();

} // namespace

std::span<const KindInfo> allKinds() {
    return Kinds;
}

// Any uint8_t indexes the array, so an unlisted code yields null rather than reading out of range.
const KindInfo* findKind(uint8_t code) {
    return KindsByCode[code];
}

const KindInfo* findKind(std::string_view name) {
    const auto it =
        std::find_if(Kinds.begin(), Kinds.end(), [name](const KindInfo& info) { return info.name == name; });
    return it == Kinds.end() ? nullptr : &*it;
}

// The kind must be one listed in the table, because the pointer is dereferenced as found.
const KindInfo& kindInfo(Kind kind) {
    return *findKind(static_cast<uint8_t>(kind));
}

} // namespace hostsim
