// Modules on Windows: a DLL loaded by path, found again by its name in any letter case, its exports by exact name,
// and the process-wide settings of the program seen from inside it.
#include "platform/Folders.h"
#include "platform/Module.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

using UserDataFolderFunction = void (*)(char*, size_t);

class LoadedProbe : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        Probe = LoadModule(PROBE_LIBRARY_PATH, &error);
        ASSERT_NE(Probe, nullptr) << error;
    }
    void TearDown() override {
        SetUserDataFolderOverride("");
        UnloadModule(Probe);
    }
    std::string ProbeUserDataFolder() const {
        const auto function = FindFunctionAs<UserDataFolderFunction>(Probe, "ProbeUserDataFolder");
        if (function == nullptr)
            return "(no ProbeUserDataFolder export)";
        char folder[1024];
        function(folder, sizeof folder);
        return folder;
    }

    ModuleHandle Probe = nullptr;
};

TEST(SystemModuleName, KeepsTheWindowsName) {
    EXPECT_EQ(SystemModuleName("Plexa.dll"), "Plexa.dll");
    EXPECT_EQ(SystemModuleName("Snapscribe.DLL"), "Snapscribe.DLL");
}

TEST_F(LoadedProbe, IsFoundByNameInAnyCaseAndItsExportsByExactName) {
    EXPECT_EQ(FindLoadedModule("PlatformProbe.dll"), Probe);
    EXPECT_EQ(FindLoadedModule("platformprobe.DLL"), Probe);
    EXPECT_EQ(FindLoadedModule("NotLoaded.dll"), nullptr);

    void* function = FindFunction(Probe, "ProbeUserDataFolder");
    ASSERT_NE(function, nullptr);
    EXPECT_EQ(FindFunction(Probe, "probeuserdatafolder"), nullptr);
    EXPECT_EQ(ModuleContaining(function), Probe);
    const std::string file = ModuleFileName(Probe);
    EXPECT_EQ(ExtractFileName(file), "PlatformProbe.dll");
    EXPECT_NE(MainProgramModule(), Probe);
}

TEST_F(LoadedProbe, AFailedLoadSaysWhy) {
    std::string error;
    EXPECT_EQ(LoadModule("Z:\\no\\such\\library.dll", &error), nullptr);
    EXPECT_FALSE(error.empty());
}

// The program's own copy of the platform library and the DLL's are different copies: the per-user folder chosen by
// the program (the host program's --user-data) must still be the one the plug-in uses.
TEST_F(LoadedProbe, SeesThePerUserFolderTheProgramChose) {
    const std::string usual = PerUserDataFolder();
    EXPECT_EQ(ProbeUserDataFolder(), usual);
    EXPECT_EQ(ExtractFileName(usual), "Korvane");

    SetUserDataFolderOverride("C:\\elsewhere\\user");
    EXPECT_EQ(ProbeUserDataFolder(), "C:\\elsewhere\\user");
    SetUserDataFolderOverride("");
    EXPECT_EQ(ProbeUserDataFolder(), usual);
}

} // namespace
} // namespace platform
