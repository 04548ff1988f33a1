/*
 * Registers the host's own processes in its process table: document setup, opening and closing,
 * schematic selection and point queries, macro runs, and one process for each placement kind. Each
 * handler receives the host and the request, reads the request's Parameters, and refuses by
 * throwing ParameterError or HostError, which dispatch turns into a journaled refusal. Points and
 * regions come from the host's input queue, where none means Escape: the process still counts as
 * run but answers "Result=False". Results go into the request's buffer, and Note adds text to the
 * journal entry.
 */
#include "hostsim/host/HostProcesses.h"

#include "hostsim/host/Host.h"
#include "hostsim/host/Placement.h"
#include "hostsim/host/ServerDocument.h"
#include "hostsim/plexa/Document.h"
#include "hostsim/script/ScriptRun.h"
#include "platform/AsciiText.h"

#include <filesystem>

namespace hostsim {

namespace {

using platform::EqualIgnoringAsciiCase;

// A parameter that is missing and one that is present but empty are both refused as "needed".
std::string Required(const ProcessRequest& request, std::string_view name) {
    auto value = request.Parameters.find(name);
    if (!value || value->empty())
        throw ParameterError(std::string(name) + " is needed");
    return *value;
}

// The sheet a schematic process acts on: the one of the view it was given, else the current document's.
Document& ActingSheet(Host& host, const ProcessRequest& request) {
    // The view's document comes first; a text document or a closed one has no sheet and is
    // refused.
    ServerDocument* document = request.Context != nullptr ? request.Context : host.currentDocument();
    Document* sheet = document != nullptr ? host.sheetOf(*document) : nullptr;
    if (sheet == nullptr)
        throw HostError("no schematic document to act on");
    return *sheet;
}

// The user answered with Escape: the caller reads "Result=False".
bool Cancelled(ProcessRequest& request) {
    // Answers true because the process ran and the user cancelled it; unlike a refusal, nothing is
    // journaled as refused.
    ResultText().add("Result", "False").write(request.Buffer, request.Size);
    request.Note = "cancelled";
    return true;
}

std::string PointText(Point point) {
    return "(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ")";
}

bool SetupServers(Host& host, ProcessRequest& request) {
    const std::string server = Required(request, "Server");
    if (!EqualIgnoringAsciiCase(server, "Sch"))
        throw ParameterError("Server=" + server + ": only the schematic server Sch is known");
    // Action may be left out, which counts as Start; any other value is refused.
    if (auto action = request.Parameters.find("Action"); action && !EqualIgnoringAsciiCase(*action, "Start"))
        throw ParameterError("Action=" + *action + ": expected Start");
    host.startSchematicServer();
    return true;
}

bool OpenDocument(Host& host, ProcessRequest& request) {
    const std::filesystem::path fileName = Required(request, "FileName");
    std::string kind = request.Parameters.find("DocumentType").value_or("");
    if (kind.empty())
        kind = EqualIgnoringAsciiCase(fileName.extension().string(), ".sch") ? "Sch" : "Text";
    // The opened or already open document also becomes the current one.
    host.showDocument(host.openDocument(fileName, kind));
    return true;
}

bool CloseDocument(Host& host, ProcessRequest& request) {
    ServerDocument* document = request.Context != nullptr ? request.Context : host.currentDocument();
    // A non-empty FileName overrides both the view and the current document; an empty one is
    // ignored.
    if (auto fileName = request.Parameters.find("FileName"); fileName && !fileName->empty()) {
        document = host.findDocument(*fileName);
        if (document == nullptr)
            throw HostError(*fileName + ": not open");
    }
    if (document == nullptr)
        throw HostError("no document to close");
    host.closeDocument(*document);
    return true;
}

bool DeselectAll(Host& host, ProcessRequest& request) {
    ActingSheet(host, request).deselectAll();
    return true;
}

bool SelectInsideArea(Host& host, ProcessRequest& request) {
    // The sheet is checked before the queue is read, so a refusal for having no sheet uses up no
    // queued region.
    Document& sheet = ActingSheet(host, request);
    auto region = host.input().takeRegion();
    if (!region)
        return Cancelled(request);
    const Point first{region->First.X, region->First.Y};
    const Point second{region->Second.X, region->Second.Y};
    // fromCorners takes the two corners in either order, as the user may drag in any direction.
    const size_t selected = sheet.selectInside(Rect::fromCorners(first, second));
    host.noteAreaSelection(selected);
    ResultText().add("Result", "True").write(request.Buffer, request.Size);
    request.Note = std::to_string(selected) + " selected inside " + PointText(first) + " " + PointText(second);
    return true;
}

bool AskForLocation(Host& host, ProcessRequest& request) {
    // Called only so that a process with no sheet is refused before a queued point is used up.
    ActingSheet(host, request);
    auto point = host.input().takePoint();
    if (!point)
        return Cancelled(request);
    ResultText()
        .add("LocationX", point->X)
        .add("LocationY", point->Y)
        .add("Result", "True")
        .write(request.Buffer, request.Size);
    request.Note = "location " + PointText({point->X, point->Y});
    return true;
}

// Runs the script; one that stops with an error is journaled with the place and the reason, and the process
// is refused with them.
bool RunMacro(Host& host, ProcessRequest& request) {
    const std::string fileName = Required(request, "FileName");
    // Journaled before the run, so a failure entry always follows its run entry.
    host.journal().record(JournalKind::MacroRun, fileName);
    try {
        script::RunScriptFile(host, fileName);
    } catch (const std::exception& error) {
        host.journal().record(JournalKind::MacroFailed, error.what());
        // Rethrown so that dispatch refuses the process with the same reason.
        throw;
    }
    request.Note = "ran";
    return true;
}

bool Place(Host& host, const PlacementProcess& process, ProcessRequest& request) {
    Document& sheet = ActingSheet(host, request);
    std::unique_ptr<SheetObject> object = MakePlacedObject(process, request.Parameters);
    // Only objects that carry a part are checked against the sheet's part library; all others are
    // placed as made.
    if (object->part && sheet.library().find(object->part->libReference) == nullptr)
        throw ParameterError("LibReference=" + object->part->libReference + ": not in the sheet's part library");
    const SheetObject& placed = sheet.add(std::move(object));
    request.Note = "placed " + std::string(kindInfo(placed.kind).name) + " " + std::to_string(placed.handle);
    return true;
}

} // namespace

void RegisterHostProcesses(Host& host) {
    ProcessTable& table = host.processes();
    // Adapts a plain function into a table handler that holds the host by reference.
    auto add = [&](std::string name, bool (*run)(Host&, ProcessRequest&)) {
        table.add(std::move(name), [&host, run](ProcessRequest& request) { return run(host, request); });
    };
    add("Client:SetupEDAServers", SetupServers);
    add("Client:OpenDocument", OpenDocument);
    add("Client:CloseDocument", CloseDocument);
    // Accepted and answered true without doing anything.
    add("Client:ConfigureEDAEditorTabs", [](Host&, ProcessRequest&) { return true; });
    add("Sch:DeselectAllObjects", DeselectAll);
    add("Sch:SelectObjectsInsideArea", SelectInsideArea);
    add("Sch:AskForXYLocation", AskForLocation);
    add("Macro:RunMacro", RunMacro);
    // Each placement handler keeps a reference to its entry of PlacementProcesses(), so that entry
    // must live as long as the table does.
    for (const PlacementProcess& process : PlacementProcesses())
        table.add(std::string(process.Name),
                  [&host, &process](ProcessRequest& request) { return Place(host, process, request); });
}

} // namespace hostsim
