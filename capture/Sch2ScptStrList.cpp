/*
 * Keeps the entries in the order they were added, beside a map from each upper-cased name to its
 * first index, so IndexOfName and AddUniqueName look a name up without scanning the list.
 */
#include "capture/Sch2ScptStrList.h"

#include "platform/AsciiText.h"

#include <algorithm>

namespace snapscribe {

namespace {

std::string_view NameOf(std::string_view entry) {
    return entry.substr(0, entry.find('='));
}

} // namespace

void TStrList::Add(std::string entry) {
    const std::size_t equals = entry.find('=');
    if (equals != std::string::npos)
        maxNameLength_ = std::max(maxNameLength_, static_cast<std::int32_t>(equals));
    // try_emplace keeps the earlier index when a name repeats; Count() is read before push_back,
    // so it is the new entry's index.
    firstIndex_.try_emplace(platform::AsciiUpperText(NameOf(entry)), Count());
    lines_.push_back(std::move(entry));
}

int TStrList::IndexOfName(std::string_view name) const {
    const auto found = firstIndex_.find(platform::AsciiUpperText(name));
    return found == firstIndex_.end() ? -1 : found->second;
}

void TStrList::AddUniqueName(std::string entry) {
    if (IndexOfName(NameOf(entry)) < 0)
        Add(std::move(entry));
}

} // namespace snapscribe
