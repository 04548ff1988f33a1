/*
 * Tests the processes plug-ins launch through the host. Each takes "Name=Value" pairs joined by "
 * | " in a caller's buffer and may write its result back into that buffer within the size given.
 * Points and regions a user would pick are queued on the host input beforehand; each ask consumes
 * one, and an empty queue answers as cancelled. Refusals return 0 and are recorded in the host
 * journal with a reason. Macro runs started by macros share one set of nesting and step limits,
 * and scripts pass parameter texts the buffer could not hold.
 */
#include "HostFixture.h"

#include "hostkit/InterfaceRef.h"
#include "hostsim/plexa/DocumentStore.h"
#include "hostsim/script/ScriptRun.h"

#include <cstring>

namespace hostsim {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// A 256-byte parameter buffer as the plug-ins pass it, with guard bytes behind it.
struct ParameterBuffer {
    char Bytes[256 + 8];
    // A copy of the buffer as first filled, against which the guard bytes are compared.
    char Initial[256 + 8];

    explicit ParameterBuffer(const char* text = "") {
        std::memset(Bytes, '#', sizeof Bytes);
        // The text must fit in the 264 bytes, terminator included.
        std::strcpy(Bytes, text);
        std::memcpy(Initial, Bytes, sizeof Bytes);
    }
    std::string text() const { return Bytes; }
    // Nothing at or behind byte Size changed.
    bool guardIntact(int32_t size) const {
        // Compares everything from byte Size to the end of the buffer, so Size must not exceed
        // 264.
        return std::memcmp(Bytes + size, Initial + size, sizeof Bytes - static_cast<size_t>(size)) == 0;
    }
};

using HostProcesses = HostFixture;

// Two points are queued, so the third ask finds the queue empty and answers Result=False, yet the
// launch itself still returns 1.
TEST_F(HostProcesses, AskForLocationAnswersTheQueuedPointsThenCancels) {
    host->input().pushPoint({120, -45});
    host->input().pushPoint({0, 7});
    const char* expected[] = {"LocationX=120 | LocationY=-45 | Result=True", "LocationX=0 | LocationY=7 | Result=True",
                              "Result=False"};
    for (const char* answer : expected) {
        ParameterBuffer buffer;
        EXPECT_EQ(launch("Sch:AskForXYLocation", buffer.Bytes, 255, document->view()), 1);
        EXPECT_EQ(buffer.text(), answer);
        EXPECT_TRUE(buffer.guardIntact(255));
    }
}

TEST_F(HostProcesses, ResultsStayWithinTheDeclaredSizeAndAreNeverCut) {
    // "LocationX=120 | LocationY=-45 | Result=True" is 43 characters.
    struct Case {
        int32_t Size;
        const char* Expected;
    };
    // Results are cut only between whole pairs, and a pair plus its terminator must fit. At size 0
    // nothing is written and the stale text stays. Sizes 1 and 13 leave room for no pair, since
    // "LocationX=120" needs 14 bytes. Both pairs take 13 + 3 + 13 = 29 characters, so they fit
    // from size 30. The whole result needs 44, so size 43 still gets two pairs.
    const Case cases[] = {
        {0, "Stale=1"},
        {1, ""},
        {13, ""},
        {14, "LocationX=120"},
        {30, "LocationX=120 | LocationY=-45"},
        {43, "LocationX=120 | LocationY=-45"},
        {44, "LocationX=120 | LocationY=-45 | Result=True"},
    };
    for (const Case& c : cases) {
        host->input().pushPoint({120, -45});
        ParameterBuffer buffer("Stale=1");
        // With no view given, the process acts on the sheet the fixture showed.
        launch("Sch:AskForXYLocation", buffer.Bytes, c.Size, nullptr);
        EXPECT_EQ(buffer.text(), c.Expected) << c.Size;
        EXPECT_TRUE(buffer.guardIntact(c.Size)) << c.Size;
    }
}

TEST_F(HostProcesses, SelectInsideAreaSelectsWhatLiesWhollyInsideTheQueuedRegion) {
    // Only one region is queued, so the second selection below finds the queue empty and cancels.
    host->input().pushRegion({{250, 150}, {50, 50}});
    ParameterBuffer buffer;
    // Deselecting first makes the selection come from the area alone.
    ASSERT_EQ(launch("Sch:DeselectAllObjects", buffer.Bytes, 256, document->view()), 1);
    ASSERT_EQ(launch("Sch:SelectObjectsInsideArea", buffer.Bytes, 256, document->view()), 1);
    EXPECT_EQ(buffer.text(), "Result=True");
    // The wire from (100, 100) to (200, 100) and the junction at (100, 100) are selected; the
    // label at (400, 400) and the rectangle are not.
    EXPECT_THAT(selectedKinds(), ElementsAre("wire", "junction"));

    // Cancelled: the caller reads failure, the selection stays as it was; a deselection clears it.
    ASSERT_EQ(launch("Sch:SelectObjectsInsideArea", buffer.Bytes, 256, document->view()), 1);
    EXPECT_EQ(buffer.text(), "Result=False");
    EXPECT_THAT(selectedKinds(), ElementsAre("wire", "junction"));
    // A writable empty buffer with size 0: the process may write nothing into it.
    char constantEmpty[] = "";
    ASSERT_EQ(launch("Sch:DeselectAllObjects", constantEmpty, 0, document->view()), 1);
    EXPECT_THAT(selectedKinds(), IsEmpty());
}

TEST_F(HostProcesses, SchematicProcessesNeedAnOpenSheet) {
    host->input().pushPoint({1, 2});
    const std::filesystem::path textFile = writeFile("notes.txt", "hello");
    ServerDocument& text = host->openDocument(textFile, "Text");
    ParameterBuffer buffer("Result=True");
    // A text document is no sheet: the launch returns 0, writes Result=False and takes no point,
    // so the queued one stays.
    EXPECT_EQ(launch("Sch:AskForXYLocation", buffer.Bytes, 255, text.view()), 0);
    EXPECT_EQ(buffer.text(), "Result=False");
    EXPECT_EQ(host->input().pendingPoints(), 1u) << "the user was not asked";

    // A view the plug-in still holds after its document was closed acts on nothing.
    hostkit::TInterfaceRef<hostkit::IServerDocumentView> view(document->view());
    host->closeDocument(*document);
    EXPECT_EQ(launch("Sch:DeselectAllObjects", buffer.Bytes, 256, view.Get()), 0);
    EXPECT_EQ(launch("Sch:PlaceJunction", buffer.Bytes, 256, nullptr), 0) << "no current sheet either";
    EXPECT_THAT(host->journal().entries().back().Text, HasSubstr("refused: no schematic document to act on"));
}

TEST_F(HostProcesses, UnknownProcessesAreRefusedAndJournaled) {
    ParameterBuffer buffer("A=1");
    EXPECT_EQ(launch("Sch:Teleport", buffer.Bytes, 256, nullptr), 0);
    // The journal line is the process, its parameters, then the refusal reason; the buffer is
    // overwritten with Result=False.
    EXPECT_EQ(host->journal().entries().back().Text, "Sch:Teleport A=1 -> refused: no such process");
    EXPECT_EQ(buffer.text(), "Result=False");
}

TEST_F(HostProcesses, PlacementsCreateTheirObjectsOnTheActingSheet) {
    const size_t before = sheet().objects().size();
    ParameterBuffer wire("LineWidth=2 | Color=128 | Selection=False | Location1.X=10 | Location1.Y=20 | "
                         "Location2.X=10 | Location2.Y=80");
    EXPECT_EQ(launch("Sch:PlaceWire", wire.Bytes, 256, nullptr), 1);
    ParameterBuffer part("Location.X=300 | Location.Y=300 | Orientation=1 | LibReference=RES | Designator=R7 | "
                         "PartType=10k");
    // Process names match regardless of letter case.
    EXPECT_EQ(launch("sch:placepart", part.Bytes, 256, document->view()), 1);
    ASSERT_EQ(sheet().objects().size(), before + 2);

    // Placed objects are appended, so the wire and the part follow the earlier ones in launch
    // order.
    const SheetObject& placedWire = *sheet().objects()[before];
    EXPECT_EQ(placedWire.kind, Kind::Wire);
    EXPECT_EQ(placedWire.lineWidth, 2);
    EXPECT_EQ(placedWire.vertices, (std::vector<Point>{{10, 20}, {10, 80}}));
    const SheetObject& placedPart = *sheet().objects()[before + 1];
    ASSERT_TRUE(placedPart.part);
    EXPECT_EQ(placedPart.part->designator->text, "R7");
    EXPECT_EQ(placedPart.part->partType->text, "10k");
    EXPECT_EQ(placedPart.part->pins.size(), 2u) << "pins come from the library";
    EXPECT_THAT(host->journal().entries().back().Text, HasSubstr("-> placed part "));
}

TEST_F(HostProcesses, PlacementsWithUnusableParametersPlaceNothing) {
    const size_t before = sheet().objects().size();
    struct Case {
        const char* Process;
        const char* Parameters;
        const char* Why;
    };
    const Case cases[] = {
        {"Sch:PlacePart", "Location.X=1 | Location.Y=2 | LibReference=NOPE",
         "LibReference=NOPE: not in the sheet's part library"},
        {"Sch:PlaceWire", "Color=1", "Location1.X and Location1.Y are both needed"},
        {"Sch:PlaceJunction", "Location.X=1 | Location.Y=2 | Size=big", "Size=big: expected a whole number"},
    };
    // Each refusal names the offending parameter or the missing one. The object count checked
    // after the loop shows that none of the cases placed anything.
    for (const Case& c : cases) {
        ParameterBuffer buffer(c.Parameters);
        EXPECT_EQ(launch(c.Process, buffer.Bytes, 256, nullptr), 0) << c.Process;
        EXPECT_THAT(host->journal().entries().back().Text, HasSubstr(std::string("refused: ") + c.Why));
    }
    EXPECT_EQ(sheet().objects().size(), before);
}

TEST_F(HostProcesses, ClientProcessesOpenCloseAndRecord) {
    const std::filesystem::path script = writeFile("out.bas", "Sub Main\nEnd Sub\n");
    ParameterBuffer open(("FileName=" + script.string() + " | Project=False | DocumentType=Text").c_str());
    ASSERT_EQ(launch("Client:OpenDocument", open.Bytes, 256, nullptr), 1);
    ASSERT_NE(host->currentDocument(), nullptr);
    EXPECT_EQ(host->currentDocument()->fileName(), script.string());
    EXPECT_EQ(host->currentDocument()->kind(), "Text");

    ParameterBuffer tabs("Tab=Sch");
    EXPECT_EQ(launch("Client:ConfigureEDAEditorTabs", tabs.Bytes, 256, nullptr), 1);
    ParameterBuffer run(("FileName=" + script.string()).c_str());
    EXPECT_EQ(launch("Macro:RunMacro", run.Bytes, 256, nullptr), 1);
    EXPECT_THAT(host->journal().texts(JournalKind::MacroRun), ElementsAre(script.string()));

    ParameterBuffer missing("FileName=/no/such/file.bas | DocumentType=Text");
    EXPECT_EQ(launch("Client:OpenDocument", missing.Bytes, 256, nullptr), 0);

    char constantEmpty[] = "";
    // Closing must succeed while another reference to the view is still held.
    hostkit::TInterfaceRef<hostkit::IServerDocumentView> held(document->view()); // as the capture command holds it
    EXPECT_EQ(launch("Client:CloseDocument", constantEmpty, 0, document->view()), 1);
    EXPECT_EQ(host->sheetOf(*document), nullptr);
    EXPECT_THAT(host->journal().texts(JournalKind::DocumentClosed), ElementsAre((folder / "small.sch").string()));
}

// A macro that runs Target through Macro:RunMacro, Runs times over.
std::string MacroRunning(const std::filesystem::path& target, int runs = 1) {
    std::string body;
    for (int i = 0; i < runs; ++i)
        body += "  Call ResetParameters\n  Call AddStringParameter(\"FileName\", \"" + target.string() +
                "\")\n  Call RunProcess(\"Macro:RunMacro\")\n";
    return "Sub Main\n" + body + "End Sub\n";
}

// The text of the error that running Script with Limits ends with; empty when it runs through.
std::string RunError(Host& host, const std::filesystem::path& script, script::RunLimits limits = {}) {
    try {
        script::RunScriptFile(host, script, limits);
    } catch (const script::ScriptError& error) {
        return error.what();
    }
    return {};
}

TEST_F(HostProcesses, MacrosRunByMacrosShareTheLimitsOfTheFirstRun) {
    const std::filesystem::path self = folder / "self.bas";
    writeFile("self.bas", MacroRunning(self));
    const std::string selfError = RunError(*host, self);
    // Each nested run adds its file and position to the front of the message. The run refused past
    // 8 levels is reported at 1:1 of its file.
    EXPECT_THAT(selfError, StartsWith(self.string() + ":4:8: Macro:RunMacro: " + self.string() + ":4:8:"));
    EXPECT_THAT(selfError,
                EndsWith(self.string() + ":1:1: not run: macros run each other more than 8 deep (a macro that runs "
                                         "itself?)"));

    // Two runs of the loop's 400 steps fit no budget of 600 steps between them.
    const std::filesystem::path loop =
        writeFile("loop.bas", "Sub Main\n  Dim N\n  While N < 200\n    N = N + 1\n  Wend\nEnd Sub\n");
    const std::filesystem::path twice = writeFile("twice.bas", MacroRunning(loop, 2));
    // One run of the loop fits within 600 steps on its own.
    EXPECT_EQ(RunError(*host, loop, {.Steps = 600}), "");
    EXPECT_EQ(RunError(*host, twice, {.Steps = 600}),
              twice.string() + ":7:8: Macro:RunMacro: " + loop.string() +
                  ":4:5: stopped after 600 steps: the script runs too long (a loop that never ends?)");
}

TEST_F(HostProcesses, SetupServersStartsOnlyTheSchematicServer) {
    ParameterBuffer start("Server=Sch | Action=Start");
    EXPECT_EQ(launch("Client:SetupEDAServers", start.Bytes, 255, nullptr), 1);
    // Starting the schematic server again succeeds without loading its library a second time, so
    // the journal holds one entry.
    EXPECT_EQ(launch("Client:SetupEDAServers", start.Bytes, 255, nullptr), 1);
    const auto loaded = host->journal().texts(JournalKind::LibraryLoaded);
    ASSERT_EQ(loaded.size(), 1u) << "started once";
    EXPECT_THAT(loaded[0], HasSubstr("libPlexa.so"));
    ParameterBuffer other("Server=Pcb | Action=Start");
    EXPECT_EQ(launch("Client:SetupEDAServers", other.Bytes, 255, nullptr), 0);
}

TEST_F(HostProcesses, ScriptsRunProcessesWithTextsOfAnyLengthAndCharacter) {
    using Entries = std::vector<std::pair<std::string, std::string>>;
    // The text holds " | ", "=", a carriage return and line feed, and 300 x's, more than a
    // 256-byte buffer. It must still arrive whole, because ParameterText is built from separate
    // pairs.
    const std::string text = " | a=b |\r\n" + std::string(300, 'x') + " ";
    host->runScriptProcess("Sch:PlaceNetLabel",
                           ParameterText(Entries{{"Location.X", "5"}, {"Location.Y", " 6"}, {"S", text}}));
    EXPECT_EQ(sheet().objects().back()->text, text);
    // The value " 6" with a leading space is read as 6.
    EXPECT_EQ(sheet().objects().back()->location, (Point{5, 6}));
    // Without Location.Y the placement throws HostError, as does an unknown process name.
    EXPECT_THROW(host->runScriptProcess("Sch:PlaceNetLabel", ParameterText(Entries{{"Location.X", "5"}})), HostError);
    EXPECT_THROW(host->runScriptProcess("Sch:NoSuchProcess", ParameterText(Entries{})), HostError);
}

} // namespace
} // namespace hostsim
