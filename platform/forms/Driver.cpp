#include "platform/forms/Driver.h"

#include "platform/DialogNotes.h"
#include "platform/Environment.h"
#include "platform/forms/Names.h"
#include "platform/forms/ScriptedDriver.h"
#include "platform/forms/SystemDriver.h"

#include <utility>

namespace platform::forms {

namespace {

std::unique_ptr<Driver>& Installed() {
    static std::unique_ptr<Driver> driver;
    return driver;
}

// Answers the script Read reads; a script that cannot be read is noted with the system (the plug-in showing the
// dialog will not pass the error on) and raised.
template <typename Reader> auto NotingErrors(const Reader& read) {
    try {
        return read();
    } catch (const ScriptError& e) {
        NoteDialog(DialogNoteKind::ScriptError, e.what());
        throw;
    }
}

std::unique_ptr<Driver> DefaultDriver() {
    const auto script = platform::ReadEnvironmentVariable(DialogScriptVariable);
    const auto play = platform::ReadEnvironmentVariable(DialogPlayVariable);
    if (script && !(play && SameName(*play, PlayOnWindows))) {
        auto driver = std::make_unique<ScriptedDriver>(NotingErrors([&] { return ScriptedDriver::FromFile(*script); }));
        if (const auto pictures = platform::ReadEnvironmentVariable(DialogPicturesVariable))
            driver->KeepPictures(*pictures);
        return driver;
    }
    return MakeSystemDriver(script ? std::optional(NotingErrors([&] { return ActionScript::FromFile(*script); }))
                                   : std::nullopt);
}

} // namespace

Driver& CurrentDriver() {
    auto& driver = Installed();
    if (!driver)
        driver = DefaultDriver();
    return *driver;
}

std::unique_ptr<Driver> SetDriver(std::unique_ptr<Driver> driver) {
    return std::exchange(Installed(), std::move(driver));
}

} // namespace platform::forms
