// Connections as a designer draws them on real circuits: a pin end one grid away from a wire, pins in a row of wired
// pins, and routes past pin ends, power objects, ports and net labels at the least and a common clearance. Each case
// is routed both ways on its own sheet of tests/fixtures/router; a route joins only the nets of its two points, or the
// request fails with one beep and leaves the wire as drawn.
#include "HostProgram.h"
#include "RouteCheck.h"
#include "RouterSession.h"
#include "platform/Clock.h"
#include "platform/LastError.h"
#include "platform/Sound.h"
#include "router/RouterErrors.h"

#include <gmock/gmock.h>

namespace e2e {
namespace {

using hostsim::Point;
using ::testing::IsEmpty;

enum class Outcome {
    Straight,    // one segment from start to goal
    Routed,      // a sound route of any shape
    Safe,        // a sound route, or none
    FailsAtOnce, // before the search takes a pass, for Reason
};

struct Case {
    const char* Name;
    const char* Sheet;
    Point A, B;
    Outcome Expected;
    uint32_t Reason = wirewright::reNone; // routed from A to B
};

// The reason a request from B to A gives where the one from A to B gives Reason.
uint32_t ReasonOfTheReversed(uint32_t reason) {
    using namespace wirewright;
    const std::pair<TRouterError, TRouterError> swapped[] = {
        {reStartBlocked, reGoalBlocked},
        {reStartEnclosed, reGoalEnclosed},
        {reStartOffSheet, reGoalOffSheet},
        {reStartExitJoins, reGoalEntryJoins},
    };
    for (const auto& [start, goal] : swapped) {
        if (reason == start)
            return goal;
        if (reason == goal)
            return start;
    }
    return reason;
}

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.Name;
}

// R1 stands under the rail with its upper pin end at (500, 440), R2 over it with its lower pin end at (700, 460);
// the rail runs at y = 450. U1 has three pins on its lower edge (x = 290, 320, 400, ends at y = 580), each with a
// wire going down to y = 300, and junctions at (290, 390) and (320, 390). Four wires meet at a junction at (700, 200).
// A pin one grid from another net's wire end or junction can only be left over it.
const Case Cases[] = {
    {"PinUnderRailThroughThePoint", "rail-through.sch", {500, 440}, {500, 450}, Outcome::Straight},
    {"PinOverRailThroughThePoint", "rail-through.sch", {700, 460}, {700, 450}, Outcome::Straight},
    {"PinUnderRailEndingAtThePoint", "rail-ends.sch", {500, 440}, {500, 450}, Outcome::Straight},
    {"PinOverRailEndingAtThePoint", "rail-ends.sch", {700, 460}, {700, 450}, Outcome::Straight},
    {"PinUnderRailJunctionAtThePoint", "rail-junctions.sch", {500, 440}, {500, 450}, Outcome::Straight},
    {"PinOverRailJunctionAtThePoint", "rail-junctions.sch", {700, 460}, {700, 450}, Outcome::Straight},
    {"JunctionsOnNeighbouringPinWires", "pin-row.sch", {290, 390}, {320, 390}, Outcome::Straight},
    {"OuterWiredPinToTheNextPinsWire", "pin-row.sch", {290, 580}, {320, 390}, Outcome::Routed},
    {"MiddleWiredPinOfTheRow", "pin-row.sch", {320, 580}, {500, 300}, Outcome::FailsAtOnce, wirewright::reNoExit},
    {"JunctionOfFourWires",
     "wire-cross.sch",
     {700, 200},
     {500, 300},
     Outcome::FailsAtOnce,
     wirewright::reStartEnclosed},
    {"PinUnderRailEndAwayFromIt",
     "rail-ends.sch",
     {500, 440},
     {300, 300},
     Outcome::FailsAtOnce,
     wirewright::reStartExitJoins},
    {"PinOverRailEndAwayFromIt",
     "rail-ends.sch",
     {700, 460},
     {900, 600},
     Outcome::FailsAtOnce,
     wirewright::reStartExitJoins},
    {"PinUnderRailJunctionAwayFromIt",
     "rail-junctions.sch",
     {500, 440},
     {300, 300},
     Outcome::FailsAtOnce,
     wirewright::reStartExitJoins},
    {"EndLeftOfTheSheet", "empty.sch", {-50, 300}, {200, 200}, Outcome::FailsAtOnce, wirewright::reStartOffSheet},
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
        EXPECT_EQ(platform::GetLastError(), reversed ? ReasonOfTheReversed(c.Reason) : c.Reason);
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

// On hot-spots.sch: U1 has pin ends at (290, 580), (320, 580) and (400, 580); a power object stands at (600, 300), a
// port runs up from (300, 200) to (300, 260), a net label is anchored at (600, 500). Pin bands keep routes off pin
// ends only at a clearance above 1; the other points are never inside an obstacle.
const Case HotSpotCases[] = {
    {"AlongARowOfPinEnds", "hot-spots.sch", {200, 580}, {500, 580}, Outcome::Safe},
    {"PastARowOfPinEnds", "hot-spots.sch", {200, 580}, {500, 620}, Outcome::Safe},
    {"ThroughAPowerObject", "hot-spots.sch", {500, 300}, {700, 300}, Outcome::Safe},
    {"FromAPowerObject", "hot-spots.sch", {600, 300}, {800, 200}, Outcome::Routed},
    {"ThroughAnEndOfAPort", "hot-spots.sch", {200, 200}, {400, 200}, Outcome::Safe},
    {"PastBothEndsOfAPort", "hot-spots.sch", {200, 200}, {400, 250}, Outcome::Safe},
    {"ThroughANetLabel", "hot-spots.sch", {500, 500}, {700, 500}, Outcome::Safe},
};

class HotSpots : public RouterSession, public ::testing::WithParamInterface<std::tuple<Case, int, bool>> {};

TEST_P(HotSpots, AreJoinedOnlyAtTheEndsOfARoute) {
    const auto& [c, clearance, reversed] = GetParam();
    const Point start = reversed ? c.B : c.A;
    const Point goal = reversed ? c.A : c.B;
    WriteRouterIni("[Options]\nClearance=" + std::to_string(clearance) + "\n");
    Open(FixturesFolder() / "router" / c.Sheet);
    router->create();
    hostsim::SheetObject& wire = DrawWire({start, goal});

    const bool routed = Route(wire, start, goal);
    if (c.Expected == Outcome::Routed) {
        ASSERT_TRUE(routed) << wirewright::RouterErrorText(platform::GetLastError());
    }
    if (routed) {
        EXPECT_THAT(CheckRoute(Sheet(), wire.vertices, start, goal), IsEmpty());
        EXPECT_EQ(platform::BeepCount(), 0);
    } else {
        EXPECT_EQ(wire.vertices, (std::vector<Point>{start, goal}));
        EXPECT_EQ(platform::BeepCount(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(BothWaysAtClearances, HotSpots,
                         ::testing::Combine(::testing::ValuesIn(HotSpotCases), ::testing::Values(1, 5),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).Name) + "_Clearance" +
                                    std::to_string(std::get<1>(info.param)) +
                                    (std::get<2>(info.param) ? "_Reversed" : "_Forward");
                         });

} // namespace
} // namespace e2e
