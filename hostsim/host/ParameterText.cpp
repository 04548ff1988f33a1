/*
 * Splits "Name=Value|..." text into trimmed name and value pairs, finds values by name without
 * regard to ASCII case, and converts them to numbers or flags. A value that is present but does
 * not convert goes through Refuse, which throws ParameterError. ResultText works the other way: it
 * gathers "Name=Value" strings and writes as many whole ones as fit into a caller's buffer.
 */
#include "hostsim/host/ParameterText.h"

#include "hostkit/HostText.h"
#include "platform/AsciiText.h"

#include <charconv>
#include <cmath>
#include <type_traits>

namespace hostsim {

namespace {

[[noreturn]] void Refuse(std::string_view name, std::string_view value, std::string_view expected) {
    throw ParameterError(std::string(name) + "=" + std::string(value) + ": expected " + std::string(expected));
}

// from_chars rejects a leading '+', so it is stripped here first. Success needs no error, all of
// the text consumed and some text left. "12x" and "" fail, "+" fails once stripped, and "256" for
// uint8_t fails with result_out_of_range.
template <typename Number> bool ParseWhole(std::string_view text, Number& value) {
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && !text.empty();
}

} // namespace

ParameterText::ParameterText(std::string_view text) {
    while (!text.empty()) {
        size_t bar = text.find('|');
        std::string_view entry = text.substr(0, bar);
        // Without a further bar this entry takes the rest of the text, and the emptied view ends
        // the loop.
        text = bar == std::string_view::npos ? std::string_view() : text.substr(bar + 1);
        size_t equals = entry.find('=');
        // Entries without '=' are skipped, and so are entries whose name trims to nothing:
        // "a=1|=2|b" keeps only a=1.
        if (equals == std::string_view::npos)
            continue;
        // Only the first '=' splits, so "x=a=b" gives name x and value "a=b".
        std::string_view name = platform::TrimBlanks(entry.substr(0, equals));
        if (!name.empty())
            entries_.emplace_back(name, platform::TrimBlanks(entry.substr(equals + 1)));
    }
}

std::string ParameterText::text() const {
    std::string joined;
    for (const auto& [name, value] : entries_) {
        if (!joined.empty())
            joined += " | ";
        joined += name + "=" + value;
    }
    return joined;
}

std::optional<std::string> ParameterText::find(std::string_view name) const {
    // The name is trimmed so " Width " matches. The loop stops at the first match, so a later
    // entry with the same name is never answered.
    name = platform::TrimBlanks(name);
    for (const auto& [entryName, value] : entries_)
        if (platform::EqualIgnoringAsciiCase(entryName, name))
            return value;
    return std::nullopt;
}

template <typename Number>
std::optional<Number> ParameterText::number(std::string_view name, std::string_view expected) const {
    auto text = find(name);
    if (!text)
        return std::nullopt;
    Number value{};
    // The value is trimmed here as well, because entries from the vector constructor are kept
    // exactly as given.
    bool usable = ParseWhole(platform::TrimBlanks(*text), value);
    // For double, from_chars also accepts "inf" and "nan". isfinite turns those into a refusal.
    if constexpr (std::is_floating_point_v<Number>)
        usable = usable && std::isfinite(value);
    if (!usable)
        Refuse(name, *text, expected);
    return value;
}

std::optional<int32_t> ParameterText::int32(std::string_view name) const {
    return number<int32_t>(name, "a whole number");
}

std::optional<uint8_t> ParameterText::byte(std::string_view name) const {
    return number<uint8_t>(name, "a whole number from 0 to 255");
}

std::optional<bool> ParameterText::flag(std::string_view name) const {
    auto text = find(name);
    if (!text)
        return std::nullopt;
    if (platform::EqualIgnoringAsciiCase(*text, "True"))
        return true;
    if (platform::EqualIgnoringAsciiCase(*text, "False"))
        return false;
    // Refuse never returns, so no return statement follows it.
    Refuse(name, *text, "True or False");
}

std::optional<double> ParameterText::real(std::string_view name) const {
    return number<double>(name, "a number");
}

std::string ReadParameterBuffer(const char* buffer, int32_t size) {
    // A size of 0 or below reads up to the terminating zero with no bound.
    return size > 0 ? hostkit::TextFromHostBuffer(buffer, static_cast<size_t>(size)) : hostkit::TextFromHost(buffer);
}

ResultText& ResultText::add(std::string_view name, std::string_view value) {
    entries_.push_back(std::string(name) + "=" + std::string(value));
    return *this;
}

ResultText& ResultText::add(std::string_view name, int32_t value) {
    return add(name, std::to_string(value));
}

void ResultText::write(char* buffer, int32_t size) const {
    if (buffer == nullptr || size < 1)
        return;
    // One byte is kept for the terminator: a size of 10 leaves 9 characters for the text.
    const size_t capacity = static_cast<size_t>(size) - 1;
    std::string text;
    for (const std::string& entry : entries_) {
        // The three characters of " | " count only after the first entry. With capacity 9 and
        // entries "a=1" and "bb=22", the first needs 3 and the second 3+3+5=11, so only "a=1" is
        // written.
        size_t length = text.size() + (text.empty() ? 0 : 3) + entry.size();
        if (length > capacity)
            break;
        if (!text.empty())
            text += " | ";
        text += entry;
    }
    hostkit::CopyToHostBuffer(buffer, static_cast<size_t>(size), text);
}

} // namespace hostsim
