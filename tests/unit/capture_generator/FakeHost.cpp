/*
 * Stands in for the schematic host and the client while the capture tests run. TFakeSheet swaps
 * the global SchApi table for functions that answer from its Objects vector, whose handles are
 * 1-based positions, and walks them with one fixed iterator handle and a cursor. TFakeHost swaps
 * ClientApi and the global client for hand-built document, view and client objects, and points the
 * user data folder at a temporary one. Each fake is reached through a static Current pointer that
 * is set in its constructor and cleared in its destructor, so one of each can be active at a time.
 * Each destructor restores the table it replaced.
 */
#include "FakeHost.h"

#include "platform/Folders.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace snapscribe::test {

// The host calls carry no context argument, so the free functions below reach the active fake
// through these pointers.
TFakeSheet* TFakeSheet::Current = nullptr;
TFakeHost* TFakeHost::Current = nullptr;

namespace {

// The only iterator this fake hands out; First and Next answer 0 for any other handle.
constexpr TSchHandle IteratorHandle = 0x200;

// The object a query of Handle answers for: none when it refuses.
const TFakeObject* Object(TSchHandle handle) {
    const TFakeObject* o = TFakeSheet::Current->Find(handle);
    // Refuses lets a test make the host fail a query of an existing object. The query functions
    // then return 0 and write none of their outputs.
    return o == nullptr || o->Refuses ? nullptr : o;
}

void CopyText(const std::string& text, PSchText* buffer) {
    // Text longer than SchTextMaxLength is cut and the terminator placed after it, so the host's
    // buffer must hold SchTextMaxLength + 1 characters.
    const std::size_t length = std::min<std::size_t>(text.size(), SchTextMaxLength);
    std::memcpy(*buffer, text.data(), length);
    (*buffer)[length] = '\0';
}

TSchHandle TESSELLON_STDCALL CurrentDocument() {
    return TFakeSheet::Current->Document;
}

TSchHandle TESSELLON_STDCALL CreateIterator(TSchHandle document, std::uint8_t) {
    TFakeSheet& sheet = *TFakeSheet::Current;
    // Only the sheet's own, nonzero document gets an iterator. The count of open iterators lets a
    // test check that each is destroyed. The second argument is ignored, so the walk yields
    // objects of every kind.
    if (document == 0 || document != sheet.Document)
        return 0;
    ++sheet.IteratorsOpen;
    return IteratorHandle;
}

TSchHandle TESSELLON_STDCALL FirstObject(TSchHandle iterator) {
    // The cursor is reset even for a foreign iterator. Since handles are 1-based positions, the
    // cursor equals the handle last returned.
    TFakeSheet::Current->Cursor = 0;
    return iterator == IteratorHandle && !TFakeSheet::Current->Objects.empty() ? ++TFakeSheet::Current->Cursor : 0;
}

TSchHandle TESSELLON_STDCALL NextObject(TSchHandle iterator) {
    TFakeSheet& sheet = *TFakeSheet::Current;
    // With three objects the walk returns 1, then 2 and 3, then 0. The text objects AddPart adds
    // are visited like any other object.
    return iterator == IteratorHandle && sheet.Cursor < sheet.Objects.size() ? ++sheet.Cursor : 0;
}

std::int32_t TESSELLON_STDCALL DestroyIterator(TSchHandle) {
    // Decrements for any handle and always reports success.
    --TFakeSheet::Current->IteratorsOpen;
    return 1;
}

std::uint8_t TESSELLON_STDCALL ObjectId(TSchHandle handle) {
    const TFakeObject* o = TFakeSheet::Current->Find(handle);
    // Uses Find rather than Object, so a refusing object still reports its kind; an unknown handle
    // gives skNone.
    return o == nullptr ? std::uint8_t{skNone} : o->Id;
}

std::int32_t TESSELLON_STDCALL QueryPrimitive(std::uint8_t, TSchHandle handle, std::uint8_t* kind, std::int32_t* x,
                                              std::int32_t* y, std::int32_t* color, std::uint8_t* selection) {
    // The mode is ignored: fields are written out on any query and never read from the pointers.
    const TFakeObject* o = Object(handle);
    if (o == nullptr)
        return 0;
    *kind = o->Id;
    *x = o->X;
    *y = o->Y;
    *color = o->Color;
    *selection = o->Selection;
    return 1;
}

std::int32_t TESSELLON_STDCALL QueryWire(std::uint8_t, TSchHandle handle, std::uint8_t* lineWidth, std::int32_t* color,
                                         std::uint8_t* selection) {
    const TFakeObject* o = Object(handle);
    if (o == nullptr)
        return 0;
    *lineWidth = o->LineWidth;
    *color = o->Color;
    *selection = o->Selection;
    return 1;
}

std::int32_t TESSELLON_STDCALL VertexCount(std::uint8_t, TSchHandle handle, std::int32_t) {
    // Reports the stored vertex count, or 0 for an unknown or refusing object.
    const TFakeObject* o = Object(handle);
    return o == nullptr ? 0 : static_cast<std::int32_t>(o->Vertices.size());
}

std::int32_t TESSELLON_STDCALL VertexAt(std::uint8_t, TSchHandle handle, std::int32_t index, std::int32_t* x,
                                        std::int32_t* y) {
    const TFakeObject* o = Object(handle);
    // Vertex indexes run from 1. Index 0, or any index past the count, returns 0 and leaves x and
    // y as they were.
    if (o == nullptr || index < 1 || index > static_cast<std::int32_t>(o->Vertices.size()))
        return 0;
    *x = o->Vertices[static_cast<std::size_t>(index - 1)].X;
    *y = o->Vertices[static_cast<std::size_t>(index - 1)].Y;
    return 1;
}

std::int32_t TESSELLON_STDCALL QueryText(std::uint8_t, TSchHandle handle, std::int32_t*, std::int32_t*, std::uint8_t*,
                                         std::int32_t*, PSchText* text, std::uint8_t*, std::int32_t*, std::uint8_t*) {
    const TFakeObject* o = Object(handle);
    if (o == nullptr)
        return 0;
    // Only the text is filled; every other output is left untouched.
    CopyText(o->Text, text);
    return 1;
}

std::int32_t TESSELLON_STDCALL QueryPart(std::uint8_t, TSchHandle handle, std::int32_t* x, std::int32_t* y,
                                         std::uint8_t*, std::uint8_t*, std::uint8_t*, std::uint8_t* selection,
                                         std::int32_t*, std::uint8_t*, std::uint8_t*, PSchText* libReference, PSchText*,
                                         PSchText*, std::int32_t*, PSchText*, std::int32_t, PSchText*,
                                         TSchHandle* designator, TSchHandle* partType, TSchHandle*,
                                         TSchHandle* descriptions, std::int32_t, std::uint8_t*, std::uint8_t*,
                                         std::int32_t*, std::int32_t* color, std::int32_t*) {
    // Fills position, selection, colour, lib reference and the handles of the designator, part
    // type and descriptions. Other outputs keep whatever the caller put there.
    const TFakeObject* o = Object(handle);
    if (o == nullptr)
        return 0;
    *x = o->X;
    *y = o->Y;
    *selection = o->Selection;
    *color = o->Color;
    CopyText(o->LibReference, libReference);
    *designator = o->Designator;
    *partType = o->PartType;
    // Every entry of Descriptions is written, zero handles included, so a cleared entry reaches
    // the caller as handle 0.
    std::copy(o->Descriptions.begin(), o->Descriptions.end(), descriptions);
    return 1;
}

// ---- Host interfaces ----

template <typename Fake> std::int32_t TESSELLON_STDCALL AddRef(hostkit::IInterface* self) {
    // Counts in the fake's own field and returns the new count. Nothing is freed at zero, since
    // TFakeHost owns the objects.
    return ++reinterpret_cast<Fake*>(self)->References;
}

template <typename Fake> std::int32_t TESSELLON_STDCALL Release(hostkit::IInterface* self) {
    return --reinterpret_cast<Fake*>(self)->References;
}

hostkit::HResult TESSELLON_STDCALL QueryInterface(hostkit::IInterface*, const hostkit::TGUID*, void** result) {
    *result = nullptr;
    // Every interface query fails, so the code under test sees only the vtable slots filled below.
    return hostkit::E_NOINTERFACE;
}

template <typename Fake> constexpr hostkit::IInterfaceVtbl Unknown = {QueryInterface, AddRef<Fake>, Release<Fake>};

std::uint8_t TESSELLON_STDCALL FileExists(const char* fileName) {
    std::error_code error;
    // The error_code overload keeps a failing check from throwing; a failure counts as the file
    // being absent.
    return std::filesystem::is_regular_file(fileName, error) ? 1 : 0;
}

void TESSELLON_STDCALL ExeFileName(const char* fileName, char* result) {
    // Maps a name into the fake's template folder. The copy is cut at 4095 characters and
    // terminated by hand, because strncpy leaves a full-length copy unterminated; the caller's
    // buffer must therefore hold 4096.
    const std::string path = TFakeHost::Current->TemplateFolder + "/" + fileName;
    std::strncpy(result, path.c_str(), 4095);
    result[4095] = '\0';
}

} // namespace

// Current is set and the whole table cleared before the fakes go in, so any host call the sheet
// does not install stays empty.
TFakeSheet::TFakeSheet() : saved_(SchApi) {
    Current = this;
    SchApi = TSchApiTable{};
    SchApi.SchAPI_GetCurrentDocumentHandle = CurrentDocument;
    SchApi.SchAPI_CreateIterator = CreateIterator;
    SchApi.SchAPI_GetFirstObject = FirstObject;
    SchApi.SchAPI_GetNextObject = NextObject;
    SchApi.SchAPI_DestroyIterator = DestroyIterator;
    SchApi.SchAPI_GetObjectIdFromObjectHandle = ObjectId;
    SchApi.SchAPI_QueryPrimitive = QueryPrimitive;
    SchApi.SchAPI_QueryWire = QueryWire;
    SchApi.SchAPI_QueryVertexCount = VertexCount;
    SchApi.SchAPI_QueryVertexAt = VertexAt;
    SchApi.SchAPI_QueryText = QueryText;
    SchApi.SchAPI_QuerySchPart = QueryPart;
}

TFakeSheet::~TFakeSheet() {
    SchApi = saved_;
    Current = nullptr;
}

TSchHandle TFakeSheet::Add(TFakeObject object) {
    Objects.push_back(std::move(object));
    // Objects are never removed, so the returned position stays a valid handle; Find maps it back
    // with handle - 1.
    return static_cast<TSchHandle>(Objects.size());
}

TSchHandle TFakeSheet::AddText(std::string text) {
    TFakeObject object;
    object.Id = skText;
    // Text objects are unselected, so recording one on its own writes nothing; they are reached
    // only through the part.
    object.Selection = 0;
    object.Text = std::move(text);
    return Add(std::move(object));
}

TSchHandle TFakeSheet::AddPart(std::int32_t x, std::int32_t y, const std::string& libReference,
                               const std::string& designator, const std::string& partType,
                               const std::vector<std::string>& descriptions) {
    TFakeObject part;
    part.Id = skPart;
    part.X = x;
    part.Y = y;
    part.LibReference = libReference;
    // The texts are added before the part. With sixteen descriptions, the designator is handle 1,
    // the part type 2, the descriptions 3 to 18 and the part 19. Empty texts still get an object.
    part.Designator = AddText(designator);
    part.PartType = AddText(partType);
    for (std::size_t i = 0; i < descriptions.size(); ++i)
        part.Descriptions[i] = AddText(descriptions[i]);
    return Add(std::move(part));
}

const TFakeObject* TFakeSheet::Find(TSchHandle handle) const {
    // Handle 0 and handles past the end give null.
    return handle >= 1 && handle <= Objects.size() ? &Objects[handle - 1] : nullptr;
}

struct TFakeHost::TDocument : hostkit::IServerDocument {
    std::string FileName;
    // References start at 1, so a balanced AddRef and Release pair leaves the count at 1.
    int References = 1;
};

struct TFakeHost::TView : hostkit::IServerDocumentView {
    TDocument* Document = nullptr;
    int References = 1;
};

struct TFakeHost::TClient : hostkit::IClient {
    std::vector<std::string> Shown;
    int References = 1;
};

namespace {

const char* TESSELLON_STDCALL DocumentFileName(hostkit::IServerDocument* self) {
    const auto* document = static_cast<TFakeHost::TDocument*>(self);
    // An empty name is reported as null rather than as an empty string.
    return document->FileName.empty() ? nullptr : document->FileName.c_str();
}

void TESSELLON_STDCALL OwnerDocument(hostkit::IServerDocument** result, hostkit::IServerDocumentView* self) {
    hostkit::StoreInterfaceResult<hostkit::IServerDocument>(result, static_cast<TFakeHost::TView*>(self)->Document);
}

void TESSELLON_STDCALL ShowDocument(hostkit::IClient* self, hostkit::IServerDocument* document) {
    // Each shown document's file name is appended in order, repeats included, and read back
    // through ShownDocuments.
    static_cast<TFakeHost::TClient*>(self)->Shown.push_back(static_cast<TFakeHost::TDocument*>(document)->FileName);
}

// Tables with every slot the recorder never calls left empty.
template <typename Table> Table EmptyTable() {
    Table table{};
    return table;
}

// Built once during static initialisation and shared by every TFakeHost; only the slots assigned
// here are set.
const hostkit::IServerDocumentVtbl DocumentTable = [] {
    auto table = EmptyTable<hostkit::IServerDocumentVtbl>();
    table.Unknown = Unknown<TFakeHost::TDocument>;
    table.GetFileName = DocumentFileName;
    return table;
}();

const hostkit::IServerDocumentViewVtbl ViewTable = [] {
    auto table = EmptyTable<hostkit::IServerDocumentViewVtbl>();
    table.Unknown = Unknown<TFakeHost::TView>;
    table.GetOwnerDocument = OwnerDocument;
    return table;
}();

const hostkit::IClientVtbl ClientTable = [] {
    auto table = EmptyTable<hostkit::IClientVtbl>();
    table.Unknown = Unknown<TFakeHost::TClient>;
    table.ShowDocument = ShowDocument;
    return table;
}();

// The per-user data folder of this test program (tests run in parallel programs), removed with each fake host.
std::filesystem::path UserDataFolder() {
    // For example, process 1234 uses generator-tests-user-1234 under the system temporary folder.
    return std::filesystem::temp_directory_path() / ("generator-tests-user-" + std::to_string(getpid()));
}

} // namespace

TFakeHost::TFakeHost(std::string documentFileName)
    : document_(std::make_unique<TDocument>()), view_(std::make_unique<TView>()), client_(std::make_unique<TClient>()),
      saved_(hostkit::ClientApi) {
    Current = this;
    document_->Vtbl = &DocumentTable;
    document_->FileName = std::move(documentFileName);
    view_->Vtbl = &ViewTable;
    // The view's owner is the host's own document, so OwnerDocument hands back document_.
    view_->Document = document_.get();
    client_->Vtbl = &ClientTable;
    hostkit::SetGlobalClient(client_.get());
    // Only the file-existence and exe-file-name calls are bound; the rest of the client table
    // stays empty.
    hostkit::ClientApi = hostkit::TClientApiTable{};
    hostkit::ClientApi.ClientAPI_ExistSpecific = FileExists;
    hostkit::ClientApi.ClientAPI_ConvertFileNameToExeFileName = ExeFileName;
    // The template search looks in the per-user data folder too: never in the user's own.
    platform::SetUserDataFolderOverride(UserDataFolder().string());
}

TFakeHost::~TFakeHost() {
    // The override is cleared before the folder is removed, and a failed removal is ignored.
    platform::SetUserDataFolderOverride("");
    std::error_code ignored;
    std::filesystem::remove_all(UserDataFolder(), ignored);
    hostkit::ClientApi = saved_;
    hostkit::SetGlobalClient(nullptr);
    Current = nullptr;
}

hostkit::IServerDocumentView* TFakeHost::View() {
    return view_.get();
}

int TFakeHost::ViewReferences() const {
    // Starts at 1, so a test can check that every AddRef on the view was matched by a Release.
    return view_->References;
}

const std::vector<std::string>& TFakeHost::ShownDocuments() const {
    return client_->Shown;
}

} // namespace snapscribe::test
