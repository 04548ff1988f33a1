/*
 * Sets up each host test: a folder named after the process id and the test, a Host rooted there,
 * and a small sheet written through DocumentStore, then opened as "Sch" and shown. The sheet holds
 * a wire, a junction at the wire's start, a far net label and a rectangle, with a one-component
 * library "RES" of two pins. Helpers write plain files, reach the plug-in client through the
 * exported ClientAPI_GetClientInterface, launch processes through that client's IProcessLauncher,
 * and list the kinds of selected objects.
 */
#include "HostFixture.h"

#include "hostkit/ClientProcs.h"
#include "hostkit/InterfaceRef.h"
#include "hostsim/plexa/DocumentStore.h"
#include "platform/Module.h"
#include "platform/Process.h"

#include <fstream>

namespace hostsim {

namespace {

// The RES part has pins at x = -30 and x = 30, each 10 long, facing opposite ways (orientation 2
// and 0), with designators "1" and "2". A placed RES therefore gets two pins.
PartLibrary ResistorLibrary() {
    auto part = std::make_unique<LibraryPart>();
    for (int side : {-1, 1}) {
        auto pin = makeObject(Kind::Pin);
        pin->location = {side * 30, 0};
        pin->pin->length = 10;
        pin->pin->orientation = side < 0 ? 2 : 0;
        pin->pin->designator = side < 0 ? "1" : "2";
        part->items.push_back(std::move(pin));
    }
    auto component = std::make_unique<LibraryComponent>();
    component->libReference = "RES";
    component->parts.push_back(std::move(part));
    PartLibrary library;
    library.components.push_back(std::move(component));
    return library;
}

} // namespace

void HostFixture::SetUp() {
    folder =
        std::filesystem::temp_directory_path() / ("hostsim_host_" + std::to_string(platform::CurrentProcessId()) + "_" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
    host = std::make_unique<Host>(HostSettings{folder});
    // The sheet is written before the host opens it by file name, so the folder must exist first.
    document = &host->openDocument(writeSheet("small.sch"), "Sch");
    host->showDocument(*document);
}

void HostFixture::TearDown() {
    // The host is destroyed while its files still exist, and only then is the folder removed.
    host.reset();
    std::filesystem::remove_all(folder);
}

std::filesystem::path HostFixture::writeSheet(const std::string& fileName) const {
    const std::filesystem::path file = folder / fileName;
    DocumentStore& store = DocumentStore::instance();
    // The document is built, saved and closed within this call; the sheet reaches the host only
    // through the saved file.
    Document& made = store.create(file);
    made.setLibrary(ResistorLibrary(), "");
    auto wire = makeObject(Kind::Wire);
    wire->vertices = {{100, 100}, {200, 100}};
    // The wire's location is its first vertex, (100, 100), where the junction also sits.
    wire->location = wire->vertices.front();
    made.add(std::move(wire));
    auto junction = makeObject(Kind::Junction);
    junction->location = {100, 100};
    made.add(std::move(junction));
    auto label = makeObject(Kind::NetLabel);
    label->location = {400, 400};
    label->text = "FAR";
    made.add(std::move(label));
    auto rectangle = makeObject(Kind::Rectangle);
    rectangle->corner = {600, 600};
    made.add(std::move(rectangle));
    store.save(made, file);
    store.close(made.handle());
    return file;
}

std::filesystem::path HostFixture::writeFile(const std::string& fileName, const std::string& text) const {
    const std::filesystem::path file = folder / fileName;
    std::ofstream(file) << text;
    return file;
}

hostkit::IClient* HostFixture::pluginClient() const {
    auto getClient = platform::FindFunctionAs<hostkit::TClientAPI_GetClientInterface>(platform::MainProgramModule(),
                                                                                      "ClientAPI_GetClientInterface");
    // Starts as nullptr because getClient leaves the variable untouched when no host is alive.
    hostkit::IClient* client = nullptr;
    getClient(&client);
    return client;
}

int32_t HostFixture::launch(const char* process, char* buffer, int32_t size,
                            hostkit::IServerDocumentView* context) const {
    // The launcher is found by interface id through Query and called through its vtable, with
    // itself passed as the first argument.
    auto client = hostkit::TInterfaceRef<hostkit::IClient>::Adopt(pluginClient());
    auto launcher = client.Query<hostkit::IProcessLauncher>(hostkit::IID_IProcessLauncher);
    return launcher.Get()->Vtbl->LaunchProcess(launcher.Get(), process, buffer, size, context);
}

// Kinds are listed in sheet order, so ElementsAre checks the order of selected objects too.
std::vector<std::string> HostFixture::selectedKinds() const {
    std::vector<std::string> kinds;
    for (const auto& object : sheet().objects())
        if (object->selection != 0)
            kinds.emplace_back(kindInfo(object->kind).name);
    return kinds;
}

} // namespace hostsim
