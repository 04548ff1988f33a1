/*
 * Finds the parts on a loaded sheet whose library reference the sheet's library cannot supply, and
 * builds one warning per such reference. Designators are grouped by reference, references are kept
 * in the order the sheet first uses them, and partsText shortens long lists of designators. The
 * reason in each warning depends on whether the sheet names no library at all, has a library with
 * no file name, or names a library file.
 */
#include "hostsim/cli/SheetWarnings.h"

#include <map>

namespace hostsim {

namespace {

// A warning names this many parts of one reference at most, then says how many more there are.
constexpr size_t MaxNamedParts = 5;

// True only when there is neither a library file name nor any component in the library.
bool namesNoLibrary(const Document& sheet) {
    return sheet.libraryFile().empty() && sheet.library().components.empty();
}

// Example: {"R1"} gives "part R1 has"; seven designators A to G give "parts A, B, C, D, E and 2
// more have".
std::string partsText(const std::vector<std::string>& designators) {
    std::string text = designators.size() == 1 ? "part " : "parts ";
    for (size_t i = 0; i < designators.size() && i < MaxNamedParts; ++i)
        text += (i == 0 ? "" : ", ") + designators[i];
    if (designators.size() > MaxNamedParts)
        text += " and " + std::to_string(designators.size() - MaxNamedParts) + " more";
    return text + (designators.size() == 1 ? " has" : " have");
}

} // namespace

std::vector<std::string> undrawablePartWarnings(const Document& sheet, const std::filesystem::path& file) {
    // Designators by reference, the references in the order the sheet first uses them.
    std::vector<std::string> references;
    // The map collects designators for each reference, and the vector keeps first-use order, which
    // the map alone would replace with sorted order.
    std::map<std::string, std::vector<std::string>> designators;
    for (const auto& object : sheet.objects()) {
        const PartRecord* part = object->part.get();
        // Objects that are not parts, and parts whose reference the library finds, are skipped.
        if (part == nullptr || sheet.library().find(part->libReference) != nullptr)
            continue;
        auto& users = designators[part->libReference];
        // An empty list means this reference is new, so it is recorded once, in first-use order.
        if (users.empty())
            references.push_back(part->libReference);
        // A part with a missing or empty designator is still counted, under "(no designator)".
        users.push_back(part->designator && !part->designator->text.empty() ? part->designator->text
                                                                            : "(no designator)");
    }
    // One reason serves every warning, because it depends only on the sheet and its library.
    const std::string why = namesNoLibrary(sheet)         ? "cannot be looked up, the sheet names no library"
                            : sheet.libraryFile().empty() ? "is not in the sheet's library"
                                                          : "is not in the library " + sheet.libraryFile();
    std::vector<std::string> warnings;
    for (const std::string& reference : references)
        warnings.push_back(file.string() + ": " + partsText(designators[reference]) +
                           " no body or pins: library reference \"" + reference + "\" " + why);
    return warnings;
}

} // namespace hostsim
