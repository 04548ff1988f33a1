// Copying the short texts that scripts and host queries are made of: names, numbers and field values of a few to a
// few dozen characters. A call into the C library's copy costs more than such a copy itself, so texts of up to 16
// characters are copied inline, in two overlapping words; longer ones go to the library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace platform {

// Copies Length bytes from Source to Target (which do not overlap) and returns the end of what was written.
inline char* CopyShort(char* target, const char* source, std::size_t length) {
    constexpr std::size_t Word = sizeof(std::uint64_t);
    constexpr std::size_t HalfWord = sizeof(std::uint32_t);
    if (length > 2 * Word) {
        std::memcpy(target, source, length);
    } else if (length >= Word) {
        std::uint64_t head;
        std::uint64_t tail;
        std::memcpy(&head, source, Word);
        std::memcpy(&tail, source + length - Word, Word);
        std::memcpy(target, &head, Word);
        std::memcpy(target + length - Word, &tail, Word);
    } else if (length >= HalfWord) {
        std::uint32_t head;
        std::uint32_t tail;
        std::memcpy(&head, source, HalfWord);
        std::memcpy(&tail, source + length - HalfWord, HalfWord);
        std::memcpy(target, &head, HalfWord);
        std::memcpy(target + length - HalfWord, &tail, HalfWord);
    } else if (length > 0) {
        // One to three bytes: the first, the middle and the last cover them all.
        target[0] = source[0];
        target[length / 2] = source[length / 2];
        target[length - 1] = source[length - 1];
    }
    return target + length;
}

} // namespace platform
