/*
 * Plays script steps against modal forms and file dialogs. Each step is read with a description of
 * what is waiting and then applied, and an action error is rethrown tied to its step.
 */
#include "platform/forms/ScriptedDriver.h"

#include "platform/forms/FileDialog.h"
#include "platform/forms/Form.h"

namespace platform::forms {

void ScriptedDriver::RunModal(Form& form) {
    while (form.GetModalResult() == mrNone) {
        // Each state of the form is held for a picture before the next step changes it.
        if (album_)
            album_->Hold(form);
        const auto step = script_.Next(DescribeWaiting(form));
        try {
            ApplyToForm(form, step.Act);
        } catch (const ScriptError&) {
            // A nested dialog's script error already names its own step, so it passes through
            // unchanged.
            throw; // from a dialog nested in this action
        } catch (const ActionError& e) {
            throw ActionScript::ErrorAt(step, e.what());
        }
    }
    if (album_)
        album_->Flush();
}

std::optional<std::string> ScriptedDriver::RunFileDialog(const FileDialog& dialog) {
    const auto step = script_.Next(DescribeWaiting(dialog));
    try {
        return ApplyToFileDialog(dialog, step.Act);
    } catch (const ActionError& e) {
        throw ActionScript::ErrorAt(step, e.what());
    }
}

} // namespace platform::forms
