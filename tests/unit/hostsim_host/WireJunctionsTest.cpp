// The junctions the editor adds when a new wire ends on another wire: on the example amplifier, whose wires end on
// pins, meet at junctions and bend.
#include "hostsim/host/WireJunctions.h"
#include "hostsim/plexa/DocumentStore.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace hostsim::test {
namespace {

// One wire to draw, from start to end, and the junction locations addJunctionsAtWireEnds must
// return for it, in that order.
struct Case {
    const char* name;
    Point start, end;
    std::vector<Point> junctions;
};

// gtest prints a parameter through this operator, so a failure names the case instead of dumping
// its bytes.
std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << c.name;
}

class WireJunctions : public ::testing::TestWithParam<Case> {
protected:
    // The store is one instance shared by all cases, so it is reset on both sides to keep one
    // case's added wire and junctions out of the next case's sheet.
    void SetUp() override { DocumentStore::instance().reset(); }
    void TearDown() override { DocumentStore::instance().reset(); }
};

// Counts junctions at exactly this point, so a location that got two junctions, a new one beside
// an existing one, fails the check that expects 1.
size_t junctionsAt(const Document& sheet, Point at) {
    size_t count = 0;
    for (const auto& object : sheet.objects())
        count += object->kind == Kind::Junction && object->location == at;
    return count;
}

TEST_P(WireJunctions, OnlyAnEndOnTheMiddleOfAnotherWireGetsOne) {
    const Case& c = GetParam();
    Document& sheet =
        DocumentStore::instance().open(std::filesystem::path(TESSELLON_DATA_DIR) / "examples" / "amplifier.sch");
    auto drawn = makeObject(Kind::Wire);
    // The wire is L-shaped with three vertices: for the first case it runs from (600, 650) to
    // (600, 490), then to (290, 490).
    drawn->vertices = {c.start, {c.start.x, c.end.y}, c.end};
    const SheetObject& wire = sheet.add(std::move(drawn));

    std::vector<Point> added;
    for (const SheetObject* junction : addJunctionsAtWireEnds(sheet, wire))
        added.push_back(junction->location);
    EXPECT_EQ(added, c.junctions);
    for (const Point at : c.junctions)
        EXPECT_EQ(junctionsAt(sheet, at), 1u) << at.x << "," << at.y;
    // Running it again on the same wire must find the junctions it just placed and return nothing.
    EXPECT_TRUE(addJunctionsAtWireEnds(sheet, wire).empty()) << "a second look adds nothing";
}

// The points lie on the example amplifier sheet, and the last four cases expect no junction at
// all. The lambda turns each case's name into its test name, so every name must be unique and a
// valid identifier.
INSTANTIATE_TEST_SUITE_P(
    Amplifier, WireJunctions,
    ::testing::Values(Case{"MiddleOfAStraightWire", {600, 650}, {290, 490}, {{290, 490}}},
                      Case{"MiddleOfABentWiresSegment", {600, 650}, {370, 550}, {{370, 550}}},
                      Case{"BendOfAnotherWire", {600, 650}, {370, 510}, {{370, 510}}},
                      Case{"BothEndsOnWireMiddles", {290, 490}, {370, 550}, {{290, 490}, {370, 550}}},
                      Case{"EndOfAWireOnAPin", {600, 650}, {260, 490}, {}},
                      Case{"EndOfAWireAtAPort", {600, 650}, {540, 500}, {}},
                      Case{"WhereAJunctionIs", {600, 650}, {320, 490}, {}},
                      Case{"OpenSheet", {600, 650}, {700, 600}, {}}),
    [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

} // namespace
} // namespace hostsim::test
