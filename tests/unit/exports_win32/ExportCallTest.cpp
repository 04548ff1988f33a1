// The shipped 32-bit plug-ins called as the host calls them: each export found by its plain name and called with its
// arguments pushed on the stack, which it must remove itself (stdcall). A plug-in that left them, or took more, would
// corrupt the host's stack some time later; here it fails at the call.
#include "StackCheckedCall.h"

#include "hostkit/RT_ClientServerInterface.h"
#include "hostsim/host/Host.h"
#include "hostsim/host/LoadedLibrary.h"
#include "hostsim/host/RouterPlugin.h"
#include "hostsim/host/ServerDocument.h"
#include "hostsim/plexa/Document.h"
#include "platform/Environment.h"
#include "platform/Folders.h"
#include "tests/TestFolderName.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace exports_test {
namespace {

namespace fs = std::filesystem;

constexpr int32_t ArgumentBytes = 4; // every argument takes one 32-bit stack slot

uint32_t Slot(int32_t value) {
    return static_cast<uint32_t>(value);
}
uint32_t Slot(const void* pointer) {
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pointer));
}

int32_t __cdecl LeavesItsArguments(int32_t a, int32_t b) {
    return a + b;
}
int32_t __stdcall RemovesItsArguments(int32_t a, int32_t b) {
    return a + b;
}

// The check itself tells the two conventions apart, so a plug-in export that passes it removes its arguments.
TEST(StackCheckedCall, SeesWhetherTheCalleeRemovedItsArguments) {
    const std::vector<uint32_t> arguments{Slot(2), Slot(3)};
    const CheckedCall cdeclCall = CallCheckingStack(reinterpret_cast<const void*>(&LeavesItsArguments), arguments);
    EXPECT_EQ(cdeclCall.Result, 5u);
    EXPECT_EQ(cdeclCall.StackMoved, -2 * ArgumentBytes);
    const CheckedCall stdcallCall = CallCheckingStack(reinterpret_cast<const void*>(&RemovesItsArguments), arguments);
    EXPECT_EQ(stdcallCall.Result, 5u);
    EXPECT_EQ(stdcallCall.StackMoved, 0);
}

// A host with the example sheet open and current, its per-user files in the test's own folder.
class ExportCall : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / testsupport::CurrentTestFolderName("exports_win32_");
        fs::remove_all(folder);
        fs::create_directories(folder);
        platform::SetUserDataFolderOverride(folder.string());
        host = std::make_unique<hostsim::Host>();
        document = &host->openDocument(EXAMPLE_SHEET, "Sch");
        host->showDocument(*document);
    }
    void TearDown() override {
        host.reset();
        platform::WriteEnvironmentVariable("TESSELLON_DIALOG_SCRIPT", std::nullopt);
        platform::SetUserDataFolderOverride("");
        fs::remove_all(folder);
    }

    // Plays Actions on the next dialog a plug-in shows.
    void answerDialogsWith(const std::string& actions) const {
        const fs::path script = folder / "answers.txt";
        std::ofstream(script) << actions;
        platform::WriteEnvironmentVariable("TESSELLON_DIALOG_SCRIPT", script.string());
    }

    fs::path folder;
    std::unique_ptr<hostsim::Host> host;
    hostsim::ServerDocument* document = nullptr;
};

struct ExportUse {
    const char* Name;
    std::vector<uint32_t> Arguments;
};

// The editor's whole use of the router: an instance for the sheet, one connection routed into the wire being drawn,
// the options dialog (cancelled), the instance destroyed.
TEST_F(ExportCall, EveryRouterExportRemovesItsArgumentsAndRoutes) {
    const hostsim::RouterPlugin& router = host->loadRouter(WIREWRIGHT_PLUGIN);
    hostsim::Document& sheet = *host->sheetOf(*document);
    const hostsim::Point start{100, 400}, goal{440, 200};
    auto drawn = hostsim::makeObject(hostsim::Kind::Wire);
    drawn->vertices = {start, goal};
    hostsim::SheetObject& wire = sheet.add(std::move(drawn));
    answerDialogsWith("click CancelButton\n");

    const std::vector<ExportUse> uses{
        {"AutoWirer_Create", {}},
        {"AutoWirer_Execute",
         {Slot(static_cast<int32_t>(wire.handle)), Slot(start.x), Slot(start.y), Slot(goal.x), Slot(goal.y)}},
        {"AutoWirer_Options", {}},
        {"AutoWirer_Destroy", {}},
    };
    for (const ExportUse& use : uses) {
        const void* function = router.library().find<const void*>(use.Name);
        ASSERT_NE(function, nullptr) << use.Name << " is not exported by its plain name";
        const CheckedCall call = CallCheckingStack(function, use.Arguments);
        EXPECT_EQ(call.StackMoved, 0) << use.Name << " with " << use.Arguments.size() << " arguments";
        if (std::string(use.Name) == "AutoWirer_Execute") {
            constexpr uint32_t ByteAnswer = 0xFF; // the answer is one byte in AL
            EXPECT_EQ(call.Result & ByteAnswer, 1u) << "the connection was not routed";
            EXPECT_GT(wire.vertices.size(), 2u) << "the route went around nothing";
        }
    }
}

// The host's first call of a server: ServerFactory with the address of its module variable and its client; the
// module it gets is released through its table, also with the arguments removed by the callee.
TEST_F(ExportCall, TheServerFactoryRemovesItsArgumentsAndGivesAModule) {
    const hostsim::LoadedLibrary snapscribe(SNAPSCRIBE_PLUGIN);
    const void* factory = snapscribe.find<const void*>("ServerFactory");
    ASSERT_NE(factory, nullptr) << "ServerFactory is not exported by its plain name";

    hostkit::IServerModule* module = nullptr;
    const CheckedCall created = CallCheckingStack(factory, {Slot(&module), Slot(host->client())});
    EXPECT_EQ(created.StackMoved, 0) << "ServerFactory with 2 arguments";
    ASSERT_NE(module, nullptr);
    EXPECT_STREQ(module->Vtbl->GetModuleName(module), "Snapscribe");

    const CheckedCall released =
        CallCheckingStack(reinterpret_cast<const void*>(module->Vtbl->Unknown.Release), {Slot(module)});
    EXPECT_EQ(released.StackMoved, 0) << "the module's Release with 1 argument";
}

} // namespace
} // namespace exports_test
