/*
 * Shows each form modally as real windows and keeps a stack of the forms showing, so nested forms
 * and file dialogs are owned by the innermost one. While a form's modal loop is idle, Idle saves a
 * picture when one is due and otherwise plays the next scripted step. Errors from actions are
 * rethrown tagged with their script step. A file dialog takes its scripted step first, checks it
 * against the model and hands it to the system dialog to play.
 */
#include "platform/win32/forms/Win32Driver.h"

#include "platform/Folders.h"
#include "platform/forms/DialogAlbum.h"
#include "platform/win32/Handles.h"
#include "platform/win32/forms/Win32FileDialog.h"
#include "platform/win32/forms/Win32ModalLoop.h"
#include "platform/win32/forms/Win32Picture.h"
#include "platform/win32/forms/Win32WindowActions.h"

#include <cstdio>
#include <stdexcept>

namespace platform::forms::win32 {

namespace {

// Counts a window as top-level when its parent is the desktop; a null or destroyed handle does not
// count.
bool IsTopLevelWindow(HWND window) {
    return window && IsWindow(window) && GetAncestor(window, GA_PARENT) == GetDesktopWindow();
}

// The other windows of the thread are disabled while a form shows modally, and enabled again before it goes, so
// that the activation returns to them.
class OtherWindowsDisabled {
public:
    // Disables every visible, enabled window of this thread except Dialog and remembers each one,
    // so the destructor re-enables only the windows it disabled that still exist.
    explicit OtherWindowsDisabled(HWND dialog) : dialog_(dialog) {
        EnumThreadWindows(GetCurrentThreadId(), Disable, LPARAM(this));
    }
    ~OtherWindowsDisabled() {
        for (HWND window : disabled_)
            if (IsWindow(window))
                EnableWindow(window, TRUE);
    }
    OtherWindowsDisabled(const OtherWindowsDisabled&) = delete;
    OtherWindowsDisabled& operator=(const OtherWindowsDisabled&) = delete;

private:
    static BOOL CALLBACK Disable(HWND window, LPARAM self) {
        auto& state = *reinterpret_cast<OtherWindowsDisabled*>(self);
        if (window != state.dialog_ && IsWindowVisible(window) && IsWindowEnabled(window)) {
            EnableWindow(window, FALSE);
            state.disabled_.push_back(window);
        }
        return TRUE;
    }
    HWND dialog_;
    std::vector<HWND> disabled_;
};

} // namespace

Win32Driver::Win32Driver(std::optional<ActionScript> script, std::string pictureFolder)
    : script_(std::move(script)), pictureFolder_(std::move(pictureFolder)) {}

// The form's named parent is used only when it is a live top-level window; otherwise the owner is
// the innermost form showing, or the active window when none shows.
HWND Win32Driver::OwnerFor(const Form& form) const {
    const HWND named = platform::win32::ToHwnd(form.Params().WndParent);
    if (IsTopLevelWindow(named))
        return named;
    return showing_.empty() ? GetActiveWindow() : showing_.back()->Dialog();
}

void Win32Driver::RunModal(Form& form) {
    FormWindow window(form, OwnerFor(form));
    showing_.push_back(&window);
    // Pop takes this window off showing_ on every way out, exceptions included, so showing_ never
    // keeps a pointer to a destroyed FormWindow.
    struct Pop {
        std::vector<FormWindow*>& showing;
        ~Pop() { showing.pop_back(); }
    } pop{showing_};
    {
        const OtherWindowsDisabled disabled(window.Dialog());
        window.Show();
        RunModalLoop(window, [&] { return Idle(window); });
    }
    // An error raised by an event handler is stored while the loop runs and raised only once the
    // loop has ended.
    window.RethrowError();
}

bool Win32Driver::Idle(FormWindow& window) {
    // A due picture takes precedence over a script step. TakePictureDue is only called, and so
    // only clears the flag, when a look or a picture folder will use it.
    if ((pageShown_ || !pictureFolder_.empty()) && window.TakePictureDue()) {
        if (pageShown_)
            pageShown_(window);
        if (!pictureFolder_.empty())
            SavePicture(window);
        return true;
    }
    if (!script_)
        return false;
    // The script is told what the form is waiting for and returns the next step. An ActionError
    // while playing that step is rethrown with the step's position through ErrorAt.
    const auto step = script_->Next(DescribeWaiting(window.GetForm()));
    try {
        PlayOnWindows(window, step.Act);
    } catch (const ActionError& e) {
        throw ActionScript::ErrorAt(step, e.what());
    }
    return true;
}

void Win32Driver::SavePicture(const FormWindow& window) {
    char number[16];
    // Pictures are numbered from 01 in the order they are saved; for example, the third one's name
    // begins "03-".
    std::snprintf(number, sizeof number, "%02zu-", pictures_.size() + 1);
    const std::string name = number + ShownPagesName(window.GetForm());
    const std::string path = platform::JoinPath(pictureFolder_, name + ".bmp");
    if (const FileResult saved = SaveWindowPicture(window.Dialog(), path); !saved)
        throw std::runtime_error("the picture of form \"" + window.GetForm().Name() + "\", " + path + ", " +
                                 saved.error);
    pictures_.push_back(path);
}

std::optional<std::string> Win32Driver::RunFileDialog(const FileDialog& dialog) {
    std::optional<FileDialogPlay> play;
    if (script_) {
        const auto step = script_->Next(DescribeWaiting(dialog));
        try {
            // The model's own check first: a name the real dialog refused would leave it waiting for the user.
            const auto chosen = ApplyToFileDialog(dialog, step.Act);
            // A chosen name is played as typing that name and pressing OK; no name is played as
            // Cancel.
            play = chosen ? FileDialogPlay{false, *chosen} : FileDialogPlay{true, {}};
        } catch (const ActionError& e) {
            throw ActionScript::ErrorAt(step, e.what());
        }
    }
    // Same owner rule as OwnerFor, but without a form's named parent.
    const HWND owner = showing_.empty() ? GetActiveWindow() : showing_.back()->Dialog();
    return RunCommonFileDialog(dialog, owner, play);
}

} // namespace platform::forms::win32
