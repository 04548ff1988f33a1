#include "hostsim/plexa/JsonFile.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/Files.h"

namespace hostsim {

namespace {

// Arrays and objects nested deeper than this are refused before parsing: the deepest real file (a library item's
// point list) nests 9 levels, and no reader of the content then recurses without bound.
constexpr int MaxNesting = 64;

// Line and column (both from 1) of a byte offset.
std::pair<size_t, size_t> lineAndColumn(const std::string& text, size_t offset) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

// The offset of the quote that ends the string starting at Quote (the text's size when it has none).
size_t stringEnd(const std::string& text, size_t quote) {
    for (size_t i = quote + 1; i < text.size(); ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            return i;
    }
    return text.size();
}

// The offset of the first bracket that opens a container nested deeper than MaxNesting, skipping strings.
std::optional<size_t> tooDeepOffset(const std::string& text) {
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            i = stringEnd(text, i);
        else if ((c == '[' || c == '{') && ++depth > MaxNesting)
            return i;
        else if (c == ']' || c == '}')
            --depth;
    }
    return std::nullopt;
}

// The offset of the first number that overflows a double (the one the parser stopped at), skipping strings.
size_t overflowingNumberOffset(const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            i = stringEnd(text, i);
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            const size_t end = text.find_first_not_of("+-.0123456789eE", i);
            const std::string number = text.substr(i, end == std::string::npos ? std::string::npos : end - i);
            if (!std::isfinite(std::strtod(number.c_str(), nullptr)))
                return i;
            i = end == std::string::npos ? text.size() : end - 1;
        }
    }
    return 0;
}

// nlohmann's message without its "[json.exception...] " prefix and its own position, the token it quotes cut to an
// excerpt (an unterminated string would otherwise be quoted whole).
std::string parseReason(const std::string& what) {
    std::string reason = what;
    if (const auto bracket = reason.find("] "); bracket != std::string::npos)
        reason = reason.substr(bracket + 2);
    if (const auto colon = reason.find(": "); reason.rfind("parse error", 0) == 0 && colon != std::string::npos)
        reason = reason.substr(colon + 2);
    static const std::string lastRead = "; last read: '";
    if (const auto lastReadAt = reason.find(lastRead); lastReadAt != std::string::npos) {
        const size_t start = lastReadAt + lastRead.size();
        const size_t end = reason.rfind('\'');
        const std::string token = reason.substr(start, end > start ? end - start : std::string::npos);
        reason = reason.substr(0, start) + excerptOf(token) + "'";
    }
    return reason;
}

std::string placeInText(const std::filesystem::path& file, const std::string& text, size_t offset) {
    const auto [line, column] = lineAndColumn(text, offset);
    return file.string() + ": line " + std::to_string(line) + ", column " + std::to_string(column) + ": ";
}

void layout(const Json& value, int depth, int compactDepth, std::string& out) {
    const bool container = value.is_object() || value.is_array();
    if (!container || depth >= compactDepth || value.empty()) {
        out += value.dump();
        return;
    }
    const std::string indent(2 * (depth + 1), ' ');
    out += value.is_object() ? "{\n" : "[\n";
    bool first = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (!first)
            out += ",\n";
        first = false;
        out += indent;
        if (value.is_object())
            out += Json(it.key()).dump() + ": ";
        layout(it.value(), depth + 1, compactDepth, out);
    }
    out += "\n" + std::string(2 * depth, ' ') + (value.is_object() ? "}" : "]");
}

} // namespace

std::string describeFault(const std::filesystem::path& file, const FormatError& fault) {
    return file.string() + ": " + (fault.place.empty() ? "/" : fault.place) + ": " + fault.what();
}

Json readJsonFile(const std::filesystem::path& file) {
    std::string text;
    if (const platform::FileResult read = platform::ReadWholeFile(file.string(), text); !read)
        throw SheetError(file.string() + ": " + read.error);
    if (const auto deep = tooDeepOffset(text))
        throw SheetError(placeInText(file, text, *deep) + "arrays and objects are nested more than " +
                         std::to_string(MaxNesting) + " levels deep");
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        throw SheetError(placeInText(file, text, error.byte ? error.byte - 1 : 0) + parseReason(error.what()));
    } catch (const Json::out_of_range&) {
        // A number beyond the range of a double ("1e999"): nlohmann says neither where nor in a parse error.
        throw SheetError(placeInText(file, text, overflowingNumberOffset(text)) + "a number is out of range");
    }
}

std::string layoutJson(const Json& value, int compactDepth) {
    std::string out;
    layout(value, 0, compactDepth, out);
    out += "\n";
    return out;
}

void writeTextFile(const std::filesystem::path& file, const std::string& text) {
    if (const platform::FileResult written = platform::WriteFileReplacing(file.string(), text); !written)
        throw SheetError(file.string() + ": " + written.error);
}

} // namespace hostsim
