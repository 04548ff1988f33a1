// Connections as a designer draws them on real circuits: a pin end one grid away from a wire, and pins in a row of
// wired pins. Each case is routed both ways on its own sheet of tests/fixtures/router; a route joins only the nets of
// its two points, or the request fails at once with one beep and leaves the wire as drawn.
#include "HostProgram.h"
#include "RouteCheck.h"
#include "RouterSession.h"
#include "platform/Clock.h"
#include "platform/Sound.h"

#include <gmock/gmock.h>

namespace e2e {
namespace {

using hostsim::Point;
using ::testing::IsEmpty;

enum class Outcome {
    Straight,    // one segment from start to goal
    Routed,      // a sound route of any shape
    FailsAtOnce, // before the search takes a pass
};

struct Case {
    const char* Name;
    const char* Sheet;
    Point A, B;
    Outcome Expected;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.Name;
}

// R1 stands under the rail with its upper pin end at (500, 440), R2 over it with its lower pin end at (700, 460);
// the rail runs at y = 450. U1 has three pins on its lower edge (x = 290, 320, 400, ends at y = 580), each with a
// wire going down to y = 300, and junctions at (290, 390) and (320, 390). Four wires meet at a junction at (700, 200).
const Case Cases[] = {
    {"PinUnderRailThroughThePoint", "rail-through.sch", {500, 440}, {500, 450}, Outcome::Straight},
    {"PinOverRailThroughThePoint", "rail-through.sch", {700, 460}, {700, 450}, Outcome::Straight},
    {"PinUnderRailEndingAtThePoint", "rail-ends.sch", {500, 440}, {500, 450}, Outcome::Straight},
    {"PinOverRailEndingAtThePoint", "rail-ends.sch", {700, 460}, {700, 450}, Outcome::Straight},
    {"PinUnderRailJunctionAtThePoint", "rail-junctions.sch", {500, 440}, {500, 450}, Outcome::Straight},
    {"PinOverRailJunctionAtThePoint", "rail-junctions.sch", {700, 460}, {700, 450}, Outcome::Straight},
    {"JunctionsOnNeighbouringPinWires", "pin-row.sch", {290, 390}, {320, 390}, Outcome::Straight},
    {"OuterWiredPinToTheNextPinsWire", "pin-row.sch", {290, 580}, {320, 390}, Outcome::Routed},
    {"MiddleWiredPinOfTheRow", "pin-row.sch", {320, 580}, {500, 300}, Outcome::FailsAtOnce},
    {"JunctionOfFourWires", "wire-cross.sch", {700, 200}, {500, 300}, Outcome::FailsAtOnce},
};

int ClockReads = 0;

uint32_t CountingClock() {
    ++ClockReads;
    return 0;
}

class NetSafety : public RouterSession, public ::testing::WithParamInterface<std::tuple<Case, bool>> {};

TEST_P(NetSafety, JoinsOnlyTheNetsOfItsTwoPoints) {
    const auto& [c, reversed] = GetParam();
    const Point start = reversed ? c.B : c.A;
    const Point goal = reversed ? c.A : c.B;
    Open(FixturesFolder() / "router" / c.Sheet);
    router->create();
    hostsim::SheetObject& wire = DrawWire({start, goal});
    ClockReads = 0;
    platform::SetTickSource(CountingClock);

    const bool routed = Route(wire, start, goal);
    if (c.Expected == Outcome::FailsAtOnce) {
        EXPECT_FALSE(routed);
        EXPECT_EQ(platform::BeepCount(), 1);
        EXPECT_EQ(wire.vertices, (std::vector<Point>{start, goal}));
        EXPECT_EQ(ClockReads, 1) << "read when the request starts, then once per pass of the search";
        return;
    }
    ASSERT_TRUE(routed);
    EXPECT_THAT(CheckRoute(Sheet(), wire.vertices, start, goal), IsEmpty());
    if (c.Expected == Outcome::Straight) {
        EXPECT_EQ(wire.vertices, (std::vector<Point>{start, goal}));
    }
    EXPECT_EQ(platform::BeepCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(BothWays, NetSafety, ::testing::Combine(::testing::ValuesIn(Cases), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).Name) +
                                    (std::get<1>(info.param) ? "_Reversed" : "_Forward");
                         });

} // namespace
} // namespace e2e
