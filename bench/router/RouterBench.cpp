// Wirewright on generated sheets of 1,000, 10,000 and 100,000 objects, through the built plug-in as the schematic
// editor drives it: building the obstacle tree (creating the router instance), routing connections between pins of
// neighbouring parts and across the sheet, and drawing the sheet's own wires again one at a time. Beside the build
// time, the tree's shape: its leaves and their mean and greatest depth, from a tree the router's core, linked into
// this program, builds from the same sheet the way the plug-in does. Each connection is one iteration; the counters
// give the median and 95th percentile time per connection (elapsed, and the processor's time, which a loaded machine
// disturbs less), the share routed, the mean length of a route over the shortest rectilinear length, and the routes
// the route check finds fault with (through a part or a point of another net, or along a wire). The environment
// variable WIREWRIGHT_PLUGIN names another build of the plug-in to measure instead of the one built with this program.
#include "RouteCheck.h"
#include "hostsim/host/Host.h"
#include "hostsim/host/RouterPlugin.h"
#include "hostsim/host/ServerDocument.h"
#include "hostsim/plexa/DocumentStore.h"
#include "hostsim/sheetgen/SheetGenerator.h"
#include "platform/Folders.h"
#include "router/New_SchProcs.h"
#include "router/ObstacleGathering.h"
#include "router/Options.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <random>

namespace {

namespace fs = std::filesystem;
using hostsim::Point;

// Parts enough for the wanted number of objects with the generator's mix.
int32_t PartsFor(int64_t objects) {
    return static_cast<int32_t>(objects * 466 / 1000);
}

fs::path Folder() {
    const fs::path folder = fs::temp_directory_path() / "tessellon-router-bench";
    fs::create_directories(folder / "user");
    return folder;
}

// The generated sheet of about Objects objects, written once per run.
fs::path SheetFile(int64_t objects) {
    static std::map<int64_t, fs::path> made;
    if (auto found = made.find(objects); found != made.end())
        return found->second;
    const fs::path file = Folder() / ("sheet" + std::to_string(objects) + ".sch");
    hostsim::DocumentStore& store = hostsim::DocumentStore::instance();
    hostsim::Document& sheet =
        hostsim::generateSheet(hostsim::shippedLibraryFile(), {.parts = PartsFor(objects), .seed = 1}, file);
    store.save(sheet, file);
    store.close(sheet.handle());
    return made[objects] = file;
}

// The sheet open and current in a host, with the router loaded.
struct Session {
    explicit Session(int64_t objects) {
        platform::SetUserDataFolderOverride((Folder() / "user").string());
        hostsim::ServerDocument& document = host.openDocument(SheetFile(objects), "Sch");
        host.showDocument(document);
        sheet = host.sheetOf(document);
        const char* plugin = std::getenv("WIREWRIGHT_PLUGIN"); // another build of the plug-in, to compare
        router = &host.loadRouter(plugin != nullptr ? plugin : WIREWRIGHT_PLUGIN);
    }
    hostsim::Host host;
    hostsim::Document* sheet = nullptr;
    hostsim::RouterPlugin* router = nullptr;
};

// The depth of every leaf of the tree the router's core builds for the current sheet with the default clearance.
std::vector<size_t> LeafDepths() {
    wirewright::BindSchematicApi();
    wirewright::TObstacleTree tree(1);
    wirewright::Build(tree, wirewright::SchAPI_GetCurrentDocumentHandle(),
                      wirewright::TRouteOptions::DefaultClearance - 1);
    std::vector<size_t> depths;
    std::vector<std::pair<const wirewright::TObstacle*, size_t>> pending;
    if (tree.Root != nullptr)
        pending.emplace_back(tree.Root, 0);
    while (!pending.empty()) {
        const auto [node, depth] = pending.back();
        pending.pop_back();
        if (node->IsLeaf != 0) {
            depths.push_back(depth);
            continue;
        }
        pending.emplace_back(node->LowChild, depth + 1);
        pending.emplace_back(node->HighChild, depth + 1);
    }
    return depths;
}

void BM_BuildTree(benchmark::State& state) {
    Session session(state.range(0));
    for (auto _ : state) {
        session.router->create();
        session.router->destroy();
    }
    const std::vector<size_t> depths = LeafDepths();
    double sum = 0;
    for (const size_t depth : depths)
        sum += double(depth);
    state.counters["objects"] = static_cast<double>(session.sheet->objects().size());
    state.counters["leaves"] = static_cast<double>(depths.size());
    state.counters["depth_mean"] = depths.empty() ? 0 : sum / double(depths.size());
    state.counters["depth_max"] = depths.empty() ? 0 : double(*std::max_element(depths.begin(), depths.end()));
}

struct Connection {
    Point Start, Goal;
};

// A visible pin end nothing else touches: no wire, power object, label or other part is connected there yet.
bool IsFree(const hostsim::Document& sheet, const hostsim::SheetObject& part, Point end) {
    const std::vector<hostsim::SheetObject*> there = sheet.objectsAt(hostsim::Rect::fromCorners(end, end));
    return std::all_of(there.begin(), there.end(), [&part](const hostsim::SheetObject* o) { return o == &part; });
}

// Connections between free pin ends, as a user draws them: from a part to its nearest neighbour with a free pin
// (near), or to a part at least half the sheet's width away (across), chosen with a fixed seed.
std::vector<Connection> Connections(const hostsim::Document& sheet, bool near, size_t count) {
    struct FreePins {
        const hostsim::SheetObject* Part;
        std::vector<Point> Ends;
    };
    std::vector<FreePins> parts;
    for (const auto& object : sheet.objects()) {
        if (object->kind != hostsim::Kind::Part)
            continue;
        FreePins free{object.get(), {}};
        for (const auto& pin : object->part->pins)
            if ((!pin->pin->isHidden || object->part->showHiddenPins) && IsFree(sheet, *object, pin->location))
                free.Ends.push_back(pin->location);
        if (!free.Ends.empty())
            parts.push_back(std::move(free));
    }
    std::mt19937 random(7);
    const auto endOf = [&random](const FreePins& part) { return part.Ends[random() % part.Ends.size()]; };
    const auto distance = [](Point a, Point b) { return std::abs(int64_t{a.x} - b.x) + std::abs(int64_t{a.y} - b.y); };
    std::vector<Connection> connections;
    while (connections.size() < count) {
        const FreePins& from = parts[random() % parts.size()];
        const FreePins* to = nullptr;
        if (near) {
            for (const FreePins& other : parts)
                if (&other != &from && (to == nullptr || distance(other.Part->location, from.Part->location) <
                                                             distance(to->Part->location, from.Part->location)))
                    to = &other;
        } else {
            to = &parts[random() % parts.size()];
            if (distance(from.Part->location, to->Part->location) < sheet.options().sheetWidth / 2)
                continue;
        }
        connections.push_back({endOf(from), endOf(*to)});
    }
    return connections;
}

// What the routing iterations measured, as counters.
struct Tally {
    std::vector<double> Times;    // milliseconds, one per connection
    std::vector<double> CpuTimes; // the processor time of each, in milliseconds: steadier on a loaded machine
    size_t Routed = 0;
    size_t Faulty = 0;
    double Detour = 0; // sum over routed connections of route length / shortest rectilinear length

    // Checks the routed wire, which the route fills from its start, against the sheet.
    void Add(double milliseconds, double cpuMilliseconds, bool ok, const hostsim::Document& sheet,
             const hostsim::SheetObject& wire, Point start, Point goal) {
        Times.push_back(milliseconds);
        CpuTimes.push_back(cpuMilliseconds);
        if (!ok)
            return;
        ++Routed;
        const std::vector<Point>& route = wire.vertices;
        Faulty += e2e::CheckRoute(sheet, route, start, goal).empty() ? 0 : 1;
        int64_t length = 0;
        for (size_t i = 1; i < route.size(); ++i)
            length += std::abs(int64_t{route[i].x} - route[i - 1].x) + std::abs(int64_t{route[i].y} - route[i - 1].y);
        const int64_t shortest = std::abs(int64_t{goal.x} - start.x) + std::abs(int64_t{goal.y} - start.y);
        Detour += double(length) / double(std::max<int64_t>(shortest, 1));
    }

    void Report(benchmark::State& state, const hostsim::Document& sheet) {
        const auto median = [](std::vector<double>& times) {
            std::sort(times.begin(), times.end());
            return times[times.size() / 2];
        };
        const auto p95 = [](const std::vector<double>& sorted) {
            return sorted[std::min(sorted.size() - 1, sorted.size() * 95 / 100)];
        };
        state.counters["median_ms"] = median(Times);
        state.counters["p95_ms"] = p95(Times);
        state.counters["cpu_median_ms"] = median(CpuTimes);
        state.counters["cpu_p95_ms"] = p95(CpuTimes);
        state.counters["routed_share"] = double(Routed) / double(Times.size());
        state.counters["detour"] = Routed == 0 ? 0 : Detour / double(Routed);
        state.counters["faulty"] = double(Faulty);
        state.counters["objects"] = static_cast<double>(sheet.objects().size());
    }
};

double Milliseconds(std::chrono::steady_clock::duration took) {
    return std::chrono::duration<double, std::milli>(took).count();
}

double CpuMilliseconds(std::clock_t took) {
    return 1000.0 * double(took) / CLOCKS_PER_SEC;
}

void BM_Route(benchmark::State& state) {
    Session session(state.range(0));
    const bool near = state.range(1) != 0;
    const std::vector<Connection> connections = Connections(*session.sheet, near, size_t(state.max_iterations));
    session.router->create();
    Tally tally;
    for (auto _ : state) {
        const Connection& c = connections[tally.Times.size()];
        auto drawn = hostsim::makeObject(hostsim::Kind::Wire);
        drawn->vertices = {c.Start, c.Goal};
        hostsim::SheetObject& wire = session.sheet->add(std::move(drawn));
        const auto began = std::chrono::steady_clock::now();
        const std::clock_t cpuBegan = std::clock();
        const bool ok = session.router->execute(wire.handle, c.Start.x, c.Start.y, c.Goal.x, c.Goal.y);
        const std::clock_t cpuTook = std::clock() - cpuBegan;
        const auto took = std::chrono::steady_clock::now() - began;
        state.SetIterationTime(std::chrono::duration<double>(took).count());
        tally.Add(Milliseconds(took), CpuMilliseconds(cpuTook), ok, *session.sheet, wire, c.Start, c.Goal);
        if (!ok)
            session.sheet->remove(wire);
    }
    session.router->destroy();
    tally.Report(state, *session.sheet);
}

// The sheet's own wires, each taken out and routed again between its two ends on a router instance made without
// it (the instance reads the sheet once), then put back as it was.
void BM_Reroute(benchmark::State& state) {
    Session session(state.range(0));
    std::vector<const hostsim::SheetObject*> wires;
    for (const auto& object : session.sheet->objects())
        if (object->kind == hostsim::Kind::Wire && object->vertices.size() >= 2)
            wires.push_back(object.get());
    std::shuffle(wires.begin(), wires.end(), std::mt19937(7));
    Tally tally;
    for (auto _ : state) {
        const size_t index = tally.Times.size() % wires.size();
        const Point start = wires[index]->vertices.front(), goal = wires[index]->vertices.back();
        std::unique_ptr<hostsim::SheetObject> taken = session.sheet->remove(*wires[index]);
        session.router->create();
        auto drawn = hostsim::makeObject(hostsim::Kind::Wire);
        drawn->vertices = {start, goal};
        hostsim::SheetObject& wire = session.sheet->add(std::move(drawn));
        const auto began = std::chrono::steady_clock::now();
        const std::clock_t cpuBegan = std::clock();
        const bool ok = session.router->execute(wire.handle, start.x, start.y, goal.x, goal.y);
        const std::clock_t cpuTook = std::clock() - cpuBegan;
        const auto took = std::chrono::steady_clock::now() - began;
        state.SetIterationTime(std::chrono::duration<double>(took).count());
        tally.Add(Milliseconds(took), CpuMilliseconds(cpuTook), ok, *session.sheet, wire, start, goal);
        session.router->destroy();
        session.sheet->remove(wire);
        wires[index] = &session.sheet->add(std::move(taken));
    }
    tally.Report(state, *session.sheet);
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (int64_t objects : {1000, 10000, 100000})
        b->Args({objects});
}

void RouteCases(benchmark::internal::Benchmark* b) {
    for (int64_t objects : {1000, 10000, 100000})
        for (int64_t near : {1, 0})
            b->Args({objects, near});
}

void RerouteSizes(benchmark::internal::Benchmark* b) {
    for (int64_t objects : {1000, 10000})
        b->Args({objects});
}

BENCHMARK(BM_BuildTree)->Apply(Sizes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Route)
    ->Apply(RouteCases)
    ->ArgNames({"objects", "near"})
    ->UseManualTime()
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Reroute)
    ->Apply(RerouteSizes)
    ->ArgNames({"objects"})
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
