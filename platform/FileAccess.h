// The system half of the checked reader and writer of Files.h: a file is checked through what was opened, never by
// its name a second time, so nothing swapped in at the name between a check and the open is read or written.
#pragma once

#include "platform/Files.h"

#include <cstdint>
#include <string>

namespace platform {

inline constexpr const char* NotRegularFile = "is not a regular file (a folder, a device or a pipe)";

inline std::string LargerThan(std::uintmax_t limit) {
    return "is larger than " + std::to_string(limit >> 20) + " MiB, more than any file read here holds";
}

// Opens Path without waiting (a pipe or a device opens at once), then reads it only when what opened is a regular
// file of at most Limit bytes. Contents is unchanged on failure.
FileResult ReadRegularFile(const std::string& path, std::uintmax_t limit, std::string& contents);

// Creates the file Path, which must not exist (nor a link of that name: it is not followed), writes Contents and
// has them on the disk before it answers. On failure nothing is left at Path.
FileResult WriteNewFile(const std::string& path, const std::string& contents);

} // namespace platform
