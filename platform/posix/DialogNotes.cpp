/*
 * Collects dialog notes in the shared system state; TakeDialogNotes returns the notes in order and
 * leaves the list empty.
 */
#include "platform/DialogNotes.h"
#include "platform/posix/SystemState.h"

#include <utility>

namespace platform {

void NoteDialog(DialogNoteKind kind, const std::string& text) {
    posix::System().DialogNotes.push_back({kind, text});
}

std::vector<DialogNote> TakeDialogNotes() {
    return std::exchange(posix::System().DialogNotes, {});
}

} // namespace platform
