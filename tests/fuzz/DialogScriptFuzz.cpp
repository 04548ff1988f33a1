// Dialog scripts. Any script either reads or is refused with a ScriptError; one that reads is played on the
// router's options dialog, a message box and an open dialog, where each action is done or refused with an
// ActionError. Whatever was played, the options keep their ranges.
#include "platform/Help.h"
#include "platform/forms/Driver.h"
#include "platform/forms/FileDialog.h"
#include "platform/forms/MessageDialog.h"
#include "platform/forms/ScriptedDriver.h"
#include "router/OptionsForm.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

namespace forms = platform::forms;
using fuzzsupport::Require;
using wirewright::TRouteOptions;

// The options a user can set in the dialog: whole seconds and clearances from 1 to 99, avoidance from 1 to 10.
void RequireDialogRanges(const TRouteOptions& options) {
    constexpr int32_t MillisecondsPerSecond = 1000;
    constexpr int32_t HighestBoxValue = 99;
    Require(options.TimeOut() % MillisecondsPerSecond == 0 && options.TimeOut() >= MillisecondsPerSecond &&
                options.TimeOut() <= HighestBoxValue * MillisecondsPerSecond,
            "the time-out is a whole number of seconds from 1 to 99");
    Require(options.Clearance() >= 1 && options.Clearance() <= HighestBoxValue, "the clearance lies from 1 to 99");
    Require(options.AvoidWiresPosition() >= 1 && options.AvoidWiresPosition() <= TRouteOptions::MaxAvoidWiresPosition,
            "the avoidance lies from 1 to 10");
}

void Play() {
    TRouteOptions options;
    wirewright::ShowRouteOptionsDialog(options);
    RequireDialogRanges(options);
    forms::ShowMessageDialog("Replace the file?", forms::MessageKind::Confirmation,
                             {forms::MessageButton::Yes, forms::MessageButton::No, forms::MessageButton::Cancel,
                              forms::MessageButton::Help});
    forms::OpenDialog open("OpenSheet");
    open.Filter = "Sheets|*.sch|All files|*.*";
    open.DefaultExt = "sch";
    open.Options |= forms::ofFileMustExist;
    open.Execute();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::KeepUserDataInScratch();
    // Each input starts from the same state: no settings file, no help request recorded.
    std::filesystem::remove(fuzzsupport::Scratch().File("Router.ini"));
    platform::ClearHelpRequests();

    std::unique_ptr<forms::ScriptedDriver> driver;
    try {
        driver = std::make_unique<forms::ScriptedDriver>(fuzzsupport::InputText(data, size));
    } catch (const forms::ScriptError&) {
        return 0; // refused, naming the line
    }
    const forms::ScopedDriver scope(std::move(driver));
    try {
        Play();
    } catch (const forms::ActionError&) {
        // An action that does not fit what shows, or a script that ended while a dialog waited.
    }
    return 0;
}
