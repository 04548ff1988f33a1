/*
 * Runs TMacroRecorder from start to finish against a fake schematic sheet, a fake host and
 * recorded message boxes. It reads TEMPLATE.BAS or TEMPLATE.TRP from a scratch templates folder
 * and writes the script to a chosen path. Each test fills the sheet, writes a template and runs
 * Execute. It then checks the script's exact text, the boxes shown, the files left in the folder,
 * and that the host's iterator and view references were released. Some tests hook the schematic
 * API table or write to /dev/full to check when code reaches the disk and what happens when
 * writing fails.
 */
#include "FakeHost.h"
#include "ScratchFolder.h"

#include "capture/Sch2Scpt.h"
#include "hostkit/EInOutError.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace snapscribe {
namespace {

namespace fs = std::filesystem;
using test::TFakeObject;
using Strings = std::vector<std::string>;

// Ends every line with CR LF, as the recorder writes them; an empty last element gives a line
// holding nothing, so Lines({"a", ""}) is "a\r\n\r\n".
std::string Lines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// The error box text that comes with every failed Execute in these tests.
const std::string GenerationFailed = "error: A problem occurred while creating script.";

// Wires enough for several times the circuit-code buffer: about 400 bytes of code each.
constexpr int LargeCircuitWires = 8000;

// Each test gets a fresh scratch folder, fake sheet, fake host and message record. The sheet puts
// its functions into SchApi, and the host makes itself the global client, for as long as the
// fixture lives.
class Recorder : public ::testing::Test {
protected:
    // The host gives the template search TemplateFolder + "/" + name, so pointing it at the
    // scratch templates folder makes WriteTemplate feed the recorder.
    Recorder() {
        fs::create_directories(folder_.PathOf("templates"));
        host_.TemplateFolder = folder_.PathOf("templates");
    }

    void WriteTemplate(const std::string& name, const std::string& text) { folder_.Write("templates/" + name, text); }

    // The location is the point the generated coordinates are relative to: at 100,100 a wire
    // vertex at (100,200) is written as 0 + X and 100 + Y.
    TSetUpInfo Settings(const std::string& language, const std::string& script) {
        TSetUpInfo settings;
        settings.MacroType = language;
        settings.MacroFileName = script;
        settings.DocumentView = hostkit::TInterfaceRef<hostkit::IServerDocumentView>(host_.View());
        settings.LocationX = 100;
        settings.LocationY = 100;
        return settings;
    }

    // Runs a recorder to its end; the host's iterator must be gone afterwards.
    bool Run(const TSetUpInfo& settings) {
        // The inner scope destroys the recorder before the check, so the check covers cleanup in
        // its destructor as well as in Execute.
        bool written = false;
        {
            TMacroRecorder recorder(settings, messages_);
            written = recorder.Execute();
        }
        EXPECT_EQ(sheet_.IteratorsOpen, 0);
        return written;
    }

    // Width 1 and color 128 are the values WireBlockBasic expects.
    TFakeObject Wire(std::initializer_list<TSchPoint> vertices, std::uint8_t selection = 1) {
        TFakeObject wire;
        wire.Id = skWire;
        wire.Selection = selection;
        wire.LineWidth = 1;
        wire.Color = 128;
        wire.Vertices = vertices;
        return wire;
    }

    // The files in the scratch folder besides the templates.
    Strings Files() const {
        Strings names;
        // Only names at the top level are listed; with the templates folder left out, an empty
        // list means the recorder left no file behind.
        for (const auto& entry : fs::directory_iterator(folder_.Path())) {
            if (entry.path().filename() != "templates")
                names.push_back(entry.path().filename().string());
        }
        return names;
    }

    test::TScratchFolder folder_;
    test::TFakeSheet sheet_;
    test::TFakeHost host_;
    test::TRecordedMessages messages_;
};

// The Basic code for a wire from (100,200) to (300,200) placed at 100,100: the offsets are 0/100
// and 200/100, and Selection is written False. The last line holds only the indent.
const std::string WireBlockBasic(const std::string& indent) {
    return Lines({indent + "Call ResetParameters ", indent + "Call AddStringParameter(\"LineWidth\", \"1\") ",
                  indent + "Call AddStringParameter(\"Color\", \"128\") ",
                  indent + "Call AddStringParameter(\"Selection\", \"False\") ",
                  indent + "Call AddIntegerParameter(\"Location1.X\",0 + X) ",
                  indent + "Call AddIntegerParameter(\"Location1.Y\",100 + Y) ",
                  indent + "Call AddIntegerParameter(\"Location2.X\",200 + X) ",
                  indent + "Call AddIntegerParameter(\"Location2.Y\",100 + Y) ",
                  indent + "Call RunProcess(\"Sch:PlaceWire\") ", indent});
}

// Only the selected part and the selected wire are captured. The part type " $R1 = 10k " becomes
// variable xR1 with default 10k, without its spaces. Each placeholder line is kept, and its
// expansion follows at that line's indentation.
TEST_F(Recorder, CopiesTheTemplateWithEveryPlaceholderExpandedAtItsIndentation) {
    WriteTemplate("TEMPLATE.BAS", "' head\n"
                                  "' $Place Global Variables\n"
                                  "Sub Main\n"
                                  "  ' $Place Dialog Declaration\n"
                                  "    ' $Place Dialog Code\n"
                                  "  ' $Place Variables Initialisation Code\n"
                                  "    ' $Place Circuit Code\n"
                                  "End Sub\n");
    sheet_.AddPart(100, 100, "RES", "R1", " $R1 = 10k ");
    sheet_.Add(Wire({{100, 200}, {300, 200}}));
    // Selection 0: this wire writes nothing.
    sheet_.Add(Wire({{0, 0}, {10, 0}}, 0));
    // A symbol and an object of id 57 are not captured.
    for (const std::uint8_t id : {std::uint8_t{skSymbol}, std::uint8_t{57}}) {
        TFakeObject skipped;
        skipped.Id = id;
        sheet_.Add(skipped);
    }

    ASSERT_TRUE(Run(Settings("ClientBasic", folder_.PathOf("out.bas"))));

    // The part sits at the reference point, so both offsets are 0; its part type is taken from the
    // dialog field Dlg.xR1 instead of a literal.
    const std::string part = Lines({
        "    Call ResetParameters ",
        "    Call AddIntegerParameter(\"Location.X\",0 + X) ",
        "    Call AddIntegerParameter(\"Location.Y\",0 + Y) ",
        "    Call AddStringParameter(\"CompDisplayMode\", \"0\") ",
        "    Call AddStringParameter(\"IsMirrored\", \"False\") ",
        "    Call AddStringParameter(\"Orientation\", \"0\") ",
        "    Call AddStringParameter(\"Selection\", \"False\") ",
        "    Call AddStringParameter(\"PartId\", \"0\") ",
        "    Call AddStringParameter(\"ShowHiddenFields\", \"False\") ",
        "    Call AddStringParameter(\"ShowHiddenPins\", \"False\") ",
        "    Call AddStringParameter(\"LibReference\", \"RES\") ",
        "    Call AddStringParameter(\"FootPrint\", \"\") ",
        "    Call AddStringParameter(\"Designator\", \"R1\") ",
        "    Call AddStringParameter(\"PartType\", Dlg.xR1) ",
        "    Call RunProcess(\"Sch:PlacePart\") ",
        "    ",
    });
    // Dim xR1 follows the unindented global-variables line; the dialog declaration and dialog code
    // take the two and four spaces of their placeholder lines.
    EXPECT_EQ(test::TScratchFolder::Contents(folder_.PathOf("out.bas")),
              Lines({"' head",
                     "' $Place Global Variables",
                     "Dim xR1",
                     "Sub Main",
                     "  ' $Place Dialog Declaration",
                     "  Begin Dialog DlgType 110, 100, 127, 67, \"Circuit Capture Wizard\"",
                     "     GroupBox 8, 8, 111, 36, \"\", .GrpBox1",
                     "     Text    18, 20, 21, 12, \"R1:\"",
                     "     TextBox 39, 20, 70, 12, .xR1",
                     "     OKButton 55, 47, 32, 12",
                     "     CancelButton 87, 47, 32, 12",
                     "  End Dialog",
                     "  ",
                     "  Dim Dlg As DlgType",
                     "    ' $Place Dialog Code",
                     "    Dlg.xR1 = \"10k\"",
                     "    ",
                     "    R = Dialog(Dlg)",
                     "  ' $Place Variables Initialisation Code",
                     "  xR1 = Dlg.xR1",
                     "    ' $Place Circuit Code"}) +
                  part + WireBlockBasic("    ") + Lines({"End Sub"}));
    EXPECT_EQ(messages_.Shown, Strings{});
    // The client was asked once to show the view's document.
    EXPECT_EQ(host_.ShownDocuments(), Strings{"/sheets/amplifier.sch"});
}

TEST_F(Recorder, WithoutVariablesWritesTheCommentsAndNoDialog) {
    WriteTemplate("TEMPLATE.TRP", "{ $Place Global Variables }\n"
                                  "{ $Place Dialog Declaration }\n"
                                  "{ $Place Dialog Code }\n"
                                  "{ $Place Variables Initialisation Code }\n"
                                  " { $Place Circuit Code }\n"
                                  "  { $Place Circuit Code } twice\n"
                                  "end.");
    // A TEMPLATE.BAS is written as well, so the output shows the Pascal run reads only
    // TEMPLATE.TRP.
    sheet_.Add(Wire({{100, 200}, {300, 200}}));
    WriteTemplate("TEMPLATE.BAS", "' $Place Global Variables\n"
                                  "' $Place Dialog Declaration\n"
                                  "' $Place Dialog Code\n"
                                  "' $Place Variables Initialisation Code\n"
                                  "' $Place Circuit Code\n");

    // The macro type is matched without its surrounding spaces and regardless of case.
    ASSERT_TRUE(Run(Settings(" clientpascal ", folder_.PathOf("out.trp"))));
    const std::string wire = Lines(
        {"ResetParameters;", "AddStringParameter(\"LineWidth\", \"1\");", "AddStringParameter(\"Color\", \"128\");",
         "AddStringParameter(\"Selection\", \"False\");", "AddIntegerParameter(\"Location1.X\",0 + X);",
         "AddIntegerParameter(\"Location1.Y\",100 + Y);", "AddIntegerParameter(\"Location2.X\",200 + X);",
         "AddIntegerParameter(\"Location2.Y\",100 + Y);", "RunProcess(\"Sch:PlaceWire\");", ""});
    // Each line of the wire block, the empty last one included, is given the one or two spaces of
    // the placeholder line it follows.
    std::string once, twice;
    // A placeholder that appears twice is expanded twice, and text after it on the line does not
    // stop that.
    for (std::size_t start = 0, end; (end = wire.find("\r\n", start)) != std::string::npos; start = end + 2) {
        once += " " + wire.substr(start, end + 2 - start);
        twice += "  " + wire.substr(start, end + 2 - start);
    }
    // In Pascal the no-variables comment follows only the global-variables line, and the three
    // dialog and initialisation placeholders get nothing.
    EXPECT_EQ(test::TScratchFolder::Contents(folder_.PathOf("out.trp")),
              Lines({"{ $Place Global Variables }", "{No global variables found.  No dialog code generated.}",
                     "{ $Place Dialog Declaration }", "{ $Place Dialog Code }",
                     "{ $Place Variables Initialisation Code }", " { $Place Circuit Code }"}) +
                  once + Lines({"  { $Place Circuit Code } twice"}) + twice + Lines({"end."}));

    // Nothing selected: ClientBasic gets its comment twice and no circuit code.
    sheet_.Objects.clear();
    ASSERT_TRUE(Run(Settings("ClientBasic", folder_.PathOf("out.bas"))));
    const std::string comment = "' No global variables found.  No dialog code generated.";
    EXPECT_EQ(test::TScratchFolder::Contents(folder_.PathOf("out.bas")),
              Lines({"' $Place Global Variables", comment, "' $Place Dialog Declaration", "' $Place Dialog Code",
                     "' $Place Variables Initialisation Code", comment, "' $Place Circuit Code"}));
    EXPECT_EQ(messages_.Shown, Strings{});
}

// Only ClientPascal, trimmed and in any case, selects Pascal; an inner space or an empty type
// falls back to Basic.
TEST_F(Recorder, ChoosesTheLanguageFromTheMacroType) {
    const struct {
        const char* MacroType;
        bool IsPascal;
    } cases[] = {{"ClientPascal", true},
                 {" clientPASCAL\t", true},
                 {"ClientBasic", false},
                 {"Client Pascal", false},
                 {"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(TMacroRecorder(Settings(c.MacroType, "x"), messages_).IsPascal(), c.IsPascal) << c.MacroType;
}

// Lines longer than the runtime's 255-character strings are copied whole.
TEST_F(Recorder, CopiesLongLinesWhole) {
    // A 302-character line and a 250-character description, which is longer than 255 once quoted,
    // must both come out unbroken.
    const std::string longComment = "' " + std::string(300, 'c');
    WriteTemplate("TEMPLATE.BAS", longComment + "\n' $Place Circuit Code\n");
    const std::string description(250, 'd');
    sheet_.AddPart(100, 100, "RES", "R1", "10k", {description});
    ASSERT_TRUE(Run(Settings("ClientBasic", folder_.PathOf("out.bas"))));
    const std::string script = test::TScratchFolder::Contents(folder_.PathOf("out.bas"));
    EXPECT_TRUE(script.starts_with(longComment + "\r\n"));
    // Description field 1 is written as PartDescription1.
    EXPECT_NE(script.find("\r\nCall AddStringParameter(\"PartDescription1\", \"" + description + "\") \r\n"),
              std::string::npos);
}

// More circuit code than the file blocks it is copied in: every line keeps its indentation, none gets another.
TEST_F(Recorder, IndentsEveryLineOfALargeCircuit) {
    WriteTemplate("TEMPLATE.TRP", "   { $Place Circuit Code }\n");
    constexpr int Wires = 4000;
    std::string expected = Lines({"   { $Place Circuit Code }"});
    for (int i = 0; i < Wires; ++i) {
        sheet_.Add(Wire({{100, 200 + i}, {300, 200 + i}}));
        const std::string dy = std::to_string(100 + i);
        expected += Lines(
            {"   ResetParameters;", "   AddStringParameter(\"LineWidth\", \"1\");",
             "   AddStringParameter(\"Color\", \"128\");", "   AddStringParameter(\"Selection\", \"False\");",
             "   AddIntegerParameter(\"Location1.X\",0 + X);",
             "   AddIntegerParameter(\"Location1.Y\"," + dy + " + Y);",
             "   AddIntegerParameter(\"Location2.X\",200 + X);",
             "   AddIntegerParameter(\"Location2.Y\"," + dy + " + Y);", "   RunProcess(\"Sch:PlaceWire\");", "   "});
    }
    ASSERT_GT(expected.size(), std::size_t{1} << 20);
    ASSERT_TRUE(Run(Settings("ClientPascal", folder_.PathOf("out.trp"))));
    // EXPECT_TRUE on == keeps a failure from printing both megabyte texts.
    EXPECT_TRUE(test::TScratchFolder::Contents(folder_.PathOf("out.trp")) == expected);
}

// A custom template may ask for the variables after the circuit code: they are those of the selected parts, in the
// order of the sheet, each name once, whatever comes first.
TEST_F(Recorder, DeclaresTheSelectedPartsVariablesWhereverTheTemplateAsks) {
    // The circuit code placeholder comes before the variables, so the variables must be known
    // before circuit code is written for them.
    WriteTemplate("TEMPLATE.TRP", "{ $Place Circuit Code }\n"
                                  "{ $Place Global Variables }\n"
                                  "{ $Place Dialog Declaration }\n");
    sheet_.AddPart(100, 100, "RES", "R1", "$R1 = 10k");
    // C1 is unselected, so it declares nothing and appears nowhere.
    const TSchHandle unselected = sheet_.AddPart(100, 100, "CAP", "C1", "$C1 = 1n");
    sheet_.Objects[unselected - 1].Selection = 0;
    // R2's $r1 matches R1's name regardless of case, so it adds no declaration; R3's 4k7 has no $
    // and declares nothing.
    sheet_.AddPart(100, 100, "RES", "R2", "$r1 = 22k");
    sheet_.AddPart(100, 100, "AMP", "U1", "$Gain = 2");
    sheet_.AddPart(100, 100, "RES", "R3", "4k7");

    ASSERT_TRUE(Run(Settings("ClientPascal", folder_.PathOf("out.trp"))));
    const std::string script = test::TScratchFolder::Contents(folder_.PathOf("out.trp"));
    // Pascal declares each variable as a ShortString constant holding its default.
    const std::string declarations = Lines({"{ $Place Global Variables }", "xR1 : ShortString = '10k';",
                                            "xGain : ShortString = '2';", "{ $Place Dialog Declaration }"});
    EXPECT_NE(script.find(declarations), std::string::npos) << script;
    for (const char* field : {"'xR1', 'xR1'", "'xGain', 'xGain'"})
        EXPECT_NE(script.find(std::string("AddEditBox ('DlgForm', ") + field), std::string::npos) << field;
    // In Pascal the part type is the plain variable, with no Dlg. prefix.
    EXPECT_NE(script.find("AddStringParameter(\"PartType\", xGain);"), std::string::npos);
    EXPECT_EQ(script.find("C1"), std::string::npos);
}

// The script is first written as for no variables; a part that declares one after much circuit code has reached the
// file makes the recorder write the whole script again, with the declaration, each block once and no iterator left.
TEST_F(Recorder, ADeclarationLateInTheSheetRewritesTheScriptWithIt) {
    WriteTemplate("TEMPLATE.BAS", "' $Place Global Variables\n"
                                  "    ' $Place Circuit Code\n");
    // About 3 MB of wire code is generated before the part with a variable is reached.
    for (int i = 0; i < LargeCircuitWires; ++i)
        sheet_.Add(Wire({{100, 200 + i}, {300, 200 + i}}));
    sheet_.AddPart(100, 100, "RES", "R1", "$R1 = 10k");

    ASSERT_TRUE(Run(Settings("ClientBasic", folder_.PathOf("out.bas"))));
    const std::string script = test::TScratchFolder::Contents(folder_.PathOf("out.bas"));
    // An rfind at position 0 checks that the script starts with these lines.
    EXPECT_EQ(script.rfind(Lines({"' $Place Global Variables", "Dim xR1", "    ' $Place Circuit Code"}), 0), 0u);
    // Counts every occurrence in the script; a count of exactly one per object shows that no code
    // from the first pass was left in the file.
    const auto count = [&script](std::string_view text) {
        std::size_t found = 0;
        for (std::size_t at = script.find(text); at != std::string::npos; at = script.find(text, at + 1))
            ++found;
        return found;
    };
    EXPECT_EQ(count("Sch:PlaceWire"), std::size_t{LargeCircuitWires});
    EXPECT_EQ(count("Sch:PlacePart"), 1u);
    EXPECT_NE(script.find("Call AddStringParameter(\"PartType\", Dlg.xR1) "), std::string::npos);
    EXPECT_EQ(sheet_.IteratorsOpen, 0);
}

// A TSchAPI_QueryWire that forwards to the fake host's and notes, at the read of the last object of the sheet, how
// much of the script is on disk.
struct TScriptWatch {
    // Static inline members let the capture-free function below, usable as a plain function
    // pointer, reach its state.
    static inline TSchAPI_QueryWire HostQuery = nullptr;
    static inline std::string Script;
    static inline TSchHandle Last = 0;
    static inline std::uintmax_t SizeAtLast = 0;

    // The signature and calling convention match the API table's query pointer, so it can stand in
    // that table.
    static std::int32_t TESSELLON_STDCALL QueryWire(std::uint8_t mode, TSchHandle handle, std::uint8_t* lineWidth,
                                                    std::int32_t* color, std::uint8_t* selection) {
        // Last is the handle of the final wire; the file's size then shows how much was flushed
        // before the walk ended.
        if (handle == Last)
            SizeAtLast = fs::file_size(Script);
        return HostQuery(mode, handle, lineWidth, color, selection);
    }
};

// Far more circuit code than the buffer: it reaches the script while the walk goes on, not at its end.
TEST_F(Recorder, WritesTheCircuitCodeAsItIsGenerated) {
    WriteTemplate("TEMPLATE.TRP", "{ $Place Circuit Code }\n");
    for (int i = 0; i < LargeCircuitWires; ++i)
        TScriptWatch::Last = sheet_.Add(Wire({{100, 200 + i}, {300, 200 + i}}));
    // Keeps the fake sheet's own function, which the watch forwards to, before putting the watch
    // in its place.
    TScriptWatch::HostQuery = SchApi.SchAPI_QueryWire;
    TScriptWatch::Script = folder_.PathOf("out.trp");
    SchApi.SchAPI_QueryWire = TScriptWatch::QueryWire;

    ASSERT_TRUE(Run(Settings("ClientPascal", TScriptWatch::Script)));
    const std::uintmax_t size = fs::file_size(TScriptWatch::Script);
    // More than half of the script is on disk at the last wire, but not all of it, so code is
    // flushed during the walk and the rest after it.
    EXPECT_GT(TScriptWatch::SizeAtLast, size / 2);
    EXPECT_LT(TScriptWatch::SizeAtLast, size);
}

// The script's disk fills up in the middle of the circuit code: the error goes up and the host's iterator goes.
TEST_F(Recorder, AFailingWriteDuringTheWalkDestroysTheIterator) {
    // Writes to /dev/full fail for lack of space, so the test is skipped where it does not exist.
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    WriteTemplate("TEMPLATE.BAS", "' $Place Circuit Code\n");
    for (int i = 0; i < LargeCircuitWires; ++i)
        sheet_.Add(Wire({{100, 200 + i}, {300, 200 + i}}));
    {
        TMacroRecorder recorder(Settings("ClientBasic", "/dev/full"), messages_);
        // Execute lets the input/output error through and shows no box.
        EXPECT_THROW(recorder.Execute(), hostkit::EInOutError);
    }
    EXPECT_EQ(sheet_.IteratorsOpen, 0);
    EXPECT_EQ(messages_.Shown, Strings{});
}

// Each object is read from scratch: one whose queries the host refuses writes nothing rather than the values of the
// object of its kind before it, and a part whose id is not a part's (its top bit set) writes nothing either.
TEST_F(Recorder, WritesNothingForObjectsTheHostDoesNotAnswerAsCaptured) {
    WriteTemplate("TEMPLATE.BAS", "' $Place Global Variables\n' $Place Circuit Code\n");
    sheet_.Add(Wire({{100, 200}, {300, 200}}));
    // A refused query leaves the caller's fields unchanged, so a recorder that reused them would
    // repeat the first wire's values.
    TFakeObject refusing = Wire({{0, 0}, {10, 0}});
    refusing.Refuses = true;
    sheet_.Add(refusing);
    sheet_.AddPart(100, 100, "RES", "R1", "$R1 = 10k");
    const TSchHandle refusingPart = sheet_.AddPart(300, 300, "CAP", "C1", "$C1 = 1n");
    sheet_.Objects[refusingPart - 1].Refuses = true;
    const TSchHandle otherKind = sheet_.AddPart(300, 300, "AMP", "U1", "$Gain = 2");
    // Setting the top bit gives an id that is not a part's, so this part is skipped.
    sheet_.Objects[otherKind - 1].Id = skPart | 128;

    ASSERT_TRUE(Run(Settings("ClientBasic", folder_.PathOf("out.bas"))));
    // Only the first wire and R1 are written, and only xR1 is declared.
    EXPECT_EQ(
        test::TScratchFolder::Contents(folder_.PathOf("out.bas")),
        Lines({"' $Place Global Variables", "Dim xR1", "' $Place Circuit Code"}) + WireBlockBasic("") +
            Lines({"Call ResetParameters ", "Call AddIntegerParameter(\"Location.X\",0 + X) ",
                   "Call AddIntegerParameter(\"Location.Y\",0 + Y) ",
                   "Call AddStringParameter(\"CompDisplayMode\", \"0\") ",
                   "Call AddStringParameter(\"IsMirrored\", \"False\") ",
                   "Call AddStringParameter(\"Orientation\", \"0\") ",
                   "Call AddStringParameter(\"Selection\", \"False\") ", "Call AddStringParameter(\"PartId\", \"0\") ",
                   "Call AddStringParameter(\"ShowHiddenFields\", \"False\") ",
                   "Call AddStringParameter(\"ShowHiddenPins\", \"False\") ",
                   "Call AddStringParameter(\"LibReference\", \"RES\") ",
                   "Call AddStringParameter(\"FootPrint\", \"\") ", "Call AddStringParameter(\"Designator\", \"R1\") ",
                   "Call AddStringParameter(\"PartType\", Dlg.xR1) ", "Call RunProcess(\"Sch:PlacePart\") ", ""}));
}

// The script goes where the user asked: a long path is not cut, and one too long for the settings record gives the
// error box and no file anywhere.
TEST_F(Recorder, WritesTheScriptAtTheWholePathOrNowhere) {
    WriteTemplate("TEMPLATE.BAS", "' $Place Circuit Code\n");
    const std::string folder = folder_.Path() + "/";
    // The folder plus 'a's fills 200 characters, and .bas makes 204.
    const std::string longPath = folder + std::string(200 - folder.size(), 'a') + ".bas";
    ASSERT_EQ(longPath.size(), 204u);
    ASSERT_TRUE(Run(Settings("ClientBasic", longPath)));
    EXPECT_EQ(Files(), Strings{fs::path(longPath).filename().string()});
    fs::remove(longPath);

    // One character past SetUpTextMaxLength: no script is written, not even at a shortened path.
    const std::string tooLong = folder + std::string(SetUpTextMaxLength + 1 - folder.size(), 'b');
    EXPECT_FALSE(Run(Settings("ClientBasic", tooLong)));
    EXPECT_EQ(messages_.Shown, Strings{GenerationFailed});
    EXPECT_EQ(Files(), Strings{});
}

// No template is written, so the search fails.
TEST_F(Recorder, MissingTemplateShowsBothBoxesAndWritesNothing) {
    EXPECT_FALSE(Run(Settings("ClientPascal", folder_.PathOf("out.trp"))));
    // The information box names the template, and the general error box follows it.
    EXPECT_EQ(messages_.Shown, (Strings{"information: TEMPLATE.TRP template file cannot be found.  Process aborted!",
                                        GenerationFailed}));
    EXPECT_EQ(Files(), Strings{});
}

// Without a current document nothing can be captured: that is a failure, and the file at the script's path is left
// as it was.
TEST_F(Recorder, NoDocumentIsAFailureThatLeavesTheScriptAlone) {
    WriteTemplate("TEMPLATE.BAS", "' $Place Circuit Code\n");
    folder_.Write("out.bas", "keep");
    // A document handle of 0 means the editor has no current document.
    sheet_.Document = 0;
    EXPECT_FALSE(Run(Settings("ClientBasic", folder_.PathOf("out.bas"))));
    EXPECT_EQ(messages_.Shown, Strings{GenerationFailed});
    // The existing file is unchanged, so the script is not opened before the document check.
    EXPECT_EQ(test::TScratchFolder::Contents(folder_.PathOf("out.bas")), "keep");
}

TEST_F(Recorder, DocumentWithoutFileNameEndsSilently) {
    WriteTemplate("TEMPLATE.BAS", "' $Place Circuit Code\n");
    // The second host puts itself over the fixture's host while it lives, so its unnamed document
    // is the one the recorder sees.
    test::TFakeHost unnamed("");
    unnamed.TemplateFolder = folder_.PathOf("templates");
    TSetUpInfo settings = Settings("ClientBasic", folder_.PathOf("out.bas"));
    settings.DocumentView = hostkit::TInterfaceRef<hostkit::IServerDocumentView>(unnamed.View());
    // It returns false, shows no box and writes no file.
    EXPECT_FALSE(Run(settings));
    EXPECT_EQ(messages_.Shown, Strings{});
    EXPECT_EQ(Files(), Strings{});
}

// A failing file operation raises the input/output error; the host's iterator still goes.
TEST_F(Recorder, FailingFilesRaiseTheErrorAndLeaveNothingBehind) {
    WriteTemplate("TEMPLATE.BAS", "' $Place Circuit Code\n");
    sheet_.Add(Wire({{100, 200}, {300, 200}}));
    // A path in a folder that does not exist fails when opened; /dev/full fails when written.
    Strings scripts = {folder_.PathOf("missing/out.bas")};
    if (fs::exists("/dev/full"))
        scripts.push_back("/dev/full");
    for (const std::string& script : scripts)
        EXPECT_THROW(Run(Settings("ClientBasic", script)), hostkit::EInOutError) << script;
    EXPECT_EQ(messages_.Shown, Strings{});
}

TEST_F(Recorder, ReleasesTheViewWhenDone) {
    WriteTemplate("TEMPLATE.BAS", "' $Place Circuit Code\n");
    {
        TSetUpInfo settings = Settings("ClientBasic", folder_.PathOf("out.bas"));
        TMacroRecorder recorder(settings, messages_);
        // While the settings and the recorder both live, the view has three references; once they
        // are gone it is back to 1, so the recorder keeps none.
        EXPECT_EQ(host_.ViewReferences(), 3);
        ASSERT_TRUE(recorder.Execute());
    }
    EXPECT_EQ(host_.ViewReferences(), 1);
}

} // namespace
} // namespace snapscribe
