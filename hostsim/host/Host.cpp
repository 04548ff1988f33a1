/*
 * Implements the single simulated host: the constructor refuses a second live host, picks the
 * program folder, creates the main window and the client, and registers the host's own processes,
 * and only then publishes itself through Current. Open documents are held as interface references
 * in documents_, while current_ is a plain pointer that closeDocument clears before the reference
 * goes. Both ways of running a process go through dispatch, which looks the name up in the process
 * table and completes one journal entry. A plug-in's refused call gets "Result=False" in its
 * buffer; a script's refused call gets a HostError. Teardown goes plug-ins, documents, the
 * schematic server library, then the main window.
 */
#include "hostsim/host/Host.h"

#include "hostkit/HostText.h"
#include "hostsim/host/HostClient.h"
#include "hostsim/host/HostProcesses.h"
#include "hostsim/host/HostWindows.h"
#include "hostsim/host/LoadedLibrary.h"
#include "hostsim/host/RouterPlugin.h"
#include "hostsim/host/ServerDocument.h"
#include "hostsim/host/ServerPlugin.h"
#include "hostsim/plexa/DocumentStore.h"
#include "platform/AsciiText.h"
#include "platform/DialogNotes.h"
#include "platform/Module.h"

#include <algorithm>

namespace hostsim {

namespace {

// Set only as the constructor's last step and cleared as the destructor's last step, so a
// constructor that throws leaves no live host.
Host* LiveHost = nullptr;

constexpr std::string_view SchematicKind = "Sch";

// Case-insensitive, so "sch" and "SCH" also name the schematic kind; openDocument then stores the
// spelling "Sch".
bool IsSchematicKind(std::string_view kind) {
    return platform::EqualIgnoringAsciiCase(kind, SchematicKind);
}

// The folder of the main program module's file, used when the settings leave ProgramFolder empty.
std::filesystem::path RunningProgramFolder() {
    return std::filesystem::path(platform::ModuleFileName(platform::MainProgramModule())).parent_path();
}

// Two names of one file compare equal.
std::filesystem::path Normal(const std::filesystem::path& fileName) {
    std::error_code error;
    // Absolute plus lexically_normal removes "." and ".." parts, so "a/./b.sch" and "a/b.sch"
    // agree even for a file that does not exist.
    const std::filesystem::path absolute = std::filesystem::absolute(fileName, error).lexically_normal();
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(absolute, error);
    // weakly_canonical resets Error when it succeeds, so the lexical form is used only when
    // canonicalising failed.
    return error ? absolute : canonical;
}

} // namespace

// The check comes before any member is set up, so a refused second host changes nothing.
Host::Host(HostSettings settings) : settings_(std::move(settings)) {
    if (LiveHost != nullptr)
        throw std::logic_error("only one host may exist at a time");
    programFolder_ = settings_.ProgramFolder.empty() ? RunningProgramFolder() : settings_.ProgramFolder;
    mainWindow_ = CreateMainWindow(MainWindowClassName);
    // Every handler that RegisterHostProcesses adds keeps a reference to this host, so the host
    // must outlive its process table, which it owns.
    client_ = std::make_unique<HostClient>(*this);
    RegisterHostProcesses(*this);
    LiveHost = this;
}

Host::~Host() {
    // Plug-ins go first: their modules may still hold documents and call the client while they are released.
    routers_.clear();
    servers_.clear();
    // Each pass closes the last document, which erases exactly one entry, so the loop ends when
    // the list is empty.
    while (!documents_.empty())
        closeDocument(ServerDocument::Of(documents_.back().Get()));
    // Reset only after the documents are closed, so the sheets are released through the store
    // while the library this host loaded is still there; a library found already loaded was never
    // owned and stays loaded.
    schematicServer_.reset();
    DestroyHostWindow(mainWindow_);
    LiveHost = nullptr;
}

Host* Host::Current() {
    return LiveHost;
}

hostkit::IClient* Host::client() {
    return client_->client();
}

// Any spelling of an already open file answers the open document, even when Kind differs from the
// kind it was opened with.
ServerDocument& Host::openDocument(const std::filesystem::path& fileName, std::string_view kind) {
    if (ServerDocument* open = findDocument(fileName))
        return *open;
    // Zero means "not a sheet"; sheetOf and showDocument test for that value.
    uint32_t sheet = 0;
    if (IsSchematicKind(kind)) {
        startSchematicServer();
        // startSchematicServer stays outside the try, so its own errors pass through unchanged;
        // only the store's errors are rewrapped as HostError.
        try {
            Document& opened = DocumentStore::instance().open(fileName);
            // The editor shows the sheet in a window of its own, which takes the editor's messages.
            opened.showIn(CreateSheetWindow(mainWindow_));
            sheet = opened.handle();
        } catch (const std::exception& error) {
            throw HostError(error.what());
        }
    } else {
        // A non-sheet document is only checked to be an existing regular file; its contents are
        // not read.
        std::error_code ignored;
        if (!std::filesystem::is_regular_file(fileName, ignored))
            throw HostError(fileName.string() + ": no such file");
    }
    const std::string kindText = IsSchematicKind(kind) ? std::string(SchematicKind) : std::string(kind);
    ServerDocument* document = ServerDocument::Create(fileName.string(), kindText, sheet);
    // The list holds a reference to the document; erasing it in closeDocument may free the
    // document.
    documents_.emplace_back(document->document());
    journal_.record(JournalKind::DocumentOpened, document->fileName() + " (" + kindText + ")");
    return *document;
}

void Host::showDocument(ServerDocument& document) {
    current_ = &document;
    // current_ changes for every kind, but the store's current sheet only for a sheet.
    if (document.sheet() != 0)
        DocumentStore::instance().setCurrent(sheetOf(document));
    journal_.record(JournalKind::DocumentShown, document.fileName());
}

void Host::closeDocument(ServerDocument& document) {
    // Matched by interface pointer; a document that is no longer listed is ignored, so a second
    // close does nothing.
    auto found = std::find_if(documents_.begin(), documents_.end(),
                              [&](const auto& open) { return open.Get() == document.document(); });
    if (found == documents_.end())
        return;
    // The name is journaled first because the erase below may free the document and its name with
    // it.
    journal_.record(JournalKind::DocumentClosed, document.fileName());
    if (current_ == &document)
        current_ = nullptr;
    // Must come before the erase: sheetOf answers none for a document that is no longer listed.
    if (Document* sheet = sheetOf(document)) {
        DestroyHostWindow(sheet->window());
        DocumentStore::instance().close(sheet->handle());
    }
    documents_.erase(found); // may free the document when no plug-in holds it
}

ServerDocument* Host::openDocumentOf(hostkit::IServerDocumentView* view) const {
    for (const auto& open : documents_)
        if (ServerDocument::Of(open.Get()).view() == view)
            return &ServerDocument::Of(open.Get());
    return nullptr;
}

ServerDocument* Host::openDocumentOf(hostkit::IServerDocument* document) const {
    for (const auto& open : documents_)
        if (open.Get() == document)
            return &ServerDocument::Of(open.Get());
    return nullptr;
}

// Every open document's name is normalised again on each call, so a lookup costs one filesystem
// query per open document.
ServerDocument* Host::findDocument(const std::filesystem::path& fileName) const {
    const std::filesystem::path wanted = Normal(fileName);
    for (const auto& open : documents_)
        if (Normal(ServerDocument::Of(open.Get()).fileName()) == wanted)
            return &ServerDocument::Of(open.Get());
    return nullptr;
}

Document* Host::sheetOf(const ServerDocument& document) const {
    // A document a plug-in still holds after closing keeps its sheet handle, and the
    // openDocumentOf check makes it answer none.
    if (document.sheet() == 0 || openDocumentOf(document.document()) == nullptr)
        return nullptr;
    return DocumentStore::instance().find(document.sheet());
}

bool Host::runProcess(std::string_view name, char* buffer, int32_t size, hostkit::IServerDocumentView* context) {
    const std::string text = ReadParameterBuffer(buffer, size);
    // The journal entry's index is kept so that the outcome can be appended to the same entry
    // later.
    const size_t entry = journal_.record(JournalKind::Process, std::string(name) + (text.empty() ? "" : " " + text));
    // A reader of the buffer must not take what it held before for a refused process's result.
    auto refused = [&] {
        ResultText().add("Result", "False").write(buffer, size);
        return false;
    };
    ServerDocument* acting = context != nullptr ? openDocumentOf(context) : nullptr;
    // A view that is given but belongs to no open document is refused; a null view leaves Acting
    // null, and the handlers then fall back to the current document.
    if (context != nullptr && acting == nullptr) {
        journal_.append(entry, " -> refused: the view's document is not open");
        return refused();
    }
    std::string refusal;
    if (dispatch(name, ParameterText(text), buffer, size, acting, entry, refusal))
        return true;
    // An empty refusal means the handler itself answered false, so its buffer is left as the
    // handler wrote it; only refusals overwrite it with "Result=False".
    return refusal.empty() ? false : refused();
}

std::string Host::runScriptProcess(std::string_view name, const ParameterText& parameters) {
    constexpr size_t ResultBufferSize = 1024;
    const std::string text = parameters.text();
    const size_t entry = journal_.record(JournalKind::Process, std::string(name) + (text.empty() ? "" : " " + text));
    std::vector<char> results(ResultBufferSize, '\0');
    std::string refusal;
    // Scripts act on the schematic editor's current sheet rather than a view; that may be none,
    // and then the handlers' own fallbacks decide.
    if (!dispatch(name, parameters, results.data(), static_cast<int32_t>(results.size()), currentSheetDocument(), entry,
                  refusal))
        throw HostError(refusal.empty() ? std::string(name) + " did not run" : refusal);
    return hostkit::TextFromHostBuffer(results.data(), results.size());
}

bool Host::dispatch(std::string_view name, const ParameterText& parameters, char* buffer, int32_t size,
                    ServerDocument* acting, size_t entry, std::string& refusal) {
    // Journals the reason on the process's entry and hands it back to the caller through Refusal.
    auto refuse = [&](const std::string& why) {
        journal_.append(entry, " -> refused: " + why);
        refusal = why;
        return false;
    };
    const ProcessHandler* handler = processes_.find(name);
    if (handler == nullptr)
        return refuse("no such process");
    ProcessRequest request{name, parameters, buffer, size, acting};
    try {
        // Handlers refuse by throwing (missing parameters, no sheet to act on, a failed macro);
        // those reasons end up in Refusal, and the handler's Note is then not journaled.
        const bool ran = (*handler)(request);
        if (!request.Note.empty())
            journal_.append(entry, " -> " + request.Note);
        return ran;
    } catch (const std::exception& error) {
        return refuse(error.what());
    }
}

ServerDocument* Host::currentSheetDocument() const {
    // The host's current document wins when it is an open sheet; otherwise the open document whose
    // sheet handle matches the store's current sheet is used.
    if (current_ != nullptr && sheetOf(*current_) != nullptr)
        return current_;
    const Document* sheet = DocumentStore::instance().current();
    for (const auto& open : documents_) {
        ServerDocument& document = ServerDocument::Of(open.Get());
        if (sheet != nullptr && document.sheet() == sheet->handle() && sheetOf(document) != nullptr)
            return &document;
    }
    return nullptr;
}

void Host::startSchematicServer() {
    // A non-empty file name marks the server as started, so later calls return at once.
    if (!schematicServerFile_.empty())
        return;
    platform::ModuleHandle loaded = platform::FindLoadedModule(settings_.SchematicServer);
    // A module that is already loaded is reused without being owned, so schematicServer_ stays
    // empty and the host never unloads that module.
    if (loaded == nullptr) {
        schematicServer_ = std::make_unique<LoadedLibrary>((programFolder_ / settings_.SchematicServer).string());
        loaded = schematicServer_->handle();
    }
    // Kept so that serverFileName can answer it for "Sch".
    schematicServerFile_ = platform::ModuleFileName(loaded);
    journal_.record(JournalKind::LibraryLoaded, std::string(SchematicKind) + " (" + schematicServerFile_ + ")");
}

ServerPlugin& Host::loadServer(const std::string& fileName) {
    servers_.push_back(std::make_unique<ServerPlugin>(fileName, client()));
    ServerPlugin& server = *servers_.back();
    journal_.record(JournalKind::LibraryLoaded, server.moduleName() + " (" + server.library().fileName() + ")");
    return server;
}

int32_t Host::launchCommand(ServerPlugin& server, const std::string& command, const std::string& parameters) {
    // With no current document the command runs with a null context.
    auto* context = current_ != nullptr ? hostkit::AsInterface(current_->view()) : nullptr;
    const int32_t answer = server.launchCommand(command, parameters, context);
    // Collected right after the command, so the help requests and dialog notes the command caused
    // land in the journal after its run.
    collectSystemRequests();
    return answer;
}

RouterPlugin& Host::loadRouter(const std::string& fileName) {
    routers_.push_back(std::make_unique<RouterPlugin>(fileName));
    journal_.record(JournalKind::LibraryLoaded, "wire router (" + routers_.back()->library().fileName() + ")");
    return *routers_.back();
}

std::string Host::serverFileName(std::string_view name) const {
    // Only the text before the first colon counts, trimmed of blanks: " Sch :OpenDocument" gives
    // "Sch", and a name without a colon is taken whole.
    const std::string_view server = platform::TrimBlanks(name.substr(0, name.find(':')));
    if (IsSchematicKind(server))
        return schematicServerFile_;
    for (const auto& plugin : servers_)
        if (platform::EqualIgnoringAsciiCase(plugin->moduleName(), server))
            return plugin->library().fileName();
    return {};
}

void Host::idle() {
    for (const auto& server : servers_)
        server->idle();
    collectSystemRequests();
}

void Host::collectSystemRequests() {
    // Both sources are drained, so each request and each note is journaled once.
    for (const std::string& request : TakeHelpRequests())
        journal_.record(JournalKind::HelpRequest, request);
    for (const platform::DialogNote& note : platform::TakeDialogNotes())
        journal_.record(note.Kind == platform::DialogNoteKind::MessageBox ? JournalKind::BoxShown
                                                                          : JournalKind::DialogScriptFailed,
                        note.Text);
}

void Host::setStatusText(int32_t index, std::string text) {
    // Only the latest text is kept; a text set before it and never shown is lost.
    pendingStatus_ = {index, std::move(text)};
}

void Host::updateStatusBar() {
    if (!pendingStatus_)
        return;
    // The exchange empties the pending slot, so a second update without a new text journals
    // nothing; index -1 with no text journals "cleared", and index 2 with "Ready" journals "[2]
    // Ready".
    auto [index, text] = *std::exchange(pendingStatus_, std::nullopt);
    journal_.record(JournalKind::StatusText,
                    index == -1 && text.empty() ? "cleared" : "[" + std::to_string(index) + "] " + text);
}

} // namespace hostsim
