/*
 * Runs open and save dialogs. The filter string is split into description and pattern pairs, Check
 * turns a typed name into a chosen file or an error, and Execute places the dialog and hands it to
 * the current driver.
 */
#include "platform/forms/FileDialog.h"

#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/forms/Driver.h"
#include "platform/forms/Placement.h"

namespace platform::forms {

FileDialog::FileDialog(Kind kind, std::string name) : kind_(kind), name_(std::move(name)) {}

// Splits Filter at each '|' and pairs the parts in turn: "Text|*.txt|All|*.*" gives
// ("Text","*.txt") and ("All","*.*"). A lone last part gets an empty pattern, and an empty Filter
// gives no pairs.
std::vector<std::pair<std::string, std::string>> FileDialog::Filters() const {
    std::vector<std::string> parts;
    for (std::size_t start = 0; !Filter.empty();) {
        const std::size_t bar = Filter.find('|', start);
        parts.push_back(Filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    std::vector<std::pair<std::string, std::string>> filters;
    for (std::size_t i = 0; i < parts.size(); i += 2)
        filters.emplace_back(parts[i], i + 1 < parts.size() ? parts[i + 1] : std::string());
    return filters;
}

// An empty error text means the name is accepted. The name comes back adjusted even when it is
// refused.
FileDialog::Choice FileDialog::Check(const std::string& typed) const {
    if (typed.empty())
        return {{}, "no file name was given"};
    std::string name = typed;
    const std::string base = platform::ExtractFileName(name);
    // The default extension is added only when the base name has no dot, so "notes" becomes
    // "notes.txt" and "a.b" stays as it is. Nothing is added when the name ends in a separator and
    // the base name is empty.
    if (!DefaultExt.empty() && !base.empty() && base.find('.') == std::string::npos)
        name += "." + DefaultExt;
    const std::string folder = platform::ExtractFileDir(name);
    // A bare name has no folder part, so the folder check is skipped for it.
    if ((Options & ofPathMustExist) && !folder.empty() && !platform::FolderExists(folder))
        return {name, "the folder " + folder + " does not exist"};
    if ((Options & ofFileMustExist) && !platform::FileExistsOnDisk(name))
        return {name, "the file " + name + " does not exist"};
    return {name, {}};
}

bool FileDialog::Execute() {
    // File dialogs appear where the user is working, a third of the way down the monitor.
    const platform::ScreenPoint at = FileDialogPlace(DesignedWidth, DesignedHeight);
    // For example, a place of (300,200) with a designed size of 400x300 gives the bounds
    // {300,200,700,500}.
    bounds_ = {at.X, at.Y, at.X + DesignedWidth, at.Y + DesignedHeight};
    auto chosen = RunFileDialogOnCurrentDriver(*this);
    // When the dialog is cancelled, FileName keeps its previous value.
    if (!chosen)
        return false;
    FileName = std::move(*chosen);
    return true;
}

} // namespace platform::forms
