// The driver plays the user's part whenever a form is shown modally or a file dialog runs. Tests and the host
// program install one; without one, the library makes the default driver from the environment:
// - TESSELLON_DIALOG_SCRIPT names a dialog script: the scripted driver plays it on the forms model, or, with
//   TESSELLON_DIALOG_PLAY=windows on Windows, the Windows driver plays it on the real windows;
// - without a script: the Windows driver on Windows (the user works the real windows), the console driver on the
//   standard streams elsewhere.
// TESSELLON_DIALOG_PICTURES names a folder that receives a picture of every dialog: on Windows a bitmap of the
// windows as shown; elsewhere, with a script played on the model, an SVG of each page as the script leaves it.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace platform::forms {

class Form;
class FileDialog;

class Driver {
public:
    virtual ~Driver() = default;
    // Works Form, which is showing modally, until it has a modal result.
    virtual void RunModal(Form& form) = 0;
    // Works an open or save dialog: the file chosen, or nullopt when the dialog was cancelled.
    virtual std::optional<std::string> RunFileDialog(const FileDialog& dialog) = 0;
};

// The environment variables of the default driver: the action script, where to play it, where pictures go.
constexpr const char* DialogScriptVariable = "TESSELLON_DIALOG_SCRIPT";
constexpr const char* DialogPlayVariable = "TESSELLON_DIALOG_PLAY";
constexpr const char* DialogPicturesVariable = "TESSELLON_DIALOG_PICTURES";
// The value of DialogPlayVariable that plays the script on real windows; any other value plays it on the model.
constexpr const char* PlayOnWindows = "windows";

// The driver in use; the default one is made on first use.
Driver& CurrentDriver();

// Form and FileDialog show through these: the current driver works the dialog, and a ScriptError leaving the
// outermost dialog is noted with the system (DialogNotes.h) before it goes on, since the plug-in that showed the
// dialog will not pass it on. Every driver's errors are noted alike.
void RunModalOnCurrentDriver(Form& form);
std::optional<std::string> RunFileDialogOnCurrentDriver(const FileDialog& dialog);

// Installs Driver for the forms and dialogs that follow; answers the one it replaces (nullptr for none yet).
std::unique_ptr<Driver> SetDriver(std::unique_ptr<Driver> driver);

// Installs a driver for the life of the scope and then puts the previous one back.
class ScopedDriver {
public:
    explicit ScopedDriver(std::unique_ptr<Driver> driver) : previous_(SetDriver(std::move(driver))) {}
    ~ScopedDriver() { SetDriver(std::move(previous_)); }
    ScopedDriver(const ScopedDriver&) = delete;
    ScopedDriver& operator=(const ScopedDriver&) = delete;

private:
    std::unique_ptr<Driver> previous_;
};

} // namespace platform::forms
