// The buffer the circuit code is written into, and the appender that writes one statement: room is made once, for an
// upper bound of the statement's length, and every piece is then copied in without a further check.
#pragma once

#include "capture/Sch2ScptFormats.h"
#include "platform/ShortCopy.h"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

namespace snapscribe {

// The most characters a 64-bit integer takes: 19 digits and the sign.
inline constexpr std::size_t MaxNumberLength = 20;

// Bytes written at the end of what the buffer holds; the buffer grows only when asked for more room than it has.
class TCodeBuffer {
public:
    std::string_view View() const { return {data_.get(), size_}; }
    std::size_t Size() const { return size_; }
    // Room for Capacity bytes in all.
    void Reserve(std::size_t capacity);
    void Clear() { size_ = 0; }
    // Where the next bytes go, with room for at least Length of them.
    char* MakeRoom(std::size_t length) {
        if (capacity_ - size_ < length)
            Grow(size_ + length);
        return data_.get() + size_;
    }
    // The bytes up to End, written after MakeRoom, join what the buffer holds.
    void Commit(const char* end) { size_ = static_cast<std::size_t>(end - data_.get()); }

private:
    void Grow(std::size_t needed);

    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

// Writes one piece after another into room made in a buffer for at most MaxLength bytes; Finish adds them to the
// buffer. The caller's MaxLength must hold everything written.
class TCodeAppender {
public:
    TCodeAppender(TCodeBuffer& buffer, std::size_t maxLength) : buffer_(buffer), cursor_(buffer.MakeRoom(maxLength)) {}

    TCodeAppender& Text(std::string_view text) {
        cursor_ = platform::CopyShort(cursor_, text.data(), text.size());
        return *this;
    }
    TCodeAppender& Char(char c) {
        *cursor_++ = c;
        return *this;
    }
    // At most MaxNumberLength characters.
    TCodeAppender& Number(std::int64_t value) {
        cursor_ = std::to_chars(cursor_, cursor_ + MaxNumberLength, value).ptr;
        return *this;
    }
    // RealLength characters (see FormatReal).
    TCodeAppender& Real(double value) {
        cursor_ = WriteReal(cursor_, value);
        return *this;
    }
    // At most MaxQuotedLiteralLength(Text.size()) characters (see DoubleQuotedLiteral).
    TCodeAppender& DoubleQuotedLiteral(std::string_view text, bool isPascal) {
        cursor_ = WriteDoubleQuotedLiteral(cursor_, text, isPascal);
        return *this;
    }
    void Finish() { buffer_.Commit(cursor_); }

private:
    TCodeBuffer& buffer_;
    char* cursor_;
};

} // namespace snapscribe
