// The plug-ins' own dialogs shown and closed again and again keep the process's handles where they were: every
// window, font, brush and picture a showing makes goes with it.
#include "../capture_command/CaptureFixture.h"
#include "../forms_win32/HandleCount.h"
#include "capture/CreateSchMacro.h"
#include "platform/Folders.h"
#include "platform/win32/forms/Win32Driver.h"
#include "router/OptionsForm.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

namespace forms = platform::forms;
using forms_win32_testing::CountHandles;
using forms_win32_testing::Handles;

constexpr int Showings = 100;

class ShowingAgainAndAgain : public snapscribe::testing::CaptureFixture {
protected:
    // Shows what Show shows with Script played on its windows, once to set up what stays for good (window classes,
    // the system's font cache), then Showings times; the handles after as before.
    void Repeat(const std::string& script, const std::function<void()>& show) {
        const auto once = [&] {
            forms::ScopedDriver driver(std::make_unique<forms::win32::Win32Driver>(forms::ActionScript(script)));
            show();
        };
        once();
        const Handles before = CountHandles();
        for (int i = 0; i < Showings; ++i)
            once();
        EXPECT_EQ(CountHandles(), before);
    }
};

TEST_F(ShowingAgainAndAgain, TheCaptureWizardLeavesTheHandlesWhereTheyWere) {
    Repeat("click Button_Next\nclick Button_Prev\nclick Button_Cancel\n",
           [] { snapscribe::CreateSchMacroCommand(nullptr, ""); });
}

TEST_F(ShowingAgainAndAgain, TheRouterOptionsLeaveTheHandlesWhereTheyWere) {
    platform::SetUserDataFolderOverride(folder.string());
    wirewright::TRouteOptions options;
    options.Load();
    Repeat("set ClearanceEditBox 12\nclick CancelButton\n", [&] { wirewright::ShowRouteOptionsDialog(options); });
}

} // namespace
