/*
 * Writes script values at a raw cursor with no bounds check: each writer relies on the caller
 * having made room for the maximum length its header states. Formatted turns a writer into a
 * string by allocating that maximum and cutting it to the end the writer answers. Reals come from
 * std::to_chars in scientific form and are laid out again as the runtime's sign, mantissa and
 * four-digit exponent. Quoted literals take a fast path for plain text; otherwise they alternate
 * quoted runs with character-code expressions joined by the language's operator.
 */
#include "capture/Sch2ScptFormats.h"

#include "platform/AsciiText.h"
#include "platform/ShortCopy.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>

namespace snapscribe {

namespace {

// A real's digits after the point and its exponent's digits.
constexpr int RealFractionDigits = 14;
constexpr std::size_t RealExponentDigits = 4;
// A control character's code: at most 127.
constexpr std::size_t MaxCharCodeDigits = 3;

bool IsControl(char c) {
    const auto code = static_cast<unsigned char>(c);
    // Bytes of 128 and above count as plain and are copied raw.
    return code < 32 || code == 127;
}

bool IsIdentifierChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

char* Copy(char* out, std::string_view text) {
    return platform::CopyShort(out, text.data(), text.size());
}

char* WriteQuotedLiteral(char* out, std::string_view text, char quote, bool isPascal) {
    const auto plain = [quote](char c) { return c != quote && !IsControl(c); };
    // Fast path: a text with no quote character and no control character goes between two quotes
    // unchanged, and an empty text gives "".
    if (std::all_of(text.begin(), text.end(), plain)) {
        *out++ = quote;
        out = Copy(out, text);
        *out++ = quote;
        return out;
    }
    const std::string_view joiner = isPascal ? " + " : " & ";
    bool any = false;
    bool open = false;
    // Trace for "a\nb" in ClientBasic: 'a' opens a quote; '\n' closes it, joins with " & " and
    // writes Chr(10); 'b' joins and reopens; the end closes it, giving "a" & Chr(10) & "b". A
    // leading control character gets no joiner and no quote before it.
    for (const char c : text) {
        if (!IsControl(c)) {
            if (!open) {
                if (any)
                    out = Copy(out, joiner);
                *out++ = quote;
                open = any = true;
            }
            *out++ = c;
            // Quote characters reach this loop only when the fast path refused the text; each is
            // doubled, so the text say "hi" becomes the literal "say ""hi""".
            if (c == quote)
                *out++ = c;
            continue;
        }
        if (open) {
            *out++ = quote;
            open = false;
        }
        if (any)
            out = Copy(out, joiner);
        any = true;
        out = Copy(out, isPascal ? "#" : "Chr(");
        out = std::to_chars(out, out + MaxCharCodeDigits, static_cast<unsigned char>(c)).ptr;
        if (!isPascal)
            *out++ = ')';
    }
    if (open)
        *out++ = quote;
    return out;
}

// A text of at most MaxLength characters, written at a cursor by Write.
template <typename Write> std::string Formatted(std::size_t maxLength, Write write) {
    std::string text(maxLength, '\0');
    // The string starts at the maximum length and is cut to the end the writer answers.
    text.resize(static_cast<std::size_t>(write(text.data()) - text.data()));
    return text;
}

} // namespace

std::string FormatReal(double value) {
    return Formatted(RealLength, [value](char* out) { return WriteReal(out, value); });
}

char* WriteReal(char* out, double value) {
    // Negative zero also compares equal to 0, so it is written with a blank, not a minus.
    if (value == 0)
        return Copy(out, " 0.00000000000000E+0000");
    std::array<char, 64> digits{};
    // The magnitude is formatted and the sign written separately; 14 fraction digits give one
    // leading digit, the point and 14 more.
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), std::fabs(value),
                                      std::chars_format::scientific, RealFractionDigits);
    const std::string_view text(digits.data(), static_cast<std::size_t>(result.ptr - digits.data()));
    // to_chars writes "9.00000000000000e+01"; the runtime's format wants four exponent digits.
    const std::size_t e = text.find('e');
    // Example 90: to_chars gives "9.00000000000000e+01"; the exponent digits "01" are padded with
    // two zeros to "0001", and the output is " 9.00000000000000E+0001". A three-digit exponent
    // such as 300 gets one zero.
    const std::string_view exponent = text.substr(e + 2);
    *out++ = value < 0 ? '-' : ' ';
    out = Copy(out, text.substr(0, e));
    *out++ = 'E';
    *out++ = text[e + 1];
    const std::size_t padding = exponent.size() < RealExponentDigits ? RealExponentDigits - exponent.size() : 0;
    out = std::fill_n(out, padding, '0');
    return Copy(out, exponent);
}

char* WriteDoubleQuotedLiteral(char* out, std::string_view text, bool isPascal) {
    return WriteQuotedLiteral(out, text, '"', isPascal);
}

std::string DoubleQuotedLiteral(std::string_view text, bool isPascal) {
    return Formatted(MaxQuotedLiteralLength(text.size()),
                     [&](char* out) { return WriteDoubleQuotedLiteral(out, text, isPascal); });
}

std::string SingleQuotedLiteral(std::string_view text) {
    // Always uses the ClientPascal joiner and the #code form, with the apostrophe doubled.
    return Formatted(MaxQuotedLiteralLength(text.size()),
                     [&](char* out) { return WriteQuotedLiteral(out, text, '\'', true); });
}

std::string ScriptIdentifier(std::string_view name) {
    std::string identifier(name);
    for (char& c : identifier) {
        if (!IsIdentifierChar(c))
            c = '_';
    }
    // The comparison ignores ASCII case, so "X" and "xOr" get the trailing "_" too.
    if (platform::EqualIgnoringAsciiCase(identifier, "x") || platform::EqualIgnoringAsciiCase(identifier, "xor"))
        identifier += '_';
    return identifier;
}

} // namespace snapscribe
