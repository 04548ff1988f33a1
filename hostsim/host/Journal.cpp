/*
 * Keeps an ordered list of kind-and-text entries that callers add, complete, filter by kind and
 * print. print remembers in printed_ how far it has written, so each call writes only the entries
 * added since the last one. clear empties the list and resets that mark together.
 */
#include "hostsim/host/Journal.h"

#include <ostream>

namespace hostsim {

size_t Journal::record(JournalKind kind, std::string text) {
    entries_.push_back({kind, std::move(text)});
    // The answer is the entry's position, which stays valid until clear. append reaches it through
    // at(), so an index from before a clear throws std::out_of_range instead of writing elsewhere.
    return entries_.size() - 1;
}

std::vector<std::string> Journal::texts(JournalKind kind) const {
    std::vector<std::string> found;
    for (const JournalEntry& entry : entries_)
        if (entry.Kind == kind)
            found.push_back(entry.Text);
    return found;
}

void Journal::print(std::ostream& out) {
    // printed_ moves past each entry as it is written, so a second call with no new entries writes
    // nothing.
    for (; printed_ < entries_.size(); ++printed_)
        out << JournalKindWord(entries_[printed_].Kind) << ": " << entries_[printed_].Text << '\n';
}

std::string_view JournalKindWord(JournalKind kind) {
    switch (kind) {
    case JournalKind::Process:
        return "process";
    case JournalKind::ProcessRefused:
        return "refused";
    case JournalKind::LibraryLoaded:
        return "loaded";
    case JournalKind::DocumentOpened:
        return "document opened";
    case JournalKind::DocumentShown:
        return "document shown";
    case JournalKind::DocumentClosed:
        return "document closed";
    case JournalKind::MacroRun:
        return "macro run";
    case JournalKind::MacroFailed:
        return "macro failed";
    case JournalKind::StatusText:
        return "status";
    case JournalKind::BoxShown:
        return "box shown";
    case JournalKind::HelpRequest:
        return "help request";
    case JournalKind::DialogScriptFailed:
        return "dialog script failed";
    }
    // Reached only for a value outside the listed enumerators, such as one produced by a cast.
    return "?";
}

} // namespace hostsim
