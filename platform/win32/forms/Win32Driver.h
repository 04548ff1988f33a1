// The Windows driver: every form shows modally as real windows (Win32FormWindow.h) and the user works them, or a
// dialog script (ActionScript.h) is played on them by window messages; open and save dialogs are the system's.
#pragma once

#include "platform/forms/ActionScript.h"
#include "platform/forms/Driver.h"
#include "platform/win32/forms/Win32FormWindow.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::forms::win32 {

class Win32Driver : public Driver {
public:
    // Script: played on the windows; nullopt lets the user work them. PictureFolder: where a picture of every
    // dialog goes as it appears and whenever it shows another page; empty for none.
    explicit Win32Driver(std::optional<ActionScript> script = std::nullopt, std::string pictureFolder = {});

    // Shows Form's windows owned by the window the form names as its owner (else by the dialog showing below it)
    // until the form has a modal result; the other windows of the thread are disabled meanwhile. An error of an
    // event handler, a script that does not fit or ends (ScriptError), or a picture that cannot be saved ends the
    // showing and is thrown.
    void RunModal(Form& form) override;
    std::optional<std::string> RunFileDialog(const FileDialog& dialog) override;

    // Look is called with the windows of a dialog whenever it appears or shows another page, before its picture.
    void OnPageShown(std::function<void(const FormWindow&)> look) { pageShown_ = std::move(look); }
    // The windows of the innermost form showing, nullptr when none shows.
    FormWindow* Showing() const { return showing_.empty() ? nullptr : showing_.back(); }
    // The pictures saved so far, in order.
    const std::vector<std::string>& Pictures() const { return pictures_; }

private:
    HWND OwnerFor(const Form& form) const;
    // A picture when one is due, else the next scripted action; false when there is nothing to do.
    bool Idle(FormWindow& window);
    void SavePicture(const FormWindow& window);

    std::optional<ActionScript> script_;
    std::string pictureFolder_;
    std::function<void(const FormWindow&)> pageShown_;
    std::vector<std::string> pictures_;
    std::vector<FormWindow*> showing_;
};

} // namespace platform::forms::win32
