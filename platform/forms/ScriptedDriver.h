// The scripted driver: plays a dialog script (ActionScript.h) against whatever shows modally, on the forms model.
// Nested dialogs take their actions from the same script, in order.
#pragma once

#include "platform/forms/ActionScript.h"
#include "platform/forms/DialogAlbum.h"
#include "platform/forms/Driver.h"

#include <optional>

namespace platform::forms {

class ScriptedDriver : public Driver {
public:
    explicit ScriptedDriver(ActionScript script) : script_(std::move(script)) {}
    // Reads the whole script; ScriptError for the first line that cannot be read.
    explicit ScriptedDriver(std::string_view script) : script_(script) {}
    // The script in the file at Path; ScriptError when it cannot be read.
    static ScriptedDriver FromFile(const std::string& path) { return ScriptedDriver(ActionScript::FromFile(path)); }

    // Plays actions until Form has a modal result. ScriptError for an action that does not fit the form, or when
    // the script ends while the form still waits.
    void RunModal(Form& form) override;
    std::optional<std::string> RunFileDialog(const FileDialog& dialog) override;

    // The actions not played yet.
    std::size_t Remaining() const { return script_.Remaining(); }

    // From now on, a picture of each page of each dialog, as the script leaves it, goes into Folder
    // (DialogAlbum.h).
    void KeepPictures(std::string folder) { album_.emplace(std::move(folder)); }
    // The pictures written so far, in order.
    std::vector<std::string> Pictures() const { return album_ ? album_->Pictures() : std::vector<std::string>{}; }

private:
    ActionScript script_;
    std::optional<DialogAlbum> album_;
};

} // namespace platform::forms
