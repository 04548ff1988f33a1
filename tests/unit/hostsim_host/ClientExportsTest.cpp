/*
 * Tests the C-callable ClientAPI exports the way a plug-in reaches them: each function is looked
 * up by name in the main program module and called through the kit's function-pointer type.
 * Results go into caller-supplied 4,096-byte buffers and are checked both for their text and for
 * guard bytes left untouched behind the buffer. The client-interface and exe-name exports depend
 * on a live Host: before one exists they leave the variable unchanged and write an empty name.
 */
#include "hostkit/ClientProcs.h"
#include "hostsim/host/Host.h"
#include "platform/Module.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

namespace hostsim {
namespace {

// The exports as a plug-in binds them: by name, from the main program, with the kit's function types.
template <typename Function> Function Bound(const char* name) {
    // The export check compares this result with nullptr, so a name the program does not export
    // yields a null function.
    return platform::FindFunctionAs<Function>(platform::MainProgramModule(), name);
}

// A 4,096-byte result buffer with guard bytes behind it.
struct ResultBuffer {
    char Bytes[4096 + 16];
    // All bytes, guards included, start as '#', so an overrun or a missing terminator shows up in
    // the checks.
    ResultBuffer() { std::memset(Bytes, '#', sizeof Bytes); }
    bool guardIntact() const {
        for (size_t i = 4096; i < sizeof Bytes; ++i)
            if (Bytes[i] != '#')
                return false;
        return true;
    }
};

TEST(ClientExports, EveryBoundNameIsExportedByTheProgram) {
// TESSELLON_CLIENT_API invokes the macro once per entry with its type and name; #Name turns each
// name into the text looked up.
#define EXPECT_EXPORTED(Type, Name) EXPECT_NE(Bound<void*>(#Name), nullptr) << #Name;
    TESSELLON_CLIENT_API(EXPECT_EXPORTED)
#undef EXPECT_EXPORTED
}

TEST(ClientExports, FileNameFunctions) {
    auto force = Bound<hostkit::TClientAPI_ForceFileNameExtension>("ClientAPI_ForceFileNameExtension");
    auto whole = Bound<hostkit::TClientAPI_ExtractWholeFileNameFromPath>("ClientAPI_ExtractWholeFileNameFromPath");
    struct Case {
        const char* FileName;
        const char* Extension;
        const char* Forced;
        const char* Whole;
    };
    // Only the extension after the last dot of the file name is replaced, so the dot in "/w.x" is
    // ignored. An empty extension strips the old one. An extension already present in any letter
    // case stays as typed. The whole file name is the text after the last slash, which is empty
    // for "/work/".
    const Case cases[] = {
        {"/work/amp.sch", "BAS", "/work/amp.BAS", "amp.sch"},
        {"/work/amp", "TRP", "/work/amp.TRP", "amp"},
        {"/w.x/a.b.sch", "BAS", "/w.x/a.b.BAS", "a.b.sch"},
        {"amp.bas", "", "amp", "amp.bas"},
        {"/work/amp.bas", "BAS", "/work/amp.bas", "amp.bas"}, // already there: the letters as typed
        {"/work/amp.Trp", "TRP", "/work/amp.Trp", "amp.Trp"},
        {"/work/amp.bas", "TRP", "/work/amp.TRP", "amp.bas"},
        {"", "BAS", "", ""},
        {"/work/", "BAS", "/work/", ""},
    };
    for (const Case& c : cases) {
        ResultBuffer forced, name;
        force(c.FileName, c.Extension, forced.Bytes);
        whole(c.FileName, name.Bytes);
        EXPECT_STREQ(forced.Bytes, c.Forced) << c.FileName;
        EXPECT_STREQ(name.Bytes, c.Whole) << c.FileName;
    }
}

TEST(ClientExports, ResultsAreCutToTheBuffer) {
    auto force = Bound<hostkit::TClientAPI_ForceFileNameExtension>("ClientAPI_ForceFileNameExtension");
    // The result would be over 5,000 characters; it must be cut to 4,095 characters plus the
    // terminator, filling exactly 4,096 bytes with the guard unchanged.
    const std::string longName = "/" + std::string(5000, 'a') + ".sch";
    ResultBuffer result;
    force(longName.c_str(), "BAS", result.Bytes);
    EXPECT_EQ(std::strlen(result.Bytes), 4095u);
    EXPECT_TRUE(result.guardIntact());
}

TEST(ClientExports, FileExistsOnlyForFiles) {
    auto exists = Bound<hostkit::TClientAPI_ExistSpecific>("ClientAPI_ExistSpecific");
    const auto file = std::filesystem::temp_directory_path() / "hostsim_exports_exists.txt";
    std::ofstream(file) << "x";
    // Only a regular file counts: a directory, a missing path and a null pointer all give 0.
    EXPECT_EQ(exists(file.string().c_str()), 1);
    EXPECT_EQ(exists(file.parent_path().string().c_str()), 0);
    EXPECT_EQ(exists((file.string() + ".missing").c_str()), 0);
    EXPECT_EQ(exists(nullptr), 0);
    std::filesystem::remove(file);
}

TEST(ClientExports, ClientAndExeFileNamesComeFromTheLiveHost) {
    auto getClient = Bound<hostkit::TClientAPI_GetClientInterface>("ClientAPI_GetClientInterface");
    auto exeName = Bound<hostkit::TClientAPI_ConvertFileNameToExeFileName>("ClientAPI_ConvertFileNameToExeFileName");
    // The sentinel is only compared, never dereferenced; it shows whether getClient wrote to the
    // variable.
    auto* untouched = reinterpret_cast<hostkit::IClient*>(0x1234);
    hostkit::IClient* client = untouched;
    ResultBuffer result;
    getClient(&client);
    exeName("TEMPLATE.BAS", result.Bytes);
    EXPECT_EQ(client, untouched) << "no host, the variable is left as it was";
    EXPECT_STREQ(result.Bytes, "");

    // With the host rooted at /opt/tessellon, the exe name is that root joined with the bare file
    // name; the "C:/scripts/" folder of the input is dropped.
    Host host(HostSettings{"/opt/tessellon"});
    getClient(&client);
    EXPECT_EQ(client, host.client());
    exeName("C:/scripts/TEMPLATE.BAS", result.Bytes);
    EXPECT_STREQ(result.Bytes, "/opt/tessellon/TEMPLATE.BAS");
}

} // namespace
} // namespace hostsim
