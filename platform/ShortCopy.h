// Copying the short texts that scripts and host queries are made of: names, numbers and field values of a few to a
// few dozen characters. A call into the C library's copy costs more than such a copy itself, so texts of up to 16
// characters are copied inline, in two overlapping words; longer ones go to the library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace platform {

// Copies Length bytes, at least one Word and at most two, as the first and the last Word (which overlap unless Length
// is two Words).
template <typename Word> void CopyTwoWords(char* target, const char* source, std::size_t length) {
    Word head;
    Word tail;
    std::memcpy(&head, source, sizeof(Word));
    std::memcpy(&tail, source + length - sizeof(Word), sizeof(Word));
    std::memcpy(target, &head, sizeof(Word));
    std::memcpy(target + length - sizeof(Word), &tail, sizeof(Word));
}

// Copies Length bytes from Source to Target (which do not overlap) and returns the end of what was written.
inline char* CopyShort(char* target, const char* source, std::size_t length) {
    if (length > 2 * sizeof(std::uint64_t)) {
        std::memcpy(target, source, length);
    } else if (length >= sizeof(std::uint64_t)) {
        CopyTwoWords<std::uint64_t>(target, source, length);
    } else if (length >= sizeof(std::uint32_t)) {
        CopyTwoWords<std::uint32_t>(target, source, length);
    } else if (length > 0) {
        // One to three bytes: the first, the middle and the last cover them all.
        target[0] = source[0];
        target[length / 2] = source[length / 2];
        target[length - 1] = source[length - 1];
    }
    return target + length;
}

} // namespace platform
