// Record queries of single objects through the plug-ins' function types: texts, vertices, angles, rectangles,
// new objects, and what a write does to the sheet.
#include <cstring>
#include <set>

#include <gtest/gtest.h>

#include "capture/SchAPITypes.h"
#include "hostsim/plexa/ObjectBounds.h"
#include "hostsim/plexa/PartPlacer.h"
#include "hostsim/plexa/SchApi.h"
#include "router/New_SchAPITypes.h"
#include "tests/unit/hostsim/StoreFixture.h"

namespace hostsim::test {
namespace {

// Each test starts with board.sch open as the current document. The handles and records below are
// looked up on it.
class ObjectQueriesTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        board = &openCurrent(example("board.sch"));
    }
    Document* board = nullptr;
};

// The first argument of each query chooses the direction, as these tests use it. 1 reads the
// object into the pointed values, and 0 writes the pointed values into the object. A query returns
// 0 on success and 1 on failure.
TEST_F(ObjectQueriesTest, TextsAreCutTo255CharactersAndTerminated) {
    SheetObject& label = find(*board, Kind::NetLabel, "D0");
    label.text = std::string(300, 'a');
    char buffer[300];
    std::memset(buffer, 'x', sizeof buffer);
    char* reference = buffer;
    int32_t x = 0, y = 0, color = 0, font = 0;
    uint8_t orientation = 0, selection = 0;
    const snapscribe::TSchAPI_QueryNetLabel query = &SchAPI_QueryNetLabel;
    // A read copies at most 255 characters plus a terminator. With 300 'a' characters,
    // buffer[0..254] gets 'a' and buffer[255] gets '\0', while buffer[256] keeps its 'x'.
    ASSERT_EQ(0, query(1, label.handle, &x, &y, &orientation, &color, &font, &selection, &reference));
    EXPECT_EQ(255u, std::strlen(buffer));
    EXPECT_EQ('x', buffer[256]) << "nothing is written past the 256-byte buffer";
    EXPECT_EQ((Point{x, y}), label.location);

    // A write takes at most 255 characters from the caller's buffer, terminated or not.
    std::memset(buffer, 'b', sizeof buffer);
    // The buffer is now 300 unterminated 'b' characters, and the write stops after 255 of them.
    ASSERT_EQ(0, query(0, label.handle, &x, &y, &orientation, &color, &font, &selection, &reference));
    EXPECT_EQ(std::string(255, 'b'), label.text);
}

TEST_F(ObjectQueriesTest, AQueryOfTheWrongKindOrAnUnknownHandleTouchesNothing) {
    const Handle wire = find(*board, Kind::Wire).handle;
    uint8_t width = 77, selection = 77;
    int32_t color = 77;
    const snapscribe::TSchAPI_QueryBus queryBus = &SchAPI_QueryBus;
    // The handles are a wire (the wrong kind for a bus query), 0, an unknown handle and the
    // document's own handle. Each must fail with 1 and leave width and color at 77.
    for (const Handle handle : {wire, Handle{0}, Handle{0xFFFFFF}, board->handle()}) {
        EXPECT_EQ(1, queryBus(1, handle, &width, &color, &selection)) << handle;
        EXPECT_EQ(77, width);
        EXPECT_EQ(77, color);
    }
    EXPECT_EQ(0, SchAPI_QueryWire(1, wire, &width, &color, &selection));
    // An unknown handle reports id 0, and a wire reports 54, the same id that creates a wire in a
    // later test.
    EXPECT_EQ(0, SchAPI_GetObjectIdFromObjectHandle(0x00ABCDEF));
    EXPECT_EQ(54, SchAPI_GetObjectIdFromObjectHandle(wire));
}

TEST_F(ObjectQueriesTest, VerticesAreOneBasedAndAWriteReshapesTheWire) {
    SheetObject& wire = find(*board, Kind::Wire);
    const snapscribe::TSchAPI_QueryVertexCount count = &SchAPI_QueryVertexCount;
    const wirewright::TSchAPI_QueryVertexAt at = &SchAPI_QueryVertexAt;
    // On a read the third argument is not a count to set, and the call returns the wire's vertex
    // count.
    ASSERT_EQ(2, count(1, wire.handle, 0));
    int32_t x = -1, y = -1;
    ASSERT_EQ(0, at(1, wire.handle, 1, &x, &y));
    EXPECT_EQ(wire.vertices[0], (Point{x, y}));
    // Vertex indices run from 1 to the count, so 0, 3 and -1 all fail on a two-vertex wire.
    for (const int32_t outside : {0, 3, -1}) {
        EXPECT_EQ(1, at(1, wire.handle, outside, &x, &y)) << outside;
    }

    // A write of the count resizes the wire and returns the new count. The three vertices are then
    // set one by one through the one-based index.
    EXPECT_EQ(3, count(0, wire.handle, 3));
    const Point shape[] = {{0, 0}, {0, 100}, {100, 100}};
    for (int32_t i = 1; i <= 3; ++i) {
        int32_t vx = shape[i - 1].x, vy = shape[i - 1].y;
        ASSERT_EQ(0, at(0, wire.handle, i, &vx, &vy));
    }
    EXPECT_EQ((std::vector<Point>(std::begin(shape), std::end(shape))), wire.vertices);
    EXPECT_EQ((Point{0, 0}), wire.location) << "a multi-vertex object is where its first vertex is";

    // Moving the object moves every vertex.
    uint8_t kind = 0, selection = 0;
    int32_t mx = 10, my = 20, color = wire.color;
    // Writing the primitive's position moves the whole wire by the difference from its first
    // vertex. From (0,0) to (10,20), every vertex shifts by (10,20). The color passed is the
    // wire's own, so it stays as it is.
    ASSERT_EQ(0, SchAPI_QueryPrimitive(0, wire.handle, &kind, &mx, &my, &color, &selection));
    EXPECT_EQ((std::vector<Point>{{10, 20}, {10, 120}, {110, 120}}), wire.vertices);

    // A negative count empties the wire and returns 0.
    EXPECT_EQ(0, count(0, wire.handle, -5));
    EXPECT_TRUE(wire.vertices.empty());
}

TEST_F(ObjectQueriesTest, AnglesTravelAsSixByteReals) {
    SheetObject& arc = find(*board, Kind::Arc);
    int32_t x, y, radius, color;
    uint8_t width, selection, start[6], end[6];
    // Each angle comes back as 6 raw bytes and is decoded through Real48. The arc on board.sch
    // runs from 0 to 180 degrees.
    ASSERT_EQ(0, SchAPI_QueryArc(1, arc.handle, &x, &y, &radius, &width, start, end, &color, &selection));
    Real48 startAngle, endAngle;
    std::memcpy(startAngle.bytes.data(), start, 6);
    std::memcpy(endAngle.bytes.data(), end, 6);
    EXPECT_EQ(0.0, startAngle.toDouble());
    EXPECT_EQ(180.0, endAngle.toDouble());
    // The first byte is the exponent with bias 129 (0x88 = 136 = 129 + 7). The last byte holds the
    // sign and the top mantissa bits (0x34 / 128 = 0.40625).
    EXPECT_EQ((std::array<uint8_t, 6>{0x88, 0, 0, 0, 0, 0x34}), endAngle.bytes) << "180 = 1.40625 * 2^7";
}

TEST_F(ObjectQueriesTest, RectanglesComeTopLeftThenBottomRight) {
    const wirewright::TSchAPI_GetObjectBoundingRectangle frame = &SchAPI_GetObjectBoundingRectangle;
    int32_t x1 = 7, y1 = 7, x2 = 7, y2 = 7;
    frame(board->handle(), &x1, &y1, &x2, &y2);
    // The sheet's y axis grows upward, so the top-left corner has the larger y. The sheet spans x
    // from 0 to 1500 and y from 950 down to 0.
    EXPECT_EQ((std::array{0, 950, 1500, 0}), (std::array{x1, y1, x2, y2}));

    const SheetObject& port = find(*board, Kind::Port, "Q0");
    frame(port.handle, &x1, &y1, &x2, &y2);
    // The port Q0 reaches from x 560 to 620, and its 10-unit height spans y 705 down to 695.
    EXPECT_EQ((std::array{560, 705, 620, 695}), (std::array{x1, y1, x2, y2}));

    x1 = y1 = x2 = y2 = 7;
    frame(0, &x1, &y1, &x2, &y2);
    EXPECT_EQ((std::array{7, 7, 7, 7}), (std::array{x1, y1, x2, y2})) << "no object: the values stay";
}

TEST_F(ObjectQueriesTest, APartWriteCarriesPinsAndTextsAlong) {
    SheetObject& part = find(*board, Kind::Part, "U1A"); // at (300, 700), pin A at (300, 710) pointing left
    // The position is written unchanged at (300, 700), and only the orientation changes, to 1, a
    // quarter turn counter-clockwise.
    int32_t x = 300, y = 700, partId = 1;
    uint8_t mode = 0, mirrored = 0, orientation = 1, selection = 0;
    // Only the leading values are given; the rest of the record is left out.
    ASSERT_EQ(0, SchAPI_QuerySchPart(0, part.handle, &x, &y, &mode, &mirrored, &orientation, &selection, &partId,
                                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 7, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, 15, nullptr, nullptr, nullptr, nullptr, nullptr));
    const SheetObject& pinA = *part.part->pins[0];
    EXPECT_EQ((Point{290, 700}), pinA.location) << "(0, 10) turned a quarter counter-clockwise is (-10, 0)";
    EXPECT_EQ(3, pinA.pin->orientation) << "left turned a quarter is down";

    // The spatial questions see the part where it is now.
    const uint64_t parts = uint64_t{1} << 16;
    // The one-bit mask sets bit 16, and the search rectangle is the single point where pin A now
    // lies. The first hit must be the part, which proves the spatial index was updated after the
    // write.
    const Handle found = SchAPI_CreateSpatialIterator(board->handle(), 290, 700, 290, 700, &parts);
    EXPECT_EQ(part.handle, SchAPI_GetFirstSpatialObject(found, nullptr));
    SchAPI_DestroySpatialIterator(found);
}

// A part read without descriptions gets them, empty and hidden, the first time a caller asks for their handles.
TEST_F(ObjectQueriesTest, EveryPartTextHasAHandleWhenAsked) {
    // A new part starts with two text objects. Asking for the handles of its comment and its 16
    // descriptions must still give a distinct, non-zero handle for each.
    SheetObject& part = board->add(makeObject(Kind::Part, false));
    EXPECT_EQ(2u, part.part->texts().size());
    uint32_t designator = 0, partType = 0, comment = 0, descriptions[16] = {};
    ASSERT_EQ(0, SchAPI_QuerySchPart(1, part.handle, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 7, nullptr,
                                     &designator, &partType, &comment, descriptions, 15, nullptr, nullptr, nullptr,
                                     nullptr, nullptr));
    std::set<uint32_t> handles{designator, partType, comment};
    handles.insert(std::begin(descriptions), std::end(descriptions));
    // Designator, part type, comment and 16 descriptions make 19 handles, and the set only reaches
    // 19 if none repeat.
    EXPECT_EQ(19u, handles.size());
    EXPECT_FALSE(handles.count(0));
    int32_t x, y, font, color;
    uint8_t hidden = 0, orientation, selection;
    // The buffer starts as "unchanged", so the empty string checked below proves the read wrote an
    // empty text.
    char text[256] = "unchanged";
    char* reference = text;
    ASSERT_EQ(
        0, SchAPI_QueryText(1, descriptions[15], &x, &y, &hidden, &font, &reference, &orientation, &color, &selection));
    EXPECT_EQ(1, hidden);
    EXPECT_STREQ("", text);
}

// Reading a part's texts makes no objects for the ones it lacks: they answer their defaults at the part's default
// text place, follow the part, and become objects, under the same handles, only when written.
TEST_F(ObjectQueriesTest, TextsAPartLacksAreReadWithoutObjectsAndBecomeObjectsWhenWritten) {
    SheetObject& part = board->add(makeObject(Kind::Part, false));
    part.location = {400, 300};
    uint32_t comment = 0, descriptions[16] = {};
    const auto readHandles = [&] {
        return SchAPI_QuerySchPart(1, part.handle, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                   nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 7, nullptr, nullptr,
                                   nullptr, &comment, descriptions, 15, nullptr, nullptr, nullptr, nullptr, nullptr);
    };
    ASSERT_EQ(0, readHandles());
    struct Read {
        int32_t result, x, y, font, color;
        uint8_t hidden, orientation, selection;
        std::string text;
    };
    const auto read = [](uint32_t handle) {
        Read r{};
        char text[256] = "unchanged";
        char* reference = text;
        r.result = SchAPI_QueryText(1, handle, &r.x, &r.y, &r.hidden, &r.font, &reference, &r.orientation, &r.color,
                                    &r.selection);
        r.text = text;
        return r;
    };
    const Read third = read(descriptions[2]);
    ASSERT_EQ(0, third.result);
    EXPECT_EQ(1, third.hidden);
    EXPECT_EQ("", third.text);
    // A deferred text reports the part's default text place, computed from the part at (400, 300)
    // and the deferred-text defaults.
    const Point place = DefaultTextPlaces(part).of(deferredTextDefaults());
    EXPECT_EQ((Point{third.x, third.y}), place);
    // The comment's handle answers as a text even though no text object exists for it yet.
    EXPECT_EQ(static_cast<uint8_t>(Kind::Text), SchAPI_GetObjectIdFromObjectHandle(comment));
    EXPECT_EQ(2u, part.part->texts().size()) << "reads made no objects";

    // The part's own iterator lists every text in field order, then the pins.
    std::vector<uint32_t> listed;
    // The iterator yields the designator, the 16 descriptions, the comment and the part type, in
    // that order. Deferred texts are included under their handles.
    const Handle children = SchAPI_CreateIterator(part.handle, 0);
    for (Handle child = SchAPI_GetFirstObject(children); child; child = SchAPI_GetNextObject(children))
        listed.push_back(child);
    SchAPI_DestroyIterator(children);
    std::vector<uint32_t> fields{part.part->designator->handle};
    fields.insert(fields.end(), std::begin(descriptions), std::end(descriptions));
    fields.push_back(comment);
    fields.push_back(part.part->partType->handle);
    EXPECT_EQ(fields, listed);

    // A write makes the text an object under its handle; the others stay deferred and move with the part.
    char vcc[256] = "Vcc";
    char* written = vcc;
    // Only the text is written; every other pointer is null and leaves its field as it was.
    ASSERT_EQ(0, SchAPI_QueryText(0, descriptions[2], nullptr, nullptr, nullptr, nullptr, &written, nullptr, nullptr,
                                  nullptr));
    ASSERT_TRUE(part.part->descriptions[2]);
    EXPECT_EQ(descriptions[2], part.part->descriptions[2]->handle);
    EXPECT_EQ("Vcc", read(descriptions[2]).text);
    EXPECT_EQ(3u, part.part->texts().size());
    int32_t x = 500, y = 250;
    // The part moves from (400, 300) to (500, 250), an offset of (+100, -50). The new text object
    // and the still-deferred description 9 must both follow it.
    ASSERT_EQ(0, SchAPI_QuerySchPart(0, part.handle, &x, &y, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 7, nullptr, nullptr, nullptr,
                                     nullptr, nullptr, 15, nullptr, nullptr, nullptr, nullptr, nullptr));
    const Read moved = read(descriptions[2]);
    const Read deferred = read(descriptions[9]);
    EXPECT_EQ((Point{place.x + 100, place.y - 50}), (Point{moved.x, moved.y}));
    // Both texts started at the same default place and moved by the same offset, so they still
    // coincide.
    EXPECT_EQ((Point{moved.x, moved.y}), (Point{deferred.x, deferred.y}));
    EXPECT_EQ(3u, part.part->texts().size());

    // When the part goes, so do its deferred texts' handles.
    SchAPI_DestroyObject(part.handle);
    // Destroying the part releases the deferred texts' handles too, so reads through them fail
    // with 1.
    EXPECT_EQ(1, read(descriptions[9]).result);
    EXPECT_EQ(1, read(comment).result);
}

TEST_F(ObjectQueriesTest, ANewObjectLiesOnNoSheetUntilAdded) {
    const size_t before = board->objects().size();
    const wirewright::TSchAPI_CreateObjectEx create = &SchAPI_CreateObjectEx;
    // A created object gets a handle but is not yet on any sheet, so the document's object count
    // stays as it was.
    const Handle wire = create(54);
    ASSERT_NE(0u, wire);
    EXPECT_EQ(0u, create(99)) << "no such kind";
    EXPECT_EQ(54, SchAPI_GetObjectIdFromObjectHandle(wire));
    EXPECT_EQ(before, board->objects().size());

    // A detached wire can already be reshaped through its handle.
    EXPECT_EQ(2, SchAPI_QueryVertexCount(0, wire, 2));
    // Unlike the queries, adding returns 1 on success and 0 when the object is already on the
    // sheet.
    EXPECT_EQ(1, SchAPI_AddObjectToContainer(board->handle(), wire));
    EXPECT_EQ(before + 1, board->objects().size());
    EXPECT_EQ(0, SchAPI_AddObjectToContainer(board->handle(), wire)) << "already on the sheet";

    // Destroying the object takes it off the sheet and frees its handle, which then reports id 0.
    SchAPI_DestroyObject(wire);
    EXPECT_EQ(before, board->objects().size());
    EXPECT_EQ(0, SchAPI_GetObjectIdFromObjectHandle(wire)) << "a released handle names nothing";
}

TEST_F(ObjectQueriesTest, CurrentDocumentWindowAndName) {
    EXPECT_EQ(board->handle(), SchAPI_GetCurrentDocumentHandle());
    EXPECT_EQ(board->window(), SchAPI_GetCurrentEditorWindowHandle());
    EXPECT_EQ(board->handle(), SchApi_GetSheetHandleFromServerWindowHandle(board->window()));
    char name[16];
    char* reference = name;
    // The buffer size is passed, so at most 15 characters are copied and the 16th byte holds the
    // terminator.
    ASSERT_EQ(0, SchAPI_QueryDocumentName(1, board->handle(), &reference, sizeof name));
    EXPECT_EQ(board->fileName().string().substr(0, 15), std::string(name));
    // With no current document, both the current document and the editor window report 0.
    store().setCurrent(nullptr);
    EXPECT_EQ(0u, SchAPI_GetCurrentDocumentHandle());
    EXPECT_EQ(0u, SchAPI_GetCurrentEditorWindowHandle());
}

} // namespace
} // namespace hostsim::test
