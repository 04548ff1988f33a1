// The round trip of a captured circuit: capture a region of a sheet around a reference point R with tessellon-sim
// capture, run the script into an empty sheet at a point P with tessellon-sim run-script, and every object the
// capture writes comes back equal to its original moved by P - R, in both languages. Sheets: the examples and
// random sheets of every kind with hostile texts, from fixed seeds.
//
// What does not come back, by design of the capture's scripts: the fields no placement statement carries (a
// label's font, an image's area colour, a junction's further byte, owner ids and tags; a part's unique id, extra
// texts and component record, which the placed part takes from its library or the server's defaults); the
// selection (every object is placed unselected); a line (kind 13), which the capture writes as a two-vertex
// polyline; a part type with "=" that is no variable, of which only the part before "=" is written; and the kinds
// the capture skips (texts, error markers, symbols).
#include "HostProgram.h"

#include "hostsim/plexa/DocumentStore.h"
#include "hostsim/plexa/LibraryFile.h"
#include "hostsim/plexa/ObjectKind.h"
#include "hostsim/sheetgen/SheetGenerator.h"
#include "platform/AsciiText.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>

namespace e2e {
namespace {

using hostsim::Document;
using hostsim::DocumentStore;
using hostsim::Kind;
using hostsim::ObjectFields;
using hostsim::Point;
using hostsim::Rect;
using hostsim::SheetObject;

std::string Show(Point p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

// One value of an object as text, and the placement parameter that carries it (empty: none does).
struct FieldView {
    const char* Name;
    const char* Parameter;
    std::function<std::string(const ObjectFields&)> Show;
};

template <typename Value> std::function<std::string(const ObjectFields&)> Number(Value ObjectFields::*member) {
    return [member](const ObjectFields& o) { return std::to_string(o.*member); };
}

std::string ShowAngle(const hostsim::Real48& angle) {
    std::ostringstream text;
    text.precision(12); // the six-byte real holds 39 bits, about 12 decimal digits
    text << angle.toDouble();
    return text.str();
}

const std::vector<FieldView>& Fields() {
    static const std::vector<FieldView> fields = {
        {"location", "Location", [](const ObjectFields& o) { return Show(o.location); }},
        {"corner", "Corner", [](const ObjectFields& o) { return Show(o.corner); }},
        {"vertices", "Vertices",
         [](const ObjectFields& o) {
             std::string text;
             for (Point p : o.vertices)
                 text += Show(p);
             return text;
         }},
        {"color", "Color", Number(&ObjectFields::color)},
        {"areaColor", "AreaColor", Number(&ObjectFields::areaColor)},
        {"textColor", "TextColor", Number(&ObjectFields::textColor)},
        {"lineWidth", "LineWidth", Number(&ObjectFields::lineWidth)},
        {"lineStyle", "LineStyle", Number(&ObjectFields::lineStyle)},
        {"radius", "Radius", Number(&ObjectFields::radius)},
        {"secondaryRadius", "SecondaryRadius", Number(&ObjectFields::secondaryRadius)},
        {"cornerXRadius", "CornerXRadius", Number(&ObjectFields::cornerXRadius)},
        {"cornerYRadius", "CornerYRadius", Number(&ObjectFields::cornerYRadius)},
        {"startAngle", "StartAngle", [](const ObjectFields& o) { return ShowAngle(o.startAngle); }},
        {"endAngle", "EndAngle", [](const ObjectFields& o) { return ShowAngle(o.endAngle); }},
        {"isSolid", "IsSolid", Number(&ObjectFields::isSolid)},
        {"keepAspect", "KeepAspect", Number(&ObjectFields::keepAspect)},
        {"orientation", "Orientation", Number(&ObjectFields::orientation)},
        {"style", "Style", Number(&ObjectFields::style)},
        {"ioType", "IOType", Number(&ObjectFields::ioType)},
        {"alignment", "Alignment", Number(&ObjectFields::alignment)},
        {"width", "Width", Number(&ObjectFields::width)},
        {"text", "S Name FileName", [](const ObjectFields& o) { return o.text; }},
        {"size", "Size", Number(&ObjectFields::size)},
        {"routingTrackWidth", "RoutingTrackWidth", Number(&ObjectFields::routingTrackWidth)},
        {"routingViaWidth", "RoutingViaWidth", Number(&ObjectFields::routingViaWidth)},
        {"netTopology", "NetTopology", Number(&ObjectFields::netTopology)},
        {"routingPriority", "RoutingPriority", Number(&ObjectFields::routingPriority)},
        {"layer", "Layer", Number(&ObjectFields::layer)},
        {"ownerPartId", "", Number(&ObjectFields::ownerPartId)},
        {"ownerDisplayMode", "", Number(&ObjectFields::ownerDisplayMode)},
        {"tag", "", Number(&ObjectFields::tag)},
        {"isHidden", "", Number(&ObjectFields::isHidden)},
        {"fontId", "", Number(&ObjectFields::fontId)},
        {"attribute", "", Number(&ObjectFields::attribute)},
    };
    return fields;
}

// What the capture writes of each kind: the parameters of its placement statement (a part's own fields are
// compared apart). Every other kind is skipped by the capture.
const std::map<Kind, std::set<std::string>>& WrittenParameters() {
    static const std::map<Kind, std::set<std::string>> written = {
        {Kind::Arc, {"Location", "Radius", "LineWidth", "StartAngle", "EndAngle", "Color"}},
        {Kind::Bezier, {"Location", "LineWidth", "Color", "Vertices"}},
        {Kind::Bus, {"Location", "LineWidth", "Color", "Vertices"}},
        {Kind::BusEntry, {"Location", "Corner", "LineWidth", "Color"}},
        {Kind::Ellipse, {"Location", "Radius", "SecondaryRadius", "LineWidth", "Color", "AreaColor", "IsSolid"}},
        {Kind::EllipticalArc,
         {"Location", "Radius", "SecondaryRadius", "LineWidth", "StartAngle", "EndAngle", "Color"}},
        {Kind::Image, {"Location", "Corner", "LineWidth", "Color", "IsSolid", "KeepAspect", "S Name FileName"}},
        {Kind::Junction, {"Location", "Size", "Color"}},
        {Kind::Annotation, {"Location", "Orientation", "Color", "S Name FileName"}},
        {Kind::LayoutDirective,
         {"RoutingTrackWidth", "RoutingViaWidth", "NetTopology", "RoutingPriority", "Layer", "Location", "Color"}},
        {Kind::NetLabel, {"Location", "Orientation", "Color", "S Name FileName"}},
        {Kind::NoErc, {"Location", "Color"}},
        {Kind::Part, {"Location"}},
        {Kind::Pie, {"Location", "Radius", "LineWidth", "StartAngle", "EndAngle", "Color", "AreaColor", "IsSolid"}},
        {Kind::Polygon, {"Location", "LineWidth", "Color", "AreaColor", "IsSolid", "Vertices"}},
        {Kind::Polyline, {"Location", "LineWidth", "LineStyle", "Color", "Vertices"}},
        {Kind::Port,
         {"Style", "IOType", "Alignment", "Width", "Location", "Color", "AreaColor", "TextColor", "S Name FileName"}},
        {Kind::PowerObject, {"Style", "Location", "Orientation", "Color", "S Name FileName"}},
        {Kind::Rectangle, {"Location", "Corner", "LineWidth", "Color", "AreaColor", "IsSolid"}},
        {Kind::RoundRectangle,
         {"Location", "Corner", "CornerXRadius", "CornerYRadius", "LineWidth", "Color", "AreaColor", "IsSolid"}},
        {Kind::SimProbe, {"Location", "Color", "S Name FileName"}},
        {Kind::SimStimulus, {"Location", "Color", "S Name FileName"}},
        {Kind::SimVector, {"Location", "Color", "S Name FileName"}},
        {Kind::Wire, {"Location", "LineWidth", "Color", "Vertices"}},
    };
    return written;
}

// A line comes back as the polyline of its two ends.
std::unique_ptr<SheetObject> AsPlaced(const SheetObject& original) {
    std::unique_ptr<SheetObject> expected = original.clone();
    if (original.kind == Kind::Line) {
        expected->kind = Kind::Polyline;
        expected->vertices = {original.location, original.corner};
        expected->corner = {};
    }
    return expected;
}

// Moves the points the kind has.
void Move(ObjectFields& o, Point by) {
    const auto move = [by](Point& p) { p = {p.x + by.x, p.y + by.y}; };
    move(o.location);
    if (WrittenParameters().at(o.kind).count("Corner"))
        move(o.corner);
    for (Point& p : o.vertices)
        move(p);
}

// The value a script variable takes: its --set value (names ignore letter case, as in the scripts), else Default.
std::string VariableValue(const std::string& variable, const std::string& fallback,
                          const std::map<std::string, std::string>& sets) {
    for (const auto& [name, value] : sets)
        if (platform::EqualIgnoringAsciiCase(name, variable))
            return value;
    return fallback;
}

// The part type the script places for a part-type text: a "$NAME = DEFAULT" text is a variable of the script that
// takes its --set value or the default of the first captured part of that name (Defaults collects them, in capture
// order); of another text with "=" only the trimmed part before it is written.
std::string PlacedPartType(const std::string& text, const std::map<std::string, std::string>& sets,
                           std::map<std::string, std::string>& defaults) {
    const auto trim = [](std::string_view s) { return std::string(platform::TrimBlanks(s)); };
    const std::string whole = trim(text);
    const size_t equals = whole.find('=');
    std::string name = equals == std::string::npos ? whole : trim(whole.substr(0, equals));
    const std::string value = equals == std::string::npos ? "" : trim(whole.substr(equals + 1));
    if (equals != std::string::npos)
        std::replace(name.begin(), name.end(), ' ', '_');
    if (name.empty() || name.front() != '$')
        return name;
    std::string variable = "x" + name.substr(1);
    for (char& c : variable)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            c = '_';
    const auto first = defaults.try_emplace(platform::AsciiUpperText(variable), value).first;
    return VariableValue(variable, first->second, sets);
}

struct Outcome {
    std::vector<std::string> Failures;
    std::set<std::string> NotWritten; // "kind field" of values the capture does not carry that differed
};

void ComparePart(const SheetObject& original, const SheetObject& placed, const std::map<std::string, std::string>& sets,
                 std::map<std::string, std::string>& defaults, std::vector<std::string>& failures) {
    const auto& a = *original.part;
    const auto& b = *placed.part;
    const auto check = [&](const char* what, const std::string& expected, const std::string& actual) {
        if (expected != actual)
            failures.push_back(std::string("part ") + a.designator->text + " " + what + ": expected \"" + expected +
                               "\", placed \"" + actual + "\"");
    };
    check("compDisplayMode", std::to_string(a.compDisplayMode), std::to_string(b.compDisplayMode));
    check("isMirrored", std::to_string(a.isMirrored == 1), std::to_string(b.isMirrored));
    check("orientation", std::to_string(a.orientation), std::to_string(b.orientation));
    check("partId", std::to_string(a.partId), std::to_string(b.partId));
    check("showHiddenFields", std::to_string(a.showHiddenFields == 1), std::to_string(b.showHiddenFields));
    check("showHiddenPins", std::to_string(a.showHiddenPins == 1), std::to_string(b.showHiddenPins));
    check("libReference", a.libReference, b.libReference);
    check("footprint", a.footprint, b.footprint);
    check("designator", a.designator->text, b.designator->text);
    check("partType", PlacedPartType(a.partType->text, sets, defaults), b.partType->text);
    // A part read from a file holds only the descriptions the file gives; the others have their defaults.
    const auto fresh = hostsim::makeObject(Kind::Part);
    const auto description = [&](const hostsim::PartRecord& part, size_t i) {
        return part.descriptions[i] ? part.descriptions[i]->text : fresh->part->descriptions[i]->text;
    };
    for (size_t i = 0; i < a.descriptions.size(); ++i) {
        const std::string text = description(a, i);
        const std::string_view trimmed = platform::TrimBlanks(text);
        const bool written = !trimmed.empty() && trimmed != "*";
        check(("description " + std::to_string(i + 1)).c_str(), written ? text : description(*fresh->part, i),
              description(b, i));
    }
}

// Compares the captured objects of Original (those the editor selects inside Region) with the objects of Placed,
// in order.
Outcome Compare(Document& original, const Rect& region, Point by, const Document& placed,
                const std::map<std::string, std::string>& sets) {
    Outcome outcome;
    original.deselectAll();
    original.selectInside(region);
    std::vector<const SheetObject*> captured;
    for (const auto& object : original.objects())
        if (WrittenParameters().count(object->kind == Kind::Line ? Kind::Polyline : object->kind) &&
            object->selection != 0)
            captured.push_back(object.get());
    if (captured.size() != placed.objects().size()) {
        outcome.Failures.push_back(std::to_string(captured.size()) + " objects captured, " +
                                   std::to_string(placed.objects().size()) + " placed");
        return outcome;
    }
    std::map<std::string, std::string> defaults;
    for (size_t i = 0; i < captured.size(); ++i) {
        const SheetObject& source = *captured[i];
        const SheetObject& result = *placed.objects()[i];
        std::unique_ptr<SheetObject> expected = AsPlaced(source);
        Move(*expected, by);
        const std::string where =
            "object " + std::to_string(i + 1) + " (" + std::string(hostsim::kindInfo(source.kind).name) + ")";
        if (expected->kind != result.kind) {
            outcome.Failures.push_back(where + ": placed as " + std::string(hostsim::kindInfo(result.kind).name));
            continue;
        }
        if (result.selection != 0)
            outcome.Failures.push_back(where + ": placed selected");
        const std::set<std::string>& written = WrittenParameters().at(result.kind);
        const auto fresh = hostsim::makeObject(result.kind);
        for (const FieldView& field : Fields()) {
            const std::string want = field.Show(*expected);
            const std::string got = field.Show(result);
            if (want == got)
                continue;
            if (written.count(field.Parameter))
                outcome.Failures.push_back(where + " " + field.Name + ": expected " + want + ", placed " + got);
            else if (got != field.Show(*fresh))
                outcome.Failures.push_back(where + " " + field.Name + ": not written, yet placed as " + got);
            else
                outcome.NotWritten.insert(std::string(hostsim::kindInfo(source.kind).name) + " " + field.Name);
        }
        if (result.kind == Kind::Part)
            ComparePart(source, result, sets, defaults, outcome.Failures);
    }
    return outcome;
}

// Texts a user may type that a script must carry unharmed: quotes of both languages, comment and separator
// characters, line breaks, control characters, letters beyond ASCII, and what looks like script code.
std::string HostileText(std::mt19937& random) {
    static const std::vector<std::string> pieces = {
        "a",        "Q7",       " ", "\"",      "'",    "|",    "=",     "$",   "&",    "+",
        "#10",      "{",        "}", "(*",      "//",   "\r\n", "\n",    "\t",  "\x01", "\x7f",
        "\xc2\xb5", "\xce\xa9", "_", "Chr(10)", "\"\"", "''",   " & \"", "');", "End."};
    std::string text;
    const int count = std::uniform_int_distribution<int>(1, 8)(random);
    for (int i = 0; i < count; ++i)
        text += pieces[std::uniform_int_distribution<size_t>(0, pieces.size() - 1)(random)];
    return text;
}

// A sheet of generated parts and wires with an object of every kind the capture knows around them, fields and
// texts drawn from Seed. Written to File.
void WriteRandomSheet(uint32_t seed, const std::filesystem::path& file) {
    std::mt19937 random(seed);
    const auto number = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    Document& sheet = hostsim::generateSheet(hostsim::shippedLibraryFile(), {8, seed, false}, file);
    int variable = 0;
    int variableParts = 0;
    for (const auto& object : sheet.objects()) {
        if (object->kind != Kind::Part)
            continue;
        auto& part = *object->part;
        part.designator->text = HostileText(random);
        part.footprint = HostileText(random);
        // The first two parts are always variables, so that a value can be set for xV1, and the second repeats
        // the first's name in other letter case with another default: one variable, whose default is the first.
        switch (variableParts < 2 ? 0 : number(0, 3)) {
        case 0: { // a variable with a default
            ++variableParts;
            std::string name = "$v1";
            if (variableParts != 2) {
                ++variable;
                name = "$V" + std::to_string(variable) + (variable > 1 && number(0, 1) ? " a" : "");
            }
            part.partType->text = "  " + name + " = " + HostileText(random) + " ";
            break;
        }
        case 1:
            part.partType->text = "not a variable = kept before the equals sign";
            break;
        default:
            part.partType->text = HostileText(random);
        }
        for (auto& description : part.descriptions)
            if (description && number(0, 2) == 0)
                description->text = number(0, 1) ? HostileText(random) : " * ";
        part.isMirrored = static_cast<uint8_t>(number(0, 1));
        part.showHiddenFields = static_cast<uint8_t>(number(0, 1));
        part.showHiddenPins = static_cast<uint8_t>(number(0, 1));
        part.compDisplayMode = static_cast<uint8_t>(number(0, 2));
    }
    const Kind kinds[] = {
        Kind::Arc,           Kind::Bezier,      Kind::Bus,       Kind::BusEntry,       Kind::Ellipse,
        Kind::EllipticalArc, Kind::Image,       Kind::Junction,  Kind::Annotation,     Kind::LayoutDirective,
        Kind::NetLabel,      Kind::NoErc,       Kind::Pie,       Kind::Polygon,        Kind::Polyline,
        Kind::Port,          Kind::PowerObject, Kind::Rectangle, Kind::RoundRectangle, Kind::SimProbe,
        Kind::SimStimulus,   Kind::SimVector,   Kind::Wire,      Kind::Line,           Kind::Text,
        Kind::ErrorMarker,   Kind::Symbol};
    for (Kind kind : kinds) {
        auto object = hostsim::makeObject(kind);
        const Point at{number(60, 700) / 10 * 10, number(150, 600) / 10 * 10};
        object->location = at;
        object->corner = {at.x + number(10, 80), at.y + number(10, 60)};
        if (hostsim::kindInfo(kind).shape == hostsim::Shape::Vertices) {
            object->vertices = {at};
            for (int i = number(1, 4); i > 0; --i)
                object->vertices.push_back({at.x + number(-50, 50), at.y + number(-50, 50)});
        }
        object->color = number(0, 0xFFFFFF);
        object->areaColor = number(0, 0xFFFFFF);
        object->textColor = number(0, 0xFFFFFF);
        object->lineWidth = static_cast<uint8_t>(number(0, 3));
        object->lineStyle = static_cast<uint8_t>(number(0, 2));
        object->attribute = static_cast<uint8_t>(number(0, 2));
        object->radius = number(1, 40);
        object->secondaryRadius = number(1, 40);
        object->cornerXRadius = number(1, 9);
        object->cornerYRadius = number(1, 9);
        object->startAngle = *hostsim::Real48::fromDouble(number(0, 35999) / 100.0);
        object->endAngle = *hostsim::Real48::fromDouble(number(-35999, 35999) / 7.0);
        object->isSolid = static_cast<uint8_t>(number(0, 1));
        object->keepAspect = static_cast<uint8_t>(number(0, 1));
        object->orientation = static_cast<uint8_t>(number(0, 3));
        object->style = static_cast<uint8_t>(number(0, 5));
        object->ioType = static_cast<uint8_t>(number(0, 3));
        object->alignment = static_cast<uint8_t>(number(0, 2));
        object->width = number(20, 80);
        object->size = static_cast<uint8_t>(number(0, 3));
        object->routingTrackWidth = number(1, 100);
        object->routingViaWidth = number(1, 100);
        object->netTopology = static_cast<uint8_t>(number(0, 6));
        object->routingPriority = static_cast<uint8_t>(number(0, 100));
        object->layer = static_cast<uint8_t>(number(0, 30));
        object->fontId = number(1, 3);
        object->text = HostileText(random);
        sheet.add(std::move(object));
    }
    DocumentStore::instance().save(sheet, file);
    DocumentStore::instance().close(sheet.handle());
}

// The sheet in File without its objects, with its library, written to Empty.
void WriteEmptySheet(const std::filesystem::path& file, const std::filesystem::path& empty) {
    Document& sheet = DocumentStore::instance().open(file);
    while (!sheet.objects().empty())
        sheet.remove(*sheet.objects().back());
    DocumentStore::instance().save(sheet, empty);
    DocumentStore::instance().close(sheet.handle());
}

struct RoundTripCase {
    const char* Name;
    std::string Example; // a sheet of data/examples, or empty for a random sheet of Seed
    uint32_t Seed = 0;
    Rect Region;
    Point Reference;
    Point At;
    const char* Language;
    std::map<std::string, std::string> Sets;
};

std::ostream& operator<<(std::ostream& out, const RoundTripCase& c) {
    return out << c.Name;
}

std::string Coordinates(std::initializer_list<int32_t> values) {
    std::string text;
    for (int32_t value : values)
        text += (text.empty() ? "" : ",") + std::to_string(value);
    return text;
}

const Rect WholeSheet{-1000, -1000, 3000, 3000};

const RoundTripCase Cases[] = {
    {"AmplifierInClientBasic", "amplifier.sch", 0, {100, 400, 620, 700}, {400, 500}, {-3000, 7000}, "basic", {}},
    {"AmplifierInClientPascalWithAValueSet",
     "amplifier.sch",
     0,
     {100, 400, 620, 700},
     {400, 500},
     {0, 0},
     "pascal",
     {{"xRF", "47k"}}},
    {"BoardInClientBasic", "board.sch", 0, WholeSheet, {0, 0}, {15, -25}, "basic", {}},
    {"BoardInClientPascal", "board.sch", 0, WholeSheet, {0, 0}, {15, -25}, "pascal", {}},
    {"RandomSheet1InClientBasic", "", 1, WholeSheet, {310, 220}, {1000, 1000}, "basic", {{"xV1", "set'\"|"}}},
    {"RandomSheet1InClientPascal", "", 1, WholeSheet, {310, 220}, {1000, 1000}, "pascal", {{"xV1", "set'\"|"}}},
    {"RandomSheet2HalfInClientBasic", "", 2, {0, 0, 420, 750}, {0, 750}, {-420, 0}, "basic", {}},
    {"RandomSheet2HalfInClientPascal", "", 2, {0, 0, 420, 750}, {0, 750}, {-420, 0}, "pascal", {}},
    {"RandomSheet3InClientBasic", "", 3, WholeSheet, {-7, 13}, {2147480000, -2147480000}, "basic", {}},
    {"RandomSheet3InClientPascal", "", 3, WholeSheet, {-7, 13}, {-1, 1}, "pascal", {}},
};

class ScriptRoundTrip : public PluginTestFolder, public ::testing::WithParamInterface<RoundTripCase> {
protected:
    ScriptRoundTrip() : PluginTestFolder({SnapscribeFile}) {}
};

TEST_P(ScriptRoundTrip, EveryCapturedObjectComesBackMovedFromTheReferenceToThePlacement) {
    const RoundTripCase& c = GetParam();
    // An example is read where it is, beside its library; a random sheet carries its library.
    std::filesystem::path sheet = DataFolder() / "examples" / c.Example;
    if (c.Example.empty()) {
        sheet = folder / "source.sch";
        WriteRandomSheet(c.Seed, sheet);
    }
    WriteEmptySheet(sheet, folder / "empty.sch");

    const std::string script =
        (folder / (std::string("captured.") + (c.Language == std::string("basic") ? "bas" : "trp"))).string();
    const ProgramRun capture =
        RunHostProgram({"capture", sheet.string(), "--region",
                        Coordinates({c.Region.left, c.Region.bottom, c.Region.right, c.Region.top}), "--ref",
                        Coordinates({c.Reference.x, c.Reference.y}), "--language", c.Language, "-o", script},
                       folder);
    ASSERT_EQ(capture.ExitCode, 0) << capture;
    std::vector<std::string> run = {"run-script", script,
                                    "--into",     (folder / "empty.sch").string(),
                                    "--at",       Coordinates({c.At.x, c.At.y}),
                                    "-o",         (folder / "placed.sch").string()};
    for (const auto& [name, value] : c.Sets)
        run.insert(run.end(), {"--set", name + "=" + value});
    const ProgramRun placing = RunHostProgram(run, folder);
    ASSERT_EQ(placing.ExitCode, 0) << placing;

    Document& original = DocumentStore::instance().open(sheet);
    Document& placed = DocumentStore::instance().open(folder / "placed.sch");
    const Outcome outcome =
        Compare(original, c.Region, {c.At.x - c.Reference.x, c.At.y - c.Reference.y}, placed, c.Sets);
    const size_t count = placed.objects().size();
    DocumentStore::instance().close(placed.handle());
    DocumentStore::instance().close(original.handle());
    EXPECT_GT(count, 0u);
    EXPECT_THAT(outcome.Failures, ::testing::IsEmpty());
    for (const std::string& field : outcome.NotWritten)
        RecordProperty("not written: " + field, "differs");
}

INSTANTIATE_TEST_SUITE_P(Cases, ScriptRoundTrip, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace e2e
