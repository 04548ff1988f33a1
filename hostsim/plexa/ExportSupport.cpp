/*
 * Helpers for exchanging object fields with a caller's buffers. They read bounded text, copy an
 * angle's raw bytes in the direction the Exchange runs, look objects up by handle and kind, and
 * move objects so that their vertices or part pieces follow.
 */
#include "hostsim/plexa/ExportSupport.h"

#include <cstring>

#include "hostsim/plexa/HandleTable.h"
#include "hostsim/plexa/PartPlacer.h"

namespace hostsim {

std::string textFromBuffer(const char* buffer, int32_t size) {
    if (!buffer || size < 1)
        return {};
    // Only size-1 bytes are searched, so the last byte is never read. A size of 5 with no zero
    // gives four characters.
    const char* end = static_cast<const char*>(std::memchr(buffer, '\0', static_cast<size_t>(size - 1)));
    return std::string(buffer, end ? static_cast<size_t>(end - buffer) : static_cast<size_t>(size - 1));
}

void Exchange::takeText(std::string& field, const char* buffer, int32_t size) {
    field = textFromBuffer(buffer, size);
}

void Exchange::angle(Real48& field, uint8_t* argument) const {
    if (!argument)
        return;
    // When reading, the field is copied out to the argument; otherwise the argument is copied into
    // the field.
    if (reading_)
        std::memcpy(argument, field.bytes.data(), field.bytes.size());
    else
        std::memcpy(field.bytes.data(), argument, field.bytes.size());
}

SheetObject* anyObject(uint32_t handle) {
    return sheetObject(handle);
}

SheetObject* objectOf(uint32_t handle, std::initializer_list<Kind> kinds) {
    return ofKinds(anyObject(handle), kinds);
}

void moveObject(SheetObject& object, Point to) {
    const Point from = object.location;
    if (from == to)
        return;
    if (kindInfo(object.kind).shape == Shape::Vertices) {
        if (object.vertices.empty())
            return; // a multi-vertex object is where its first vertex is
        for (Point& vertex : object.vertices)
            vertex = {saturate(int64_t{vertex.x} + to.x - from.x), saturate(int64_t{vertex.y} + to.y - from.y)};
        object.location = object.vertices.front();
        return;
    }
    if (object.part) {
        // The placement is taken before location changes, so movePart can move the part's pieces
        // from where they were.
        const Placement before = Placement::of(object);
        object.location = to;
        movePart(object, before);
        return;
    }
    object.location = to;
}

void writeLocation(SheetObject& object, const int32_t* x, const int32_t* y) {
    // A null coordinate keeps its current value, so one axis can be set alone.
    moveObject(object, {x ? *x : object.location.x, y ? *y : object.location.y});
}

void written(const Exchange& exchange, const SheetObject& object) {
    // Only writes change the object, so only they report a change.
    if (!exchange.reading())
        object.changed();
}

} // namespace hostsim
