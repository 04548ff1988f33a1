// tessellon-sim route through the real Wirewright library: connections on the example sheet routed as the editor asks
// for them and read back by the host, failures that leave no wire behind, the per-user settings folder, and bad
// usage that writes nothing.
#include "HostProgram.h"
#include "hostsim/plexa/FieldCodec.h"
#include "tests/ReadFile.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>

namespace e2e {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

struct Point {
    long X = 0;
    long Y = 0;
    bool operator==(const Point&) const = default;
};
using Wire = std::vector<Point>;

std::ostream& operator<<(std::ostream& out, const Point& p) {
    return out << "(" << p.X << "," << p.Y << ")";
}

struct Box {
    long Left, Bottom, Right, Top;
};

// The wires and part rectangles of a sheet, in the host's order.
struct SheetContent {
    std::vector<Wire> Wires;
    std::vector<Box> Parts;
};

// One line the command prints per connection.
struct Report {
    Point Start, Goal;
    bool Routed = false;
    size_t Vertices = 0;
    std::string Reason; // why it failed
};

std::vector<long> Numbers(const std::string& text) {
    static const std::regex number(R"(-?\d+)");
    std::vector<long> numbers;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
        numbers.push_back(std::stol(it->str()));
    return numbers;
}

// The sheet as the host reads it back (`inspect`: one JSON line per object).
SheetContent Inspect(const fs::path& sheet) {
    const ProgramRun run = RunHostProgram({"inspect", sheet.string()});
    EXPECT_EQ(run.ExitCode, 0) << run;
    static const std::regex wire(R"("name":"wire".*"vertices":(\[[^"]*\]))");
    static const std::regex part(R"("name":"part","bounds":(\[[^\]]*\]))");
    SheetContent content;
    std::istringstream lines(run.Out);
    std::smatch m;
    for (std::string line; std::getline(lines, line);) {
        if (std::regex_search(line, m, wire)) {
            const std::vector<long> n = Numbers(m[1]);
            Wire& vertices = content.Wires.emplace_back();
            for (size_t i = 0; i + 1 < n.size(); i += 2)
                vertices.push_back({n[i], n[i + 1]});
        } else if (std::regex_search(line, m, part)) {
            const std::vector<long> n = Numbers(m[1]);
            content.Parts.push_back({n.at(0), n.at(1), n.at(2), n.at(3)});
        }
    }
    return content;
}

std::vector<Report> Reports(const std::string& out) {
    static const std::regex line(R"(connection \d+ \((-?\d+),(-?\d+)\) to \((-?\d+),(-?\d+)\): )"
                                 R"((?:routed, (\d+) vertices|failed: ([^\n]+)), [0-9.]+ ms)");
    std::vector<Report> reports;
    for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        reports.push_back({{std::stol(m[1]), std::stol(m[2])},
                           {std::stol(m[3]), std::stol(m[4])},
                           m[5].matched,
                           m[5].matched ? std::stoul(m[5]) : 0,
                           m[6]});
    }
    return reports;
}

// True when the closed span Lo..Hi (a point when Lo = Hi) meets the open span A..B.
bool MeetsOpen(long lo, long hi, long a, long b) {
    return lo == hi ? a < lo && lo < b : std::max(lo, a) < std::min(hi, b);
}

// A routed wire runs from Start to Goal in horizontal and vertical segments and never through the inside of a part
// (running along its edge to or from a pin end is allowed).
void ExpectSoundRoute(const Wire& wire, Point start, Point goal, const std::vector<Box>& parts) {
    ASSERT_GE(wire.size(), 2u);
    EXPECT_EQ(wire.front(), start);
    EXPECT_EQ(wire.back(), goal);
    for (size_t i = 1; i < wire.size(); ++i) {
        const Point a = wire[i - 1], b = wire[i];
        EXPECT_TRUE(a.X == b.X || a.Y == b.Y) << "slanted segment " << a << " " << b;
        for (const Box& part : parts) {
            EXPECT_FALSE(MeetsOpen(std::min(a.X, b.X), std::max(a.X, b.X), part.Left, part.Right) &&
                         MeetsOpen(std::min(a.Y, b.Y), std::max(a.Y, b.Y), part.Bottom, part.Top))
                << "segment " << a << " " << b << " runs through the part at " << Point{part.Left, part.Bottom};
        }
    }
}

class Route : public TestFolder {
protected:
    void SetUp() override {
        TestFolder::SetUp();
        if (WirewrightFile().empty())
            GTEST_SKIP() << "Wirewright is not part of this build";
        // A written sheet names its library with the path it was read with, relative to its folder: the sheet and
        // every sheet written here sit where that path finds the library.
        sheet = folder / "sheets" / "amplifier.sch";
        routed = folder / "sheets" / "routed.sch";
        picture = folder / "routed.svg";
        fs::create_directories(folder / "sheets");
        fs::copy_file(DataFolder() / "examples" / "amplifier.sch", sheet);
        fs::copy(DataFolder() / "library", folder / "library");
    }

    ProgramRun RunRoute(const std::vector<std::string>& connections, const std::vector<std::string>& extra = {},
                        const std::string& userData = "user") {
        std::vector<std::string> arguments = {"route", sheet.string(), "--user-data", (folder / userData).string()};
        for (const std::string& connection : connections)
            arguments.insert(arguments.end(), {"--connect", connection});
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return RunHostProgram(arguments, folder);
    }

    // Routes Connections writing `routed` and `picture`; the lines printed per connection.
    std::vector<Report> RouteToFiles(const std::vector<std::string>& connections, int exitCode,
                                     const std::string& summary) {
        const ProgramRun run = RunRoute(connections, {"-o", routed.string(), "--svg", picture.string()});
        EXPECT_EQ(run.ExitCode, exitCode) << run;
        EXPECT_THAT(run.Out, HasSubstr(summary)) << run;
        return Reports(run.Out);
    }

    fs::path sheet;   // a copy of the example amplifier
    fs::path routed;  // the -o sheet, beside it
    fs::path picture; // the --svg picture
};

TEST_F(Route, PinToPinConnectionsAllRouteAndTheHostReadsThemBack) {
    const std::vector<Report> reports =
        RouteToFiles({"400,510:220,490", "420,580:460,500", "370,530:150,460"}, 0, "3 of 3 connections routed");
    ASSERT_EQ(reports.size(), 3u);

    const SheetContent before = Inspect(sheet);
    const SheetContent after = Inspect(routed);
    ASSERT_EQ(after.Wires.size(), before.Wires.size() + 3);
    EXPECT_TRUE(std::equal(before.Wires.begin(), before.Wires.end(), after.Wires.begin()));
    for (size_t i = 0; i < reports.size(); ++i) {
        SCOPED_TRACE("connection " + std::to_string(i + 1));
        const Wire& wire = after.Wires[before.Wires.size() + i];
        EXPECT_TRUE(reports[i].Routed);
        EXPECT_EQ(reports[i].Vertices, wire.size());
        ExpectSoundRoute(wire, reports[i].Start, reports[i].Goal, after.Parts);
    }

    const std::string svg = testsupport::ReadFile(picture);
    EXPECT_TRUE(svg.starts_with("<svg") || svg.starts_with("<?xml")) << svg.substr(0, 80);
    EXPECT_THAT(svg, HasSubstr("</svg>"));
}

TEST_F(Route, FailedConnectionsLeaveNoWireAndTheOthersStillRoute) {
    // Start equal to goal, a start inside the amplifier's body, then a connection that routes.
    const std::vector<Report> reports =
        RouteToFiles({"400,510:400,510", "430,500:220,490", "420,580:460,500"}, 1, "1 of 3 connections routed");
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_FALSE(reports[0].Routed);
    EXPECT_FALSE(reports[1].Routed);
    EXPECT_TRUE(reports[2].Routed);

    const SheetContent before = Inspect(sheet);
    const SheetContent after = Inspect(routed);
    ASSERT_EQ(after.Wires.size(), before.Wires.size() + 1);
    ExpectSoundRoute(after.Wires.back(), {420, 580}, {460, 500}, after.Parts);
    EXPECT_TRUE(fs::exists(picture));
}

// Why each connection failed, as the text lines, the JSON lines and the picture's tooltips say it.
TEST_F(Route, EachFailedConnectionSaysWhy) {
    const struct {
        const char* Connection;
        const char* Reason; // empty: routed
    } cases[] = {
        {"400,510:400,510", "start and goal are the same point"},
        {"430,500:220,490", "the start lies inside an obstacle"},
        {"220,490:430,500", "the goal lies inside an obstacle"},
        {"-50,300:220,490", "the start lies off the sheet"},
        {"420,580:460,500", ""},
    };
    std::vector<std::string> connections;
    for (const auto& c : cases)
        connections.push_back(c.Connection);

    const std::vector<Report> reports = RouteToFiles(connections, 1, "1 of 5 connections routed");
    const ProgramRun json = RunRoute(connections, {"--json"});
    EXPECT_EQ(json.ExitCode, 1) << json;
    std::istringstream jsonLines(json.Out);
    const std::string svg = testsupport::ReadFile(picture);
    ASSERT_EQ(reports.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.Connection);
        const bool routed = *c.Reason == '\0';
        EXPECT_EQ(reports[i].Routed, routed);
        EXPECT_EQ(reports[i].Reason, c.Reason);

        std::string line;
        ASSERT_TRUE(std::getline(jsonLines, line)) << json;
        hostsim::Json object = hostsim::Json::parse(line);
        EXPECT_TRUE(object.at("ms").is_number()) << line;
        object.erase("ms");
        const hostsim::Json expected = {
            {"connection", i + 1},
            {"start", {reports[i].Start.X, reports[i].Start.Y}},
            {"goal", {reports[i].Goal.X, reports[i].Goal.Y}},
            {"routed", routed},
            {"reason", routed ? hostsim::Json() : hostsim::Json(c.Reason)},
            {"vertices", reports[i].Vertices},
        };
        EXPECT_EQ(object, expected);

        EXPECT_EQ(svg.find("<title>not routed: " + std::string(c.Reason) + "</title>") != std::string::npos, !routed);
    }
    std::string rest;
    EXPECT_FALSE(std::getline(jsonLines, rest)) << "no summary after the JSON lines: " << rest;
}

// A route that needs more vertices than a wire holds: through a row of 26 walls, each passed round its open end.
TEST_F(Route, ARouteOfMoreThanFiftyVerticesFailsSayingSo) {
    std::ostringstream maze;
    maze << R"({"options": {"sheetWidth": 1500, "sheetHeight": 950, "titleBlockStyle": 5, "styledTitleBlock": true},)"
         << R"( "objects": [)";
    for (int i = 0; i < 26; ++i) {
        const int x = 100 + 40 * i;
        const bool fromBelow = i % 2 == 0;
        maze << (i > 0 ? ", " : "") << R"({"kind": "rectangle", "location": [)" << x << ", " << (fromBelow ? 30 : 120)
             << R"(], "corner": [)" << x + 10 << ", " << (fromBelow ? 830 : 920) << "]}";
    }
    maze << "]}";
    std::ofstream(sheet) << maze.str();

    const std::vector<Report> reports = RouteToFiles({"80,500:1130,500", "80,500:580,500"}, 1, "1 of 2");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].Reason, "the route needs more than 50 vertices");
    EXPECT_TRUE(reports[1].Routed) << "half the walls fit";
    EXPECT_GT(reports[1].Vertices, 20u);
}

// Legal 32-bit coordinates at their limits: a sheet as large as they allow, with parts, ports and other objects in
// its far corners, renders and routes without wrapped arithmetic (the sanitizer build stops at any overflow). The
// router works within +-536870912; it refuses ends beyond that and cuts the far objects there.
TEST_F(Route, SheetsAndConnectionsAtTheCoordinateLimitsRenderAndRoute) {
    std::ostringstream limits;
    limits << R"({"library": "../library/parts.lib", "options": {"sheetWidth": 2147483647, "sheetHeight": 2147483647,)"
           << R"( "marginWidth": 2147483647}, "objects": [)";
    const char* corners[] = {"[2147483647, 2147483647]", "[-2147483648, -2147483648]", "[2147483647, -2147483648]",
                             "[-2147483648, 2147483647]"};
    for (const char* at : corners) {
        for (int turn = 0; turn < 4; ++turn)
            limits << R"({"kind": "part", "location": )" << at << R"(, "orientation": )" << turn
                   << R"(, "libReference": "OPAMP", "designator": {"text": "U1"}, "selected": true},)"
                   << R"({"kind": "powerObject", "location": )" << at << R"(, "text": "GND", "style": )" << turn + 3
                   << R"(, "orientation": )" << turn << "},";
        for (int style = 0; style < 8; ++style)
            limits << R"({"kind": "port", "location": )" << at << R"(, "name": "OUT", "style": )" << style << "},";
        for (const char* kind : {"junction", "noErc", "errorMarker", "layoutDirective"})
            limits << R"({"kind": ")" << kind << R"(", "location": )" << at << "},";
        limits << R"({"kind": "netLabel", "location": )" << at << R"(, "text": "N"},)";
    }
    limits << R"({"kind": "wire", "vertices": [[2147483647, 2147483647], [-2147483648, 2147483647]]}]})";
    std::ofstream(sheet) << limits.str();

    const ProgramRun render = RunHostProgram({"render", sheet.string(), "-o", picture.string()});
    EXPECT_EQ(render.ExitCode, 0) << render;
    EXPECT_THAT(testsupport::ReadFile(picture), HasSubstr("</svg>"));

    const ProgramRun run =
        RunRoute({"100,100:5000,5000", "2147483647,2147483647:-2147483648,-2147483648", "536870912,100:-536870913,100"},
                 {"-o", routed.string()});
    EXPECT_EQ(run.ExitCode, 1) << run;
    const std::vector<Report> reports = Reports(run.Out);
    ASSERT_EQ(reports.size(), 3u) << run;
    EXPECT_TRUE(reports[0].Routed) << "the far objects leave the middle of the sheet free";
    const std::string beyond = "an end lies outside the coordinates the router works in (-536870912 to 536870912)";
    EXPECT_EQ(reports[1].Reason, "the goal lies off the sheet; " + beyond);
    EXPECT_EQ(reports[2].Reason, "the goal lies off the sheet; " + beyond);
    ExpectSoundRoute(Inspect(routed).Wires.back(), {100, 100}, {5000, 5000}, {});
}

TEST_F(Route, NothingRoutedWritesTheSheetAsItWasAndMarksTheFailureOnItsPicture) {
    const std::vector<Report> reports = RouteToFiles({"430,500:220,490"}, 1, "0 of 1 connections routed");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_FALSE(reports[0].Routed);

    EXPECT_EQ(RunHostProgram({"inspect", routed.string()}).Out, RunHostProgram({"inspect", sheet.string()}).Out);
    const fs::path plain = folder / "plain.svg";
    ASSERT_EQ(RunHostProgram({"render", sheet.string(), "-o", plain.string()}).ExitCode, 0);
    // The picture is the sheet's with one group more: a dashed line from the start to the goal, under its reason.
    std::string marked = testsupport::ReadFile(picture);
    const size_t group = marked.find("<g><title>not routed: the start lies inside an obstacle</title>\n<line ");
    ASSERT_NE(group, std::string::npos) << marked;
    EXPECT_NE(marked.find("stroke-dasharray", group), std::string::npos);
    marked.erase(group, marked.find("</g>\n", group) + 5 - group);
    EXPECT_EQ(marked, testsupport::ReadFile(plain));
}

TEST_F(Route, TheRouterReadsItsSettingsFromTheUserDataFolder) {
    const std::string settings = "[Options]\nClearance=10\n";
    fs::create_directories(folder / "wide");
    std::ofstream(folder / "wide" / "Router.ini", std::ios::binary) << settings;
    const fs::path wide = folder / "sheets" / "wide.sch";

    const ProgramRun usual = RunRoute({"420,580:460,500"}, {"-o", routed.string()});
    const ProgramRun wider = RunRoute({"420,580:460,500"}, {"-o", wide.string()}, "wide");
    ASSERT_EQ(usual.ExitCode, 0) << usual;
    ASSERT_EQ(wider.ExitCode, 0) << wider;

    // The wider clearance keeps the route further from the parts.
    const SheetContent usualSheet = Inspect(routed);
    const SheetContent wideSheet = Inspect(wide);
    ASSERT_FALSE(usualSheet.Wires.empty());
    ASSERT_FALSE(wideSheet.Wires.empty());
    EXPECT_NE(usualSheet.Wires.back(), wideSheet.Wires.back());
    ExpectSoundRoute(wideSheet.Wires.back(), {420, 580}, {460, 500}, wideSheet.Parts);
    // Routing only reads the settings.
    EXPECT_EQ(testsupport::ReadFile(folder / "wide" / "Router.ini"), settings);
    EXPECT_FALSE(fs::exists(folder / "user" / "Router.ini"));
}

TEST_F(Route, FlagsSetTheOptionsForOneRunAndLeaveRouterIniAlone) {
    const std::string settings = "; mine\n[Options]\nClearance=10\nTimeOut=4000\n";
    fs::create_directories(folder / "wide");
    std::ofstream(folder / "wide" / "Router.ini", std::ios::binary) << settings;
    const fs::path wide = folder / "sheets" / "wide.sch";
    ASSERT_EQ(RunRoute({"420,580:460,500"}, {"-o", wide.string()}, "wide").ExitCode, 0);

    // --clearance 10 routes as Router.ini's Clearance=10 does; --clearance 5 over that file as the default does.
    const fs::path flagged = folder / "sheets" / "flagged.sch";
    const fs::path narrow = folder / "sheets" / "narrow.sch";
    const ProgramRun wider = RunRoute({"420,580:460,500"}, {"-o", flagged.string(), "--clearance", "10"});
    const ProgramRun usual = RunRoute({"420,580:460,500"}, {"-o", narrow.string(), "--clearance", "5"}, "wide");
    ASSERT_EQ(wider.ExitCode, 0) << wider;
    ASSERT_EQ(usual.ExitCode, 0) << usual;
    ASSERT_EQ(RunRoute({"420,580:460,500"}, {"-o", routed.string()}).ExitCode, 0);
    EXPECT_EQ(Inspect(flagged).Wires.back(), Inspect(wide).Wires.back());
    EXPECT_EQ(Inspect(narrow).Wires.back(), Inspect(routed).Wires.back());
    EXPECT_NE(Inspect(narrow).Wires.back(), Inspect(wide).Wires.back());

    EXPECT_EQ(testsupport::ReadFile(folder / "wide" / "Router.ini"), settings);
    EXPECT_FALSE(fs::exists(folder / "user" / "Router.ini"));
}

// The wires of a sheet as text, one wire a line: its vertices "X,Y" separated by blanks.
std::string WiresText(const std::vector<Wire>& wires) {
    std::ostringstream text;
    for (const Wire& wire : wires) {
        for (size_t i = 0; i < wire.size(); ++i)
            text << (i > 0 ? " " : "") << wire[i].X << "," << wire[i].Y;
        text << "\n";
    }
    return text.str();
}

// Every system the host runs on routes the same wires: the example and a generated sheet routed here, read back,
// give the wires of the checked-in files (routed on Linux).
TEST_F(Route, TheWiresAreThoseOfEverySystem) {
    const fs::path generated = folder / "sheets" / "generated.sch";
    const ProgramRun generate = RunHostProgram({"generate", "--parts", "8", "--seed", "5", "-o", generated.string()});
    ASSERT_EQ(generate.ExitCode, 0) << generate;
    const struct {
        const char* Name;
        fs::path Sheet;
        std::vector<std::string> Connections;
    } cases[] = {
        {"amplifier", sheet, {"400,510:220,490", "420,580:460,500", "370,530:150,460"}},
        {"generated", generated, {"100,200:700,330", "300,150:300,400", "620,170:140,350"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<std::string> arguments = {"route", c.Sheet.string(), "--user-data", (folder / "user").string(),
                                              "-o",    routed.string()};
        for (const std::string& connection : c.Connections)
            arguments.insert(arguments.end(), {"--connect", connection});
        const ProgramRun run = RunHostProgram(arguments, folder);
        ASSERT_LE(run.ExitCode, 1) << run;
        EXPECT_EQ(WiresText(Inspect(routed).Wires),
                  testsupport::ReadFile(FixturesFolder() / "router" / (std::string(c.Name) + ".wires")));
    }
}

TEST_F(Route, BadUsageIsReportedAndWritesNothing) {
    std::ofstream(folder / "broken.sch") << "{ \"objects\": [ { \"kind\": ";
    std::ofstream(folder / "a-file") << "not a folder";
    const std::string example = sheet.string();
    const struct {
        std::vector<std::string> Arguments; // after "route"
        const char* Message;
    } cases[] = {
        {{example, "--connect", "1,2"}, "\"1,2\": expected X1,Y1:X2,Y2"},
        {{example, "--connect", "a,b:c,d"}, "expected X1,Y1:X2,Y2"},
        {{example, "--connect", "1,2:3,4:5,6"}, "expected X1,Y1:X2,Y2"},
        {{example, "--connect", "99999999999,0:0,0"}, "out of the range"},
        {{example, "--connect", "1,2:3,-2147483649"}, "out of the range"},
        {{example, "--connect", "123456789012345678901234567890,0:0,0"}, "out of the range"},
        // A bad connection after a good one: nothing is routed.
        {{example, "--connect", "400,510:220,490", "--connect", "x"}, "\"x\""},
        {{example}, "--connect is required"},
        {{"missing.sch", "--connect", "400,510:220,490"}, "missing.sch"},
        {{"broken.sch", "--connect", "400,510:220,490"}, "broken.sch"},
        {{example, "--connect", "400,510:220,490", "--user-data", "a-file"}, "--user-data a-file"},
        {{example, "--connect", "400,510:220,490", "--clearance", "0"},
         "--clearance: \"0\" is outside the range 1 to 99"},
        {{example, "--connect", "400,510:220,490", "--timeout", "100"},
         "--timeout: \"100\" is outside the range 1 to 99"},
        {{example, "--connect", "400,510:220,490", "--avoid", "11"}, "--avoid: \"11\" is outside the range 1 to 10"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = {"route"};
        arguments.insert(arguments.end(), c.Arguments.begin(), c.Arguments.end());
        arguments.insert(arguments.end(), {"-o", "out.sch", "--svg", "out.svg"});
        if (std::find(arguments.begin(), arguments.end(), "--user-data") == arguments.end())
            arguments.insert(arguments.end(), {"--user-data", "user"});
        SCOPED_TRACE(::testing::PrintToString(arguments));
        const ProgramRun run = RunHostProgram(arguments, folder);
        EXPECT_EQ(run.ExitCode, 2) << run;
        EXPECT_THAT(run.Err, HasSubstr(c.Message)) << run;
        EXPECT_EQ(run.Out, "");
        EXPECT_FALSE(fs::exists(folder / "out.sch"));
        EXPECT_FALSE(fs::exists(folder / "out.svg"));
    }
}

} // namespace
} // namespace e2e
