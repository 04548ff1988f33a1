// tessellon-sim route SHEET --connect X1,Y1:X2,Y2 ...: routes connections on a sheet with the Wirewright plug-in as
// the schematic editor does while the user draws: each connection starts a new wire (its start point and loose end),
// the router is asked to route it, and the wire stays only when the route was found.
#include "hostsim/cli/Commands.h"
#include "hostsim/cli/HostSheet.h"
#include "hostsim/cli/PluginRun.h"
#include "hostsim/cli/RouterSettings.h"
#include "hostsim/host/Host.h"
#include "hostsim/host/HostError.h"
#include "hostsim/host/RouterPlugin.h"
#include "hostsim/host/WireJunctions.h"
#include "hostsim/plexa/DocumentStore.h"
#include "hostsim/plexa/JsonFile.h"
#include "hostsim/render/SheetRenderer.h"
#include "platform/LastError.h"
#include "router/RouterErrors.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string_view>

namespace hostsim {

namespace {

namespace fs = std::filesystem;

// What the route command line fills in; Sheet and Connections are required, and an empty Output,
// Picture, UserData or Plugin means that option was not given.
struct RouteOptions {
    std::string Sheet;
    std::vector<std::string> Connections;
    std::string Output;
    std::string Picture;
    std::string UserData;
    std::string Plugin;
    RouterFlags Values; // this run's options over those of Router.ini
    bool Json = false;  // one JSON object a line per connection instead of the text lines
};

// One --connect value: the wire is drawn from Start and the router is asked to reach Goal.
struct Connection {
    Point Start;
    Point Goal;
};

constexpr const char* ConnectionForm = "expected X1,Y1:X2,Y2";

// Splits PART at its first comma, so "10,20" gives (10,20); a part with no comma is rejected here,
// while "1,2,3" reaches readSheetCoordinate with "2,3" and fails there as no number.
Point ReadPoint(std::string_view part, const std::string& text) {
    const std::string context = "--connect \"" + text + "\"";
    const size_t comma = part.find(',');
    if (comma == std::string_view::npos)
        throw InputError(context + ": " + ConnectionForm);
    return {readSheetCoordinate(part.substr(0, comma), context, ConnectionForm),
            readSheetCoordinate(part.substr(comma + 1), context, ConnectionForm)};
}

// Splits at the first colon: "10,20:30,40" gives start (10,20) and goal (30,40); a second colon
// stays in the goal text and makes its y coordinate unreadable.
Connection ReadConnection(const std::string& text) {
    const size_t colon = text.find(':');
    if (colon == std::string::npos)
        throw InputError("--connect \"" + text + "\": " + ConnectionForm);
    const std::string_view whole(text);
    return {ReadPoint(whole.substr(0, colon), text), ReadPoint(whole.substr(colon + 1), text)};
}

std::string PointText(Point p) {
    return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
}

// What became of one connection.
struct Outcome {
    // False until execute reports success; then Reason stays empty and Vertices is set, otherwise
    // the reverse.
    bool Routed = false;
    std::string Reason;  // why it was not routed
    size_t Vertices = 0; // of the routed wire
    // Wall-clock time of the execute call alone, not of parsing or junction placement.
    double Milliseconds = 0;
};

// Why the router did not route C: an end off the sheet, which the host sees itself, then the reason the router
// recorded as the last error (which names an end off the sheet itself when it reached the search).
std::string FailureReason(uint32_t code, const Connection& c, const Rect& sheet) {
    std::string reason(wirewright::RouterErrorText(code));
    if (reason.empty())
        reason = code == 0 ? "the router gave no reason" : "the router's reason " + std::to_string(code);
    if (code == wirewright::reStartOffSheet || code == wirewright::reGoalOffSheet)
        return reason;
    // The start is checked before the goal, so when both lie off the sheet only the start is
    // named.
    for (const auto& [end, name] : {std::pair{c.Start, "start"}, std::pair{c.Goal, "goal"}})
        if (!sheet.contains(end))
            return "the " + std::string(name) + " lies off the sheet; " + reason;
    return reason;
}

void PrintLine(std::ostream& out, size_t number, const Connection& c, const Outcome& outcome) {
    char time[32];
    std::snprintf(time, sizeof time, "%.2f ms", outcome.Milliseconds);
    out << "connection " << number << " " << PointText(c.Start) << " to " << PointText(c.Goal) << ": ";
    if (outcome.Routed)
        out << "routed, " << outcome.Vertices << " vertices, " << time << "\n";
    else
        out << "failed: " << outcome.Reason << ", " << time << "\n";
}

// Same fields as the text line, but reason is null for a routed connection and ms is rounded to
// hundredths, e.g. 3.14159 becomes 3.14.
void PrintJson(std::ostream& out, size_t number, const Connection& c, const Outcome& outcome) {
    constexpr double Hundredths = 100.0;
    Json line = Json::object();
    line["connection"] = number;
    line["start"] = {c.Start.x, c.Start.y};
    line["goal"] = {c.Goal.x, c.Goal.y};
    line["routed"] = outcome.Routed;
    line["reason"] = outcome.Routed ? Json() : Json(outcome.Reason);
    line["vertices"] = outcome.Vertices;
    line["ms"] = std::round(outcome.Milliseconds * Hundredths) / Hundredths;
    out << line.dump() << "\n";
}

// Every --connect value is parsed before the host opens anything, so a malformed one stops the run
// before any wire is drawn.
int RunRoute(const RouteOptions& options) {
    std::vector<Connection> connections;
    for (const std::string& text : options.Connections)
        connections.push_back(ReadConnection(text));
    // Comes before the run's router settings are built, which copy Router.ini from the per-user
    // data folder in force at that time.
    UseUserDataFolder(options.UserData);

    Host host;
    Document* sheet = &openSheetInHost(host, options.Sheet);
    const fs::path plugin = FindPlugin(host, "Wirewright.dll", "router", options.Plugin);
    RouterPlugin* router = nullptr;
    // The settings object lives only inside this block: its temporary Router.ini has to exist
    // while loadRouter runs, and its destructor restores the folder override and deletes the copy
    // as the block ends, load error or not.
    try {
        // The router reads its options when it is loaded.
        const RouterSettingsForOneRun oneRun(options.Values);
        router = &host.loadRouter(plugin.string());
    } catch (const HostError& error) {
        // A plug-in that cannot be loaded is reported as a job failure, not as bad input.
        throw JobError(error.what());
    }

    // create runs once before all connections and destroy once after them, so every execute call
    // falls between the two.
    router->create();
    // Read once and used only to say which end lies off the sheet when a connection fails.
    const Rect sheetArea = sheet->options().sheet();
    RenderOptions picture;
    size_t routed = 0;
    for (size_t i = 0; i < connections.size(); ++i) {
        const Connection& c = connections[i];
        // Each connection begins as a two-vertex wire from start to goal, which is the loose line
        // the editor holds while the user draws.
        auto drawn = makeObject(Kind::Wire);
        drawn->vertices = {c.Start, c.Goal};
        // The wire goes onto the sheet before the router runs, because execute is given its
        // handle.
        SheetObject& wire = sheet->add(std::move(drawn));
        const auto began = std::chrono::steady_clock::now();
        // Clears the last error so that a code left by earlier work is never read as this
        // connection's reason.
        platform::SetLastError(0);
        Outcome outcome;
        outcome.Routed = router->execute(wire.handle, c.Start.x, c.Start.y, c.Goal.x, c.Goal.y);
        const uint32_t code = platform::GetLastError();
        outcome.Milliseconds =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
        if (outcome.Routed) {
            // Counted from the wire after execute returns, not from the two vertices it started
            // with.
            outcome.Vertices = wire.vertices.size();
            ++routed;
            picture.routes.push_back(wire.handle);
            // Junctions added at the ends of the new wire are emphasised in the picture together
            // with the wire.
            for (const SheetObject* junction : addJunctionsAtWireEnds(*sheet, wire))
                picture.routes.push_back(junction->handle);
        } else {
            outcome.Reason = FailureReason(code, c, sheetArea);
            picture.failures.push_back({c.Start, c.Goal, outcome.Reason});
            // A failed wire is taken off the sheet, so a saved sheet holds only routed wires; the
            // failure survives only as a dashed line in the picture.
            sheet->remove(wire); // the editor drops a wire it could not route
        }
        (options.Json ? PrintJson : PrintLine)(std::cout, i + 1, c, outcome);
        // Flushed after every connection so that progress shows while a slow search is still
        // running.
        std::cout.flush();
    }
    router->destroy();
    // Called once after all connections rather than after each wire.
    sheet->changed();

    if (!options.Output.empty())
        saveSheet(*sheet, options.Output);
    if (!options.Picture.empty())
        writeOutput(options.Picture, renderSheet(*sheet, picture));
    // The summary line is left out in JSON mode so that every line of output stays one JSON
    // object.
    if (!options.Json)
        std::cout << routed << " of " << connections.size() << " connections routed" << std::endl;
    // Exit 0 only when every connection was routed; a single failure gives ExitFailed.
    return routed == connections.size() ? ExitDone : ExitFailed;
}

} // namespace

void addRouteCommand(CommandLine& commandLine) {
    // Shared so that the callback's copy keeps RouteOptions alive after this function returns,
    // since the option bindings below write into that same object.
    auto options = std::make_shared<RouteOptions>();
    CLI::App& command = commandLine.add(
        "route",
        "Route connections on a sheet with the Wirewright plug-in, one new wire each, as the schematic editor does "
        "while the user draws. Prints one line per connection, with the reason for each that failed; exit 0 when "
        "every connection was routed, 1 otherwise.",
        [options] { return RunRoute(*options); });
    command.add_option("SHEET", options->Sheet, "The sheet file (.sch)")->required();
    // One value for each --connect, so several connections take the flag again each time.
    command.add_option("--connect", options->Connections, "A connection from X1,Y1 to X2,Y2: X1,Y1:X2,Y2 (repeat)")
        ->required()
        ->allow_extra_args(false);
    command.add_option("-o,--output", options->Output, "Write the sheet with its routed wires here (.sch)");
    command.add_option("--svg", options->Picture,
                       "Write a picture of the sheet, routes emphasised, failed connections dashed with the reason as "
                       "their tooltip (.svg)");
    command.add_flag("--json", options->Json,
                     "Print one JSON object a line per connection (connection, start, goal, routed, reason, "
                     "vertices, ms) instead of the text lines and the summary");
    // Clearance, time-out and avoidance apply only through the temporary Router.ini that RunRoute
    // sets up.
    addRouterFlags(command, options->Values, "for this run only (Router.ini is not changed)");
    command.add_option("--user-data", options->UserData,
                       "The per-user data folder of the host and the plug-ins (Router.ini), instead of the user's "
                       "own");
    command.add_option("--plugin", options->Plugin,
                       "The Wirewright library (default: the one built with this program)");
}

} // namespace hostsim
