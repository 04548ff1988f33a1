// What the dialogs told the user and what went wrong while a dialog script played them, kept by the system for the
// whole process. A plug-in catches every error at its entry points, so the host program learns from these notes,
// after the call, what its user was told and why a dialog script stopped.
#pragma once

#include <string>
#include <vector>

namespace platform {

enum class DialogNoteKind {
    MessageBox,  // a message box was shown: its caption, a colon, a blank and its text
    ScriptError, // a dialog script could not be played: the line, the action and the control, and why
};

struct DialogNote {
    DialogNoteKind Kind;
    std::string Text;
    friend bool operator==(const DialogNote&, const DialogNote&) = default;
};

void NoteDialog(DialogNoteKind kind, const std::string& text);

// The notes made since the last call, in order; they are forgotten.
std::vector<DialogNote> TakeDialogNotes();

} // namespace platform
