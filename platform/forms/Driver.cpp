/*
 * Holds one driver for the whole process: it is made from the environment on first use, and
 * SetDriver can replace it. Both run functions wrap the driver's work in a count of nested
 * dialogs, so a ScriptError is noted once, at the outermost dialog, and then thrown on.
 */
#include "platform/forms/Driver.h"

#include "platform/DialogNotes.h"
#include "platform/Environment.h"
#include "platform/forms/Names.h"
#include "platform/forms/ScriptedDriver.h"
#include "platform/forms/SystemDriver.h"

#include <utility>

namespace platform::forms {

namespace {

// A function-local static, so the slot exists before the first caller uses it, whatever the order
// of initialisation.
std::unique_ptr<Driver>& Installed() {
    static std::unique_ptr<Driver> driver;
    return driver;
}

int dialogsShowing = 0; // the nested ones included

// Counts a dialog as showing for its whole run, whatever ends it, so that the outermost one is always known.
class DialogShowing {
public:
    DialogShowing() { ++dialogsShowing; }
    ~DialogShowing() { --dialogsShowing; }
    DialogShowing(const DialogShowing&) = delete;
    DialogShowing& operator=(const DialogShowing&) = delete;
    bool Outermost() const { return dialogsShowing == 1; }
};

// The guard lives through the whole call, and its destructor lowers the count even when an
// exception escapes. Outermost is checked while this dialog is still counted, so a count of 1
// means no dialog encloses it.
template <typename Work> void NotingScriptErrors(const Work& work) {
    const DialogShowing showing;
    try {
        work();
    } catch (const ScriptError& e) {
        if (showing.Outermost())
            NoteDialog(DialogNoteKind::ScriptError, e.what());
        throw;
    }
}

// The scripted driver is chosen when a script is named and the play setting is not "windows" in
// any ASCII case, and only that branch reads the pictures folder. Otherwise the system driver gets
// the parsed script, or nullopt when none is named.
std::unique_ptr<Driver> DefaultDriver() {
    const auto script = platform::ReadEnvironmentVariable(DialogScriptVariable);
    const auto play = platform::ReadEnvironmentVariable(DialogPlayVariable);
    if (script && !(play && SameName(*play, PlayOnWindows))) {
        auto driver = std::make_unique<ScriptedDriver>(ScriptedDriver::FromFile(*script));
        if (const auto pictures = platform::ReadEnvironmentVariable(DialogPicturesVariable))
            driver->KeepPictures(*pictures);
        return driver;
    }
    return MakeSystemDriver(script ? std::optional(ActionScript::FromFile(*script)) : std::nullopt);
}

} // namespace

// If making the default driver throws, the slot stays empty and the next call tries again.
Driver& CurrentDriver() {
    auto& driver = Installed();
    if (!driver)
        driver = DefaultDriver();
    return *driver;
}

void RunModalOnCurrentDriver(Form& form) {
    NotingScriptErrors([&] { CurrentDriver().RunModal(form); });
}

std::optional<std::string> RunFileDialogOnCurrentDriver(const FileDialog& dialog) {
    std::optional<std::string> chosen;
    NotingScriptErrors([&] { chosen = CurrentDriver().RunFileDialog(dialog); });
    return chosen;
}

std::unique_ptr<Driver> SetDriver(std::unique_ptr<Driver> driver) {
    // Answers nullptr when no driver has been made or installed yet.
    return std::exchange(Installed(), std::move(driver));
}

} // namespace platform::forms
