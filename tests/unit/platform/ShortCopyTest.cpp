#include "platform/ShortCopy.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

// Every length from nothing to past the inline sizes copies exactly its bytes: none are lost in the overlapping
// words, and none are written beyond the end.
TEST(ShortCopy, CopiesExactlyTheGivenBytesAtEveryLength) {
    const std::string source = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJ";
    for (std::size_t length = 0; length <= 40; ++length) {
        std::string target(48, '.');
        char* const end = CopyShort(target.data(), source.data(), length);
        EXPECT_EQ(end, target.data() + length) << "length " << length;
        EXPECT_EQ(target, source.substr(0, length) + std::string(48 - length, '.')) << "length " << length;
    }
}

} // namespace
} // namespace platform
