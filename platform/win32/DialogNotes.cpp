// The notes live in an environment variable of the process: every module (the host program and each plug-in, with
// its own copy of this library) reads and writes the same environment. Each note is its kind's digit and its text,
// notes end with a record separator.
#include "platform/DialogNotes.h"
#include "platform/Environment.h"

namespace platform {

namespace {

constexpr const char* NotesVariable = "TESSELLON_DIALOG_NOTES";
constexpr char NoteEnd = '\x1e';

} // namespace

void NoteDialog(DialogNoteKind kind, const std::string& text) {
    const std::string notes = ReadEnvironmentVariable(NotesVariable).value_or("");
    WriteEnvironmentVariable(NotesVariable, notes + char('0' + int(kind)) + text + NoteEnd);
}

std::vector<DialogNote> TakeDialogNotes() {
    const std::string notes = ReadEnvironmentVariable(NotesVariable).value_or("");
    WriteEnvironmentVariable(NotesVariable, std::nullopt);
    std::vector<DialogNote> taken;
    for (size_t start = 0, end; (end = notes.find(NoteEnd, start)) != std::string::npos; start = end + 1)
        if (end > start)
            taken.push_back({DialogNoteKind(notes[start] - '0'), notes.substr(start + 1, end - start - 1)});
    return taken;
}

} // namespace platform
