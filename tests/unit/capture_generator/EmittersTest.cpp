/*
 * Checks that RecordObject turns each kind of schematic object wrapper into the script block that
 * places it again, and that RecordPartType turns part type texts into parameters and script
 * variables. Make builds each wrapper in memory with a selected state, location (130, 80) and
 * colour 128, then a per-case lambda fills the wrapper's own fields. The fixture records each
 * wrapper through a TStatementWriter whose reference point is (100, 100). Expected text is
 * assembled from Lines, Block, Location and Param, so each case lists only its parameters in
 * order. The part tests run against a TFakeSheet instead, so the part's texts are read back
 * through the host calls the sheet installs.
 */
#include "FakeHost.h"

#include "capture/Sch2ScptEmitters.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace snapscribe {
namespace {

using test::TFakeSheet;

// Puts a CRLF after every line, the last one included, so Lines({"a", ""}) gives "a\r\n\r\n" and a
// block ends with an empty line.
std::string Lines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// The block of a placement in ClientPascal: reset, Statements, the process and the empty line.
std::string Block(const std::string& process, std::initializer_list<std::string> statements) {
    // An item of statements may itself hold several CRLF-joined lines, as Location does, because
    // Lines only appends the terminator after the whole item.
    return Lines({"ResetParameters;"}) + Lines(statements) + Lines({"RunProcess(\"Sch:" + process + "\");", ""});
}

// The X and Y lines of a location, as one item of a block.
std::string Location(const std::string& name, int dx, int dy) {
    // Offsets are taken from the writer's reference point, so location (130, 80) against (100,
    // 100) gives Location("Location", 30, -20). The middle CRLF together with Lines' trailing one
    // makes two full lines.
    return "AddIntegerParameter(\"" + name + ".X\"," + std::to_string(dx) + " + X);\r\n" + "AddIntegerParameter(\"" +
           name + ".Y\"," + std::to_string(dy) + " + Y);";
}

// The value is placed between quotes exactly as given, so cases whose values contain quotes or
// control characters spell their line out instead.
std::string Param(const std::string& name, const std::string& value) {
    return "AddStringParameter(\"" + name + "\", \"" + value + "\");";
}

// Every recorded block carries Selection False. Make sets Selection to 1, which is what gets the
// object recorded, yet the output still says False.
const std::string Unselected = Param("Selection", "False");

// The shared fields are set before fill runs, so a case can override any of them, as the silent
// cases do with Selection and Kind.
template <typename Wrapper> std::unique_ptr<TSchObject> Make(const std::function<void(Wrapper&)>& fill) {
    auto wrapper = std::make_unique<Wrapper>();
    wrapper->Selection = 1;
    wrapper->X = 130;
    wrapper->Y = 80;
    wrapper->Color = 128;
    fill(*wrapper);
    return wrapper;
}

// Copies the terminated text into the wrapper's fixed text buffer.
void SetText(PSchText buffer, const char* text) {
    std::strcpy(buffer, text);
}

// The count is taken from the list itself, so it always matches the stored points; only the first
// vertices.size() slots of Vertices are written.
template <typename MultiVertex> void SetVertices(MultiVertex& o, std::initializer_list<TSchPoint> vertices) {
    o.VertexCount = static_cast<std::int32_t>(vertices.size());
    std::copy(vertices.begin(), vertices.end(), o.Vertices);
}

// Angles come out with a 15-digit mantissa and a 4-digit exponent, with a space before
// non-negative values. For example, 90 becomes " 9.00000000000000E+0001" and -135.5 becomes
// "-1.35500000000000E+0002".
TReal48 Angle(double degrees) {
    return *TReal48::FromDouble(degrees);
}

// One row of the table: Name labels a failure, Wrapper builds a fresh object on each call, and
// Expected is the whole recorded text.
struct TEmitterCase {
    const char* Name;
    std::function<std::unique_ptr<TSchObject>()> Wrapper;
    std::string Expected;
};

// The object walk runs against an unbound host here: the wrappers keep the fields as set.
class Emitters : public ::testing::Test {
protected:
    // The whole host table is saved and replaced with an empty one, so no host call is bound while
    // the wrappers are recorded. The destructor puts the saved table back, so later tests see the
    // host they had before.
    Emitters() : saved_(SchApi) { SchApi = TSchApiTable{}; }
    ~Emitters() override { SchApi = saved_; }

    // Each call uses a fresh writer with reference point (100, 100), so the result holds only this
    // object's block. variables_, by contrast, persists across calls within one test.
    std::string Record(TSchObject& object, bool isPascal = true) {
        TStatementWriter out(isPascal, 100, 100);
        RecordObject(object, out, variables_);
        return out.Code();
    }

    TStrList variables_;

private:
    TSchApiTable saved_;
};

// Every emitter's block: location (130, 80) against the reference point (100, 100), colour 128.
TEST_F(Emitters, WriteTheBlockOfEachKind) {
    // Make places every object at (130, 80), so all kinds with a single location share this item.
    const std::string location = Location("Location", 30, -20);
    const TEmitterCase cases[] = {
        {"arc", [] { return Make<TArc>([](TArc& o) {
             o.Radius = 40;
             o.LineWidth = 2;
             // Angles are converted from degrees and written in the fixed-exponent format, after
             // Radius and LineWidth.
             o.StartAngle = Angle(0);
             o.EndAngle = Angle(90);
         }); },
         Block("PlaceArc", {location, Param("Radius", "40"), Param("LineWidth", "2"),
                            Param("StartAngle", " 0.00000000000000E+0000"),
                            Param("EndAngle", " 9.00000000000000E+0001"), Param("Color", "128"), Unselected})},
        {"bezier", [] { return Make<TBezier>([](TBezier& o) {
             o.LineWidth = 1;
             // Multi-vertex kinds write no Location from X and Y. Instead each vertex becomes
             // LocationN, numbered from 1 and placed after Selection; for example (150, 120) gives
             // Location2 (50, 20).
             SetVertices(o, {{100, 100}, {150, 120}, {200, 100}, {250, 120}});
         }); },
         Block("PlaceBezier", {Param("LineWidth", "1"), Param("Color", "128"),
                               Unselected, Location("Location1", 0, 0), Location("Location2", 50, 20),
                                   Location("Location3", 100, 0), Location("Location4", 150, 20)})},
        {"bus", [] { return Make<TBus>([](TBus& o) {
             o.LineWidth = 3;
             SetVertices(o, {{100, 300}, {400, 300}});
         }); },
         Block("PlaceBus", {Param("LineWidth", "3"), Param("Color", "128"),
                            Unselected, Location("Location1", 0, 200), Location("Location2", 300, 200)})},
        {"bus entry", [] { return Make<TBusEntry>([](TBusEntry& o) {
             // The corner is written as its own offset pair: (140, 90) gives Corner (40, -10).
             o.CornerX = 140;
             o.CornerY = 90;
             o.LineWidth = 1;
         }); },
         Block("PlaceBusEntry", {location, Location("Corner", 40, -10), Param("LineWidth", "1"),
                                 Param("Color", "128"), Unselected})},
        {"ellipse", [] { return Make<TEllipse>([](TEllipse& o) {
             o.Radius = 30;
             o.SecondaryRadius = 20;
             o.LineWidth = 1;
             o.AreaColor = 65535;
             // IsSolid 1 is written as True, and the area colour follows Color.
             o.IsSolid = 1;
         }); },
         Block("PlaceEllipse", {location, Param("Radius", "30"), Param("SecondaryRadius", "20"),
                                Param("LineWidth", "1"), Param("Color", "128"), Param("AreaColor", "65535"),
                                Param("IsSolid", "True"), Unselected})},
        {"elliptical arc", [] { return Make<TEllipticalArc>([](TEllipticalArc& o) {
             o.Radius = 30;
             o.SecondaryRadius = 20;
             o.LineWidth = 2;
             o.StartAngle = Angle(45);
             o.EndAngle = Angle(-135.5);
         }); },
         Block("PlaceEllipticalArc", {location, Param("Radius", "30"), Param("SecondaryRadius", "20"),
                                      Param("LineWidth", "2"), Param("StartAngle", " 4.50000000000000E+0001"),
                                      Param("EndAngle", "-1.35500000000000E+0002"), Param("Color", "128"),
                                      Unselected})},
        {"image", [] { return Make<TImage>([](TImage& o) {
             o.CornerX = 230;
             o.CornerY = 180;
             o.LineWidth = 0;
             o.IsSolid = 0;
             o.KeepAspect = 1;
             // Quotes in the file name are doubled inside the string, while backslashes are kept
             // as they are.
             SetText(o.FileName, "C:\\Logos\\Board \"A\".bmp");
         }); },
         Block("PlaceGraphicImage",
               {location, Location("Corner", 130, 80), Param("LineWidth", "0"), Param("Color", "128"), Unselected,
                Param("IsSolid", "False"), Param("KeepAspect", "True"),
                "AddStringParameter(\"FileName\", \"C:\\Logos\\Board \"\"A\"\".bmp\");"})},
        {"junction", [] { return Make<TJunction>([](TJunction& o) { o.Size = 2; }); },
         Block("PlaceJunction", {location, Param("Size", "2"), Param("Color", "128"), Unselected})},
        {"annotation", [] { return Make<TAnnotation>([](TAnnotation& o) {
             o.Orientation = 1;
             // Kinds that carry text write it as parameter S, last in the block.
             SetText(o.Text, "Power stage");
         }); },
         Block("PlaceAnnotation", {location, Param("Orientation", "1"), Param("Color", "128"), Unselected,
                                   Param("S", "Power stage")})},
        {"layout directive", [] { return Make<TLayoutDirective>([](TLayoutDirective& o) {
             // Unlike most kinds, this one writes its own fields before the location item.
             o.RoutingTrackWidth = 12;
             o.RoutingViaWidth = 40;
             o.NetTopology = 3;
             o.RoutingPriority = 4;
             o.Layer = 5;
         }); },
         Block("PlacePCBLayoutDirective", {Param("RoutingTrackWidth", "12"), Param("RoutingViaWidth", "40"),
                                           Param("NetTopology", "3"), Param("RoutingPriority", "4"),
                                           Param("Layer", "5"), location, Param("Color", "128"),
                                           Unselected})},
        {"line", [] { return Make<TLine>([](TLine& o) {
             // The line writes X and Y as Location1 and X2, Y2 as Location2, so (330, 80) gives
             // (230, -20). Attribute is written as LineStyle.
             o.X2 = 330;
             o.Y2 = 80;
             o.LineWidth = 2;
             o.Attribute = 1;
         }); },
         Block("PlaceLine", {Param("LineWidth", "2"), Param("LineStyle", "1"), Param("Color", "128"),
                             Unselected, Location("Location1", 30, -20), Location("Location2", 230, -20)})},
        {"net label", [] { return Make<TNetLabel>([](TNetLabel& o) {
             o.Orientation = 2;
             SetText(o.Text, "VOUT");
         }); },
         Block("PlaceNetLabel",
               {location, Param("Orientation", "2"), Param("Color", "128"), Unselected, Param("S", "VOUT")})},
        {"no ERC", [] { return Make<TNoERC>([](TNoERC&) {}); },
         Block("PlaceNoERC", {location, Param("Color", "128"), Unselected})},
        {"pie", [] { return Make<TPie>([](TPie& o) {
             o.Radius = 25;
             o.LineWidth = 1;
             o.StartAngle = Angle(90);
             o.EndAngle = Angle(180);
             o.AreaColor = 16711680;
             // IsSolid 2 is written as False, so a nonzero value on its own does not make it True.
             o.IsSolid = 2;
         }); },
         Block("PlacePieChart", {location, Param("Radius", "25"), Param("LineWidth", "1"),
                                 Param("StartAngle", " 9.00000000000000E+0001"),
                                 Param("EndAngle", " 1.80000000000000E+0002"), Param("Color", "128"),
                                 Param("AreaColor", "16711680"), Param("IsSolid", "False"), Unselected})},
        {"polygon", [] { return Make<TPolygon>([](TPolygon& o) {
             o.LineWidth = 1;
             o.AreaColor = 3;
             o.IsSolid = 1;
             // With no vertices set, as in the next case, the block ends after Selection, and the
             // unset AreaColor and IsSolid are written as 0 and False.
             SetVertices(o, {{100, 100}, {200, 100}, {150, 200}});
         }); },
         Block("PlacePolygon", {Param("LineWidth", "1"), Param("Color", "128"), Param("AreaColor", "3"),
                                Param("IsSolid", "True"),
                                Unselected, Location("Location1", 0, 0), Location("Location2", 100, 0),
                                    Location("Location3", 50, 100)})},
        {"polygon without vertices", [] { return Make<TPolygon>([](TPolygon& o) { o.LineWidth = 1; }); },
         Block("PlacePolygon", {Param("LineWidth", "1"), Param("Color", "128"), Param("AreaColor", "0"),
                                Param("IsSolid", "False"), Unselected})},
        {"polyline", [] { return Make<TPolyline>([](TPolyline& o) {
             o.LineWidth = 2;
             o.LineStyle = 3;
             // The polyline shares PlaceLine with the line kind but takes its style from LineStyle
             // and its ends from the vertices, so (90, 95) gives (-10, -5).
             SetVertices(o, {{90, 95}, {110, 95}});
         }); },
         Block("PlaceLine", {Param("LineWidth", "2"), Param("LineStyle", "3"), Param("Color", "128"),
                             Unselected, Location("Location1", -10, -5), Location("Location2", 10, -5)})},
        {"port", [] { return Make<TPort>([](TPort& o) {
             // The port writes Style, IOType, Alignment and Width before its location, and writes
             // its text as Name rather than S.
             o.Style = 1;
             o.IOType = 2;
             o.Alignment = 3;
             o.Width = 60;
             o.AreaColor = 4;
             o.TextColor = 5;
             SetText(o.Name, "DATA[0..7]");
         }); },
         Block("PlacePort", {Param("Style", "1"), Param("IOType", "2"), Param("Alignment", "3"),
                             Param("Width", "60"), location, Param("Color", "128"),
                             Param("AreaColor", "4"), Param("TextColor", "5"), Unselected,
                             Param("Name", "DATA[0..7]")})},
        {"power object", [] { return Make<TPowerObject>([](TPowerObject& o) {
             // The power object writes Style before the location and Orientation after it.
             o.Style = 4;
             o.Orientation = 3;
             SetText(o.Text, "GND");
         }); },
         Block("PlacePowerPort", {Param("Style", "4"), location, Param("Orientation", "3"),
                                  Param("Color", "128"), Unselected, Param("S", "GND")})},
        {"rectangle", [] { return Make<TRectangle>([](TRectangle& o) {
             o.CornerX = 300;
             o.CornerY = 250;
             o.LineWidth = 1;
             o.AreaColor = 9;
             o.IsSolid = 1;
         }); },
         Block("PlaceRectangle", {location, Location("Corner", 200, 150), Param("LineWidth", "1"),
                                  Param("Color", "128"), Param("AreaColor", "9"), Unselected,
                                  Param("IsSolid", "True")})},
        {"round rectangle", [] { return Make<TRoundRectangle>([](TRoundRectangle& o) {
             o.CornerX = 300;
             o.CornerY = 250;
             o.CornerXRadius = 10;
             o.CornerYRadius = 15;
             o.LineWidth = 1;
             // IsSolid is left unset here, so the block writes False.
             o.AreaColor = 9;
         }); },
         Block("PlaceRoundRectangle", {location, Location("Corner", 200, 150), Param("CornerXRadius", "10"),
                                       Param("CornerYRadius", "15"), Param("LineWidth", "1"), Param("Color", "128"),
                                       Param("AreaColor", "9"), Unselected, Param("IsSolid", "False")})},
        {"probe", [] { return Make<TSimProbe>([](TSimProbe& o) { SetText(o.Text, "P1"); }); },
         Block("PlaceProbe", {location, Param("Color", "128"), Unselected, Param("S", "P1")})},
        {"stimulus", [] { return Make<TSimStimulus>([](TSimStimulus& o) { SetText(o.Text, "S1"); }); },
         Block("PlaceStimulus", {location, Param("Color", "128"), Unselected, Param("S", "S1")})},
        {"test vector", [] { return Make<TSimVector>([](TSimVector& o) { SetText(o.Text, "V1"); }); },
         Block("PlaceTestVectorIndex", {location, Param("Color", "128"), Unselected, Param("S", "V1")})},
        // The wire of the documented example: reference point (100, 100).
        {"wire", [] { return Make<TWire>([](TWire& o) {
             o.LineWidth = 1;
             // Spelled out without the helpers, so the helpers themselves are checked against one
             // literal block. The vertex (100, 200) gives Location1 (0, 100).
             SetVertices(o, {{100, 200}, {300, 200}});
         }); },
         Lines({"ResetParameters;", "AddStringParameter(\"LineWidth\", \"1\");", "AddStringParameter(\"Color\", \"128\");",
                "AddStringParameter(\"Selection\", \"False\");", "AddIntegerParameter(\"Location1.X\",0 + X);",
                "AddIntegerParameter(\"Location1.Y\",100 + Y);", "AddIntegerParameter(\"Location2.X\",200 + X);",
                "AddIntegerParameter(\"Location2.Y\",100 + Y);", "RunProcess(\"Sch:PlaceWire\");", ""})},
    };
    // Each case gets a fresh wrapper, and its name is streamed into the failure message so a
    // mismatch names its kind.
    for (const TEmitterCase& c : cases) {
        const auto wrapper = c.Wrapper();
        EXPECT_EQ(Record(*wrapper), c.Expected) << c.Name;
    }
}

TEST_F(Emitters, WriteTheSameStatementsInClientBasic) {
    TWire wire;
    wire.Selection = 1;
    wire.LineWidth = 1;
    wire.Color = 128;
    SetVertices(wire, {{100, 200}});
    // Client Basic writes each call as Call followed by a trailing space, with no semicolon; the
    // parameter text is otherwise the same. A single vertex yields only Location1.
    EXPECT_EQ(
        Record(wire, false),
        Lines({"Call ResetParameters ", "Call AddStringParameter(\"LineWidth\", \"1\") ",
               "Call AddStringParameter(\"Color\", \"128\") ", "Call AddStringParameter(\"Selection\", \"False\") ",
               "Call AddIntegerParameter(\"Location1.X\",0 + X) ", "Call AddIntegerParameter(\"Location1.Y\",100 + Y) ",
               "Call RunProcess(\"Sch:PlaceWire\") ", ""}));
}

TEST_F(Emitters, WriteNothingForUnselectedUnknownOrMismatchedObjects) {
    // Selection 0 suppresses the whole block. So do the error marker, symbol and text kinds, none
    // of which has an emitter.
    const std::function<std::unique_ptr<TSchObject>()> silent[] = {
        [] { return Make<TWire>([](TWire& o) { o.Selection = 0; }); },
        [] { return Make<TErrorMarker>([](TErrorMarker&) {}); },
        [] { return Make<TSymbol>([](TSymbol&) {}); },
        [] { return Make<TText>([](TText&) {}); },
        // The host reported a kind of its own for the object: 128 and above have no emitter.
        [] { return Make<TArc>([](TArc& o) { o.Kind = skArc | 128; }); },
        // A kind whose emitter expects another class is not written from this one.
        [] { return Make<TArc>([](TArc& o) { o.Kind = skWire; }); },
        [] { return Make<TWire>([](TWire& o) { o.Kind = skPart; }); },
    };
    for (const auto& make : silent) {
        const auto wrapper = make();
        // The kind is printed on failure, since the rows carry no names.
        EXPECT_EQ(Record(*wrapper), "") << int(wrapper->Kind);
    }
}

TEST_F(Emitters, KeepToTheVerticesTheWrapperHolds) {
    TWire wire;
    wire.Selection = 1;
    // The count claims more vertices than the array holds. Recording keeps to the array, so the
    // test expects Location50.Y and nothing numbered 51.
    wire.VertexCount = SchMaxVertices + 10;
    const std::string code = Record(wire);
    EXPECT_NE(code.find("Location50.Y"), std::string::npos);
    EXPECT_EQ(code.find("Location51"), std::string::npos);
}

// The walk has read the record already: the host is not asked again, whatever it would answer now.
TEST_F(Emitters, JunctionsWriteTheRecordAsRead) {
    // Asked to read, the fake would report (100, 100) and size 3. The block must still show (30,
    // -20) and size 1, taken from the wrapper.
    SchApi.SchAPI_QueryJunction = [](std::uint8_t mode, TSchHandle, std::int32_t* x, std::int32_t* y,
                                     std::uint8_t* size, std::uint8_t*, std::int32_t*, std::uint8_t*) -> std::int32_t {
        if (mode != qmRead)
            return 0;
        *x = 100;
        *y = 100;
        *size = 3;
        return 1;
    };
    TJunction junction(5);
    junction.Selection = 1;
    junction.X = 130;
    junction.Y = 80;
    // Colour is left unset, so the block shows 0 rather than Make's 128.
    junction.Size = 1;
    EXPECT_EQ(Record(junction), Block("PlaceJunction", {Location("Location", 30, -20), Param("Size", "1"),
                                                        Param("Color", "0"), Unselected}));
}

// Parts: fields, designator and part type read through their text objects, and only the descriptions that say
// something, numbered by their field.
TEST(PartEmitter, WritesThePartWithItsTextFields) {
    TFakeSheet sheet;
    // AddPart stores the designator, the part type and sixteen descriptions as text objects ahead
    // of the part. Among the descriptions, a lone star (with or without spaces) and an empty text
    // are left out, so only 3 and 16 appear, numbered from 1.
    const TSchHandle handle =
        sheet.AddPart(130, 80, "RES", "R1", " $R1 = 10k ",
                      {"*", " * ", "Vcc", "", "*", "", "", "", "", "", "", "", "", "", "", "Note \"16\""});
    // Field 4 has no text object: the text read before it must not carry over.
    sheet.Objects[handle - 1].Descriptions[3] = 0;
    TSchPart part(handle);
    // Query fills position, selection, colour, lib reference and the text handles from the fake.
    // The fields set after it are ones the fake leaves untouched.
    part.Query(qmRead);
    part.CompDisplayMode = 2;
    part.IsMirrored = 1;
    part.Orientation = 3;
    part.PartId = 4;
    part.ShowHiddenFields = 1;
    std::strcpy(part.FootPrint, "AXIAL0.4");

    TStrList variables;
    TStatementWriter out(true, 100, 100);
    RecordObject(part, out, variables);

    // The part type " $R1 = 10k " becomes a reference to variable xR1 rather than a string.
    // ShowHiddenPins, never set, is written as False.
    EXPECT_EQ(
        out.Code(),
        Block("PlacePart",
              {Location("Location", 30, -20), Param("CompDisplayMode", "2"), Param("IsMirrored", "True"),
               Param("Orientation", "3"), Unselected, Param("PartId", "4"), Param("ShowHiddenFields", "True"),
               Param("ShowHiddenPins", "False"), Param("LibReference", "RES"), Param("FootPrint", "AXIAL0.4"),
               Param("Designator", "R1"), "AddStringParameter(\"PartType\", xR1);", Param("PartDescription3", "Vcc"),
               "AddStringParameter(\"PartDescription16\", \"Note \"\"16\"\"\");"}));
    // The variable keeps the trimmed text after '=' as its default.
    EXPECT_EQ(variables.Lines(), std::vector<std::string>{"xR1=10k"});
}

TEST(PartType, DeclaresVariablesForDollarTypesAndWritesOthersAsText) {
    const struct {
        const char* Text;
        const char* Pascal;
        const char* Basic;
        const char* Variable; // nullptr: none
    } cases[] = {
        {" $R1 = 10k ", "AddStringParameter(\"PartType\", xR1);", "Call AddStringParameter(\"PartType\", Dlg.xR1) ",
         "xR1=10k"},
        {"$C2", "AddStringParameter(\"PartType\", xC2);", "Call AddStringParameter(\"PartType\", Dlg.xC2) ", "xC2="},
        {"$Gain Stage = 2 = x", "AddStringParameter(\"PartType\", xGain_Stage);",
         "Call AddStringParameter(\"PartType\", Dlg.xGain_Stage) ", "xGain_Stage=2 = x"},
        {"$R-1\"; Kill", "AddStringParameter(\"PartType\", xR_1___Kill);",
         "Call AddStringParameter(\"PartType\", Dlg.xR_1___Kill) ", "xR_1___Kill="},
        {"$=5", "AddStringParameter(\"PartType\", x_);", "Call AddStringParameter(\"PartType\", Dlg.x_) ", "x_=5"},
        {"10k", "AddStringParameter(\"PartType\", \"10k\");", "Call AddStringParameter(\"PartType\", \"10k\") ",
         nullptr},
        {"\t10 k\r\n", "AddStringParameter(\"PartType\", \"10 k\");",
         "Call AddStringParameter(\"PartType\", \"10 k\") ", nullptr},
        {"Op Amp = LM358", "AddStringParameter(\"PartType\", \"Op_Amp\");",
         "Call AddStringParameter(\"PartType\", \"Op_Amp\") ", nullptr},
        {"", "AddStringParameter(\"PartType\", \"\");", "Call AddStringParameter(\"PartType\", \"\") ", nullptr},
        {" = $R1", "AddStringParameter(\"PartType\", \"\");", "Call AddStringParameter(\"PartType\", \"\") ", nullptr},
        {"2\" \"x\x01y", "AddStringParameter(\"PartType\", \"2\"\" \"\"x\" + #1 + \"y\");",
         "Call AddStringParameter(\"PartType\", \"2\"\" \"\"x\" & Chr(1) & \"y\") ", nullptr},
    };
    // Texts are trimmed first. A leading $ makes a variable named x plus the text before the first
    // '=', with characters such as '-', '"', ';' and space turned into '_' and an empty name into
    // '_'. The trimmed rest becomes its default, so "$Gain Stage = 2 = x" gives xGain_Stage with
    // default "2 = x".
    for (const auto& c : cases) {
        // Both languages run for each text. Pascal names the variable bare and joins a control
        // character as #1 with +, while Basic writes Dlg.x... and uses Chr(1) with &.
        for (const bool isPascal : {true, false}) {
            // Each run gets a fresh list, so a row's expectation holds just its own variable.
            // Without $, text before '=' is written as a string ("Op Amp" as "Op_Amp"), and
            // without '=' the trimmed text keeps its inner space.
            TStrList variables;
            TStatementWriter out(isPascal, 0, 0);
            RecordPartType(c.Text, out, variables);
            EXPECT_EQ(out.Code(), std::string(isPascal ? c.Pascal : c.Basic) + "\r\n") << c.Text;
            EXPECT_EQ(variables.Lines(),
                      c.Variable == nullptr ? std::vector<std::string>{} : std::vector<std::string>{c.Variable})
                << c.Text;
        }
    }
}

// One name is one variable of the script, whatever the defaults: the first part's value is its default.
TEST(PartType, AddsEachVariableOnceByNameIgnoringCase) {
    TStrList variables;
    TStatementWriter out(true, 0, 0);
    // Duplicates are matched on the sanitised name, ignoring case. So "$r1 = 10K" and "$R1=22k"
    // are dropped with their defaults, and "$R 1=4" lands on xR_1 from "$R-1=3".
    for (const char* type : {"$R1=10k", "$R1=10k", "$r1 = 10K", "$R1=22k", "$C1=1n", "$R-1=3", "$R 1=4"})
        RecordPartType(type, out, variables);
    EXPECT_EQ(variables.Lines(), (std::vector<std::string>{"xR1=10k", "xC1=1n", "xR_1=3"}));
    // MaxNameLength counts the x prefix: "xR_1" gives 4.
    EXPECT_EQ(variables.MaxNameLength(), 4);
}

} // namespace
} // namespace snapscribe
