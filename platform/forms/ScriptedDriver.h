// The scripted driver: plays a dialog script (ActionScript.h) against whatever shows modally, on the forms model.
// Nested dialogs take their actions from the same script, in order.
#pragma once

#include "platform/forms/ActionScript.h"
#include "platform/forms/DialogAlbum.h"
#include "platform/forms/Driver.h"

#include <functional>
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
    // the script ends while the form still waits; the error is also noted with the system (DialogNotes.h).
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
    // Runs Play; a ScriptError leaving the outermost dialog is noted with the system and passed on.
    void Noting(const std::function<void()>& play);
    void Play(Form& form);
    std::optional<std::string> Choose(const FileDialog& dialog);

    ActionScript script_;
    int depth_ = 0; // dialogs showing, the nested ones included
    std::optional<DialogAlbum> album_;
};

} // namespace platform::forms
