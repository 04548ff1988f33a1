// The plug-ins' dialogs at the resolutions users have (96, 144 and 192 DPI): every page of the capture wizard, the
// router options and a message box are laid out for the resolution they show at (the model's room scaled), nothing
// reaches past its parent and every text fits its control; the plug-ins' dialogs have the caption's help button. A
// picture of each page is kept per resolution.
//
// The resolution is the system's: under wine it is set in the prefix (the user's LogPixels), which a process reads
// when it starts. So the test at each resolution sets it and runs this program again for the tests at one
// resolution, then sets it back.
#include "../capture_command/CaptureFixture.h"
#include "WindowFit.h"
#include "capture/CreateSchMacro.h"
#include "platform/Folders.h"
#include "platform/forms/MessageDialog.h"
#include "platform/win32/forms/Win32Driver.h"
#include "router/OptionsForm.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace forms = platform::forms;
namespace win32 = platform::forms::win32;
using ::testing::IsEmpty;

// The resolution a run at one resolution was started for.
constexpr const char* ResolutionVariable = "TESSELLON_TEST_DPI";
constexpr const char* DesktopKey = "Control Panel\\Desktop";
constexpr const char* LogPixelsValue = "LogPixels";

bool UnderWine() {
    return GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr;
}

// Plays Script on the real windows of whatever Show shows, checking every page as it appears and keeping its
// picture in PICTURES/dpi-N/Set.
class AtTheDisplaysResolution : public snapscribe::testing::CaptureFixture {
protected:
    void Show(const std::string& set, const std::string& script, const std::function<void()>& show) {
        const std::string wanted = std::getenv(ResolutionVariable) ? std::getenv(ResolutionVariable) : "";
        const std::filesystem::path pictures = std::filesystem::path(TESSELLON_PICTURES_FOLDER) /
                                               ("dpi-" + std::to_string(win32::WindowDpi(nullptr))) / set;
        std::filesystem::remove_all(pictures);
        std::filesystem::create_directories(pictures);
        auto driver = std::make_unique<win32::Win32Driver>(forms::ActionScript(script), pictures.string());
        int pages = 0;
        driver->OnPageShown([&](const win32::FormWindow& window) {
            const int dpi = win32::WindowDpi(window.Dialog());
            if (!wanted.empty()) {
                EXPECT_EQ(std::to_string(dpi), wanted) << "the system did not take the resolution";
            }
            ++pages;
            const win32::DpiScale scale(dpi);
            RECT client;
            GetClientRect(window.Dialog(), &client);
            EXPECT_EQ(client.right, scale(window.GetForm().ClientWidth())) << window.GetForm().Caption();
            EXPECT_EQ(client.bottom, scale(window.GetForm().ClientHeight())) << window.GetForm().Caption();
            const bool messageBox = window.GetForm().Find("Message") != nullptr; // has no help, as the system's
            EXPECT_EQ((GetWindowLongA(window.Dialog(), GWL_EXSTYLE) & WS_EX_CONTEXTHELP) != 0, !messageBox)
                << window.GetForm().Caption() << ": the caption's help button";
            EXPECT_THAT(dialogs_win32_testing::Misfits(window), IsEmpty())
                << window.GetForm().Caption() << ", page " << pages << ", at " << dpi << " DPI";
        });
        forms::ScopedDriver scoped(std::move(driver));
        show();
        EXPECT_GT(pages, 0);
    }
};

TEST_F(AtTheDisplaysResolution, EveryPageOfTheWizardAndItsMessageBoxFit) {
    CopyTemplates();
    // Named from the working folder, the test's own, so that the pictures show a name a user would type.
    const std::filesystem::path script = "Amplifier.bas";
    Show("wizard", ToFinishPage("ClientBasic", script) + "click Button_Next\nanswer OK\n",
         [] { snapscribe::CreateSchMacroCommand(nullptr, ""); });
    EXPECT_TRUE(std::filesystem::exists(folder / script));
}

TEST_F(AtTheDisplaysResolution, TheRouterOptionsFit) {
    platform::SetUserDataFolderOverride(folder.string());
    wirewright::TRouteOptions options;
    options.Load();
    Show("options", "set ClearanceEditBox 12\nclick CancelButton\n",
         [&] { wirewright::ShowRouteOptionsDialog(options); });
}

// The user's resolution set to Dpi in the prefix while it lives; what was there before is put back.
class ScopedLogPixels {
public:
    explicit ScopedLogPixels(DWORD dpi) {
        RegCreateKeyExA(HKEY_CURRENT_USER, DesktopKey, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr, &key_, nullptr);
        DWORD size = sizeof previous_;
        had_ = RegQueryValueExA(key_, LogPixelsValue, nullptr, nullptr, reinterpret_cast<BYTE*>(&previous_), &size) ==
               ERROR_SUCCESS;
        Set(dpi);
    }
    ~ScopedLogPixels() {
        if (had_)
            Set(previous_);
        else
            RegDeleteValueA(key_, LogPixelsValue);
        RegCloseKey(key_);
    }
    ScopedLogPixels(const ScopedLogPixels&) = delete;
    ScopedLogPixels& operator=(const ScopedLogPixels&) = delete;

private:
    void Set(DWORD dpi) {
        RegSetValueExA(key_, LogPixelsValue, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof dpi);
    }
    HKEY key_ = nullptr;
    DWORD previous_ = 0;
    bool had_ = false;
};

// Runs this program again with Arguments and ResolutionVariable set to Dpi; its exit code.
DWORD RunThisProgramAt(int dpi, const std::string& arguments) {
    char self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string commandLine = std::string("\"") + self + "\" " + arguments;
    SetEnvironmentVariableA(ResolutionVariable, std::to_string(dpi).c_str());
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    const BOOL started =
        CreateProcessA(self, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
    SetEnvironmentVariableA(ResolutionVariable, nullptr);
    if (!started)
        return DWORD(-1);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = DWORD(-1);
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return code;
}

class AtEachResolution : public ::testing::TestWithParam<int> {};

TEST_P(AtEachResolution, TheDialogsFit) {
    if (std::getenv(ResolutionVariable))
        GTEST_SKIP() << "this is the run at one resolution";
    if (!UnderWine())
        GTEST_SKIP() << "the resolution is the user's: the tests at the display's resolution check it";
    const ScopedLogPixels resolution{DWORD(GetParam())};
    EXPECT_EQ(RunThisProgramAt(GetParam(), "--gtest_filter=AtTheDisplaysResolution.*"), 0u);
}

// The prefix's own resolution (96) is the one the tests at the display's resolution run at in the plain run.
INSTANTIATE_TEST_SUITE_P(Dpi, AtEachResolution, ::testing::Values(144, 192),
                         [](const auto& info) { return std::to_string(info.param) + "Dpi"; });

} // namespace
