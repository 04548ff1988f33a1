/*
 * Tests the route search on the fake route host. Each fixture test gets fresh route options and a
 * temporary user data folder named after the process. It fills an obstacle tree, runs a
 * TRouteAlgorithm from a start to a goal, and then checks the wire vertices the fake host
 * recorded, or the failure reason when no wire is made. The fake host's clock (TickStep,
 * TickReadings) drives the time-out checks, and the platform message queue drives the Escape
 * cancellation. The last test checks the MoveDirection and ForwardSides rules directly.
 */
#include "router/Algorithm.h"

#include "FakeRouteHost.h"
#include "platform/Folders.h"
#include "platform/MessageQueue.h"
#include "platform/Process.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace wirewright::test {
namespace {

class RouteSearchTest : public FakeRouteHostTest {
protected:
    void SetUp() override {
        FakeRouteHostTest::SetUp();
        // The process id keeps parallel test processes from sharing one folder; TearDown deletes
        // it again.
        Folder =
            std::filesystem::temp_directory_path() / ("router_search_" + std::to_string(platform::CurrentProcessId()));
        platform::SetUserDataFolderOverride(Folder.string());
        Options = std::make_unique<TRouteOptions>();
    }
    void TearDown() override {
        // The options are released before the folder override is cleared and the folder removed,
        // the reverse of the order SetUp made them in.
        Options.reset();
        platform::SetUserDataFolderOverride("");
        std::filesystem::remove_all(Folder);
        FakeRouteHostTest::TearDown();
    }

    // Every routed test uses a grid of 10 and 0 as the fifth argument. A handle of 0 means no wire
    // was made.
    THostHandle Route(TObstacleTree& Tree, TPoint Start, TPoint Goal) {
        TRouteAlgorithm Search(Start, *Options, Tree, 10, 0, Goal);
        return Search.Execute();
    }
    // at() throws for an unknown handle, so a bad handle fails the test instead of reading an
    // empty wire.
    std::vector<TPoint> WireVertices(THostHandle Wire) { return RouteHost().Wires.at(Wire).Vertices; }

    std::filesystem::path Folder;
    std::unique_ptr<TRouteOptions> Options;
};

// A field of small blocks on a large sheet: far connections take many passes.
std::vector<TBoundingRect> BlockField() {
    // X and Y each take 30 values from 100 to 1840, giving 900 blocks of 30 by 30 with 30-unit
    // gaps between them.
    std::vector<TBoundingRect> Blocks;
    for (int32_t X = 100; X < 1900; X += 60)
        for (int32_t Y = 100; Y < 1900; Y += 60)
            Blocks.emplace_back(X, Y, X + 30, Y + 30);
    return Blocks;
}

TEST_F(RouteSearchTest, EmptySheetIsRoutedThroughOneCorner) {
    TObstacleTree Tree(10);
    const THostHandle Wire = Route(Tree, {100, 100}, {500, 700});
    ASSERT_NE(Wire, 0u);
    // Vertices are listed goal first. The wire climbs straight up from the start to y = 700, then
    // runs across to the goal, with one corner at (100, 700).
    const std::vector<TPoint> Expected{{500, 700}, {100, 700}, {100, 100}};
    EXPECT_EQ(WireVertices(Wire), Expected);
}

TEST_F(RouteSearchTest, FoundRoutesAreOrthogonalFromStartToGoalAndAvoidTheObstacles) {
    struct TCase {
        const char* Name;
        std::vector<TBoundingRect> Blocks;
        TPoint Start, Goal;
    };
    const TCase Cases[] = {
        {"one block between", {{400, 200, 600, 800}}, {100, 500}, {900, 500}},
        {"two staggered walls", {{300, 0, 340, 700}, {600, 300, 640, 1000}}, {100, 500}, {900, 500}},
        {"a cup around the goal",
         {{600, 300, 620, 700}, {600, 300, 900, 320}, {600, 680, 900, 700}},
         {100, 500},
         {800, 500}},
        {"blocks on a diagonal",
         {{200, 200, 300, 300}, {400, 400, 500, 500}, {600, 600, 700, 700}},
         {50, 50},
         {950, 950}},
    };
    for (const TCase& C : Cases) {
        TObstacleTree Tree(10);
        for (const TBoundingRect& B : C.Blocks)
            Tree.AddObstacle(B, okPart);
        const THostHandle Wire = Route(Tree, C.Start, C.Goal);
        ASSERT_NE(Wire, 0u) << C.Name;
        const std::vector<TPoint> Vertices = WireVertices(Wire);
        ASSERT_GE(Vertices.size(), 2u) << C.Name;
        // The goal-first order means the front vertex must be the goal and the back vertex the
        // start.
        EXPECT_TRUE(SamePoint(Vertices.front(), C.Goal)) << C.Name;
        EXPECT_TRUE(SamePoint(Vertices.back(), C.Start)) << C.Name;
        EXPECT_TRUE(IsClearOrthogonalRoute(Vertices, C.Blocks)) << C.Name;
    }
}

TEST_F(RouteSearchTest, UnroutableRequestsAnswerZeroWithoutAWire) {
    TObstacleTree Tree(10);
    // One 200-by-200 part body serves every case: (500, 500) and (500, 520) fall inside it.
    Tree.AddObstacle(TBoundingRect(400, 400, 600, 600), okPart);
    const struct {
        const char* Name;
        TPoint Start, Goal;
        TRouterError Reason;
    } Cases[] = {
        {"start is the goal", {100, 100}, {100, 100}, reSameEnds},
        {"start inside a part body", {500, 500}, {100, 100}, reStartBlocked},
        {"goal inside it", {100, 100}, {500, 520}, reGoalBlocked},
        {"start left of the sheet", {-10, 500}, {100, 100}, reStartOffSheet},
        {"goal above the sheet", {100, 100}, {500, 1010}, reGoalOffSheet},
    };
    RouteHost().TickStep = 1; // a search that runs reaches the time-out
    for (const auto& C : Cases) {
        // Reset for each case, so each request counts only its own clock readings.
        RouteHost().TickReadings = 0;
        TRouteAlgorithm Search(C.Start, *Options, Tree, 10, 0, C.Goal);
        EXPECT_EQ(Search.Execute(), 0u) << C.Name;
        EXPECT_EQ(Search.FailureReason(), C.Reason) << C.Name;
        // Exactly one reading shows each bad request is refused when it is created, before any
        // search pass runs.
        EXPECT_EQ(RouteHost().TickReadings, 1) << C.Name << ": the clock is read when the request starts, then once "
                                               << "per pass of the search";
    }
    EXPECT_EQ(RouteHost().NextHandle, 100u); // no wire was ever made
}

// A grid of 0 would never move a pass point, one below 0 would move it away without bound: both route as on a grid
// of 1, well within the time-out.
TEST_F(RouteSearchTest, GridsBelowOneRouteAsAGridOfOne) {
    const TBoundingRect Block(400, 200, 600, 800);
    RouteHost().TickStep = 1; // the time-out comes after 3000 readings of the clock
    for (const int32_t Grid : {0, -10}) {
        SCOPED_TRACE("grid " + std::to_string(Grid));
        // The obstacle tree is built with the same bad grid as the search.
        TObstacleTree Tree(Grid);
        Tree.AddObstacle(Block, okPart);
        TRouteAlgorithm Search({100, 500}, *Options, Tree, Grid, 0, {900, 500});
        const THostHandle Wire = Search.Execute();
        // On failure the reason is printed, so a time-out can be told apart from another refusal.
        ASSERT_NE(Wire, 0u) << Search.FailureReason();
        const std::vector<TPoint> Vertices = WireVertices(Wire);
        EXPECT_TRUE(SamePoint(Vertices.front(), {900, 500}));
        EXPECT_TRUE(SamePoint(Vertices.back(), {100, 500}));
        EXPECT_TRUE(IsClearOrthogonalRoute(Vertices, {Block}));
    }
}

TEST_F(RouteSearchTest, EnclosedGoalExhaustsTheSearch) {
    TObstacleTree Tree(10);
    // The four walls close a box from (600, 300) to (900, 700) with the goal (750, 500) inside it,
    // so the search runs out of ways before the clock matters.
    for (const TBoundingRect& B : {TBoundingRect(600, 300, 620, 700), TBoundingRect(600, 300, 900, 320),
                                   TBoundingRect(600, 680, 900, 700), TBoundingRect(880, 300, 900, 700)})
        Tree.AddObstacle(B, okPart);
    TRouteAlgorithm Search({100, 500}, *Options, Tree, 10, 0, {750, 500});
    EXPECT_EQ(Search.Execute(), 0u);
    EXPECT_TRUE(Search.HasFailed());
    EXPECT_EQ(Search.FailureReason(), reNoRoute);
    EXPECT_TRUE(RouteHost().Wires.empty());
}

TEST_F(RouteSearchTest, SearchPastTheTimeOutGivesUp) {
    // The sheet is enlarged so the block field and both far ends at (50, 50) and (1950, 1950) lie
    // on it.
    RouteHost().Sheet = TBoundingRect(0, 0, 2000, 2000);
    TObstacleTree Tree(10);
    for (const TBoundingRect& B : BlockField())
        Tree.AddObstacle(B, okPart);
    // With a time-out of 100 and 60 ms per reading, creation reads 60, pass one reads 120 and pass
    // two reads 180. That third reading is the first past the limit of 160, so the search gives up
    // after two passes.
    Options->SetTimeOut(100);
    RouteHost().TickStep = 60; // every reading of the clock is 60 ms later
    TRouteAlgorithm Search({50, 50}, *Options, Tree, 10, 0, {1950, 1950});
    EXPECT_EQ(Search.Execute(), 0u);
    EXPECT_TRUE(Search.HasFailed());
    EXPECT_EQ(Search.FailureReason(), reTimedOut);
    EXPECT_EQ(RouteHost().TickReadings, 3); // creation, then two passes
    EXPECT_TRUE(RouteHost().Wires.empty());
}

TEST_F(RouteSearchTest, EscapeEndsALongSearchAndOnlyEscapeIsTakenOffTheQueue) {
    RouteHost().Sheet = TBoundingRect(0, 0, 2000, 2000);
    TObstacleTree Tree(10);
    for (const TBoundingRect& B : BlockField())
        Tree.AddObstacle(B, okPart);

    // Without Escape the far connection is found, after more passes than one poll interval.
    {
        TObstacleTree Free(10);
        for (const TBoundingRect& B : BlockField())
            Free.AddObstacle(B, okPart);
        // A user message is queued before the search; it must still be there afterwards, since
        // polling may only consume Escape.
        ASSERT_TRUE(platform::PostWindowMessage(0, platform::UserMessage, 5, 6));
        EXPECT_NE(Route(Free, {50, 50}, {1950, 1950}), 0u);
        // More than EscapePollPasses + 1 readings proves the search ran long enough to poll the
        // queue at least once.
        ASSERT_GT(RouteHost().TickReadings, EscapePollPasses + 1);
        const auto Kept = platform::PeekWindowMessage(0, true);
        ASSERT_TRUE(Kept.has_value());
        EXPECT_EQ(Kept->Message, platform::UserMessage);
    }

    // The count is restarted so the next check sees only the cancelled search.
    RouteHost().TickReadings = 0;
    ASSERT_TRUE(platform::PostKeyPress(0, platform::EscapeKey));
    TRouteAlgorithm Search({50, 50}, *Options, Tree, 10, 0, {1950, 1950});
    EXPECT_EQ(Search.Execute(), 0u);
    EXPECT_TRUE(Search.HasFailed());
    EXPECT_EQ(Search.FailureReason(), reCancelled);
    EXPECT_EQ(RouteHost().TickReadings, EscapePollPasses + 2); // creation and 501 passes
    // The Escape press was taken off the queue, so nothing is left.
    EXPECT_FALSE(platform::PeekWindowMessage(0, false).has_value());
}

TEST(RouteSearchRules, MoveDirectionPrefersTheVerticalMove) {
    // Diagonal moves resolve to the vertical direction; a positive Y is toward the top.
    EXPECT_EQ(MoveDirection({0, 0}, {5, -5}), sdBottom);
    EXPECT_EQ(MoveDirection({0, 0}, {-5, 5}), sdTop);
    EXPECT_EQ(MoveDirection({0, 0}, {-5, 0}), sdLeft);
    EXPECT_EQ(MoveDirection({0, 0}, {5, 0}), sdRight);
    EXPECT_EQ(MoveDirection({3, 3}, {3, 3}), sdNone);
    // Each value has three of the four low bits set. Left clears 4, bottom clears 8, right clears
    // 1 and top clears 2.
    EXPECT_EQ(ForwardSides(sdLeft), 11);
    EXPECT_EQ(ForwardSides(sdBottom), 7);
    EXPECT_EQ(ForwardSides(sdRight), 14);
    EXPECT_EQ(ForwardSides(sdTop), 13);
}

} // namespace
} // namespace wirewright::test
