/*
 * Turns JSON values into the server's field types and back. A value of the wrong type or range
 * throws FormatError with the value's place and a short excerpt of what was found. The integer
 * readers share one range check. Points and point lists read each coordinate at its own child
 * place, so an error names a place such as "/items/2/1". Excerpts come from a bounded walk of the
 * value and are then cut at a UTF-8 character boundary.
 */
#include "hostsim/plexa/FieldCodec.h"

namespace hostsim {

namespace {

// A byte that continues a UTF-8 sequence has its top two bits 10.
constexpr unsigned char Utf8TopBits = 0xC0;
constexpr unsigned char Utf8ContinuationBits = 0x80;

// The replace error handler puts a replacement character where a string holds invalid UTF-8
// instead of throwing, so a message quoting a bad value can always be built.
std::string dumped(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Appends Value as JSON until Out is longer than an excerpt; every level adds a bracket, so the descent stops there.
void appendExcerpt(const Json& value, std::string& out) {
    // Once the output is past the excerpt length, the rest would be cut by excerptOf anyway, so
    // the walk stops. Each open level still appends its closing bracket, and the final cut removes
    // it.
    if (out.size() > ExcerptLength)
        return;
    if (value.is_array() || value.is_object()) {
        out += value.is_array() ? '[' : '{';
        for (auto it = value.begin(); it != value.end() && out.size() <= ExcerptLength; ++it) {
            if (it != value.begin())
                out += ',';
            if (value.is_object())
                out += dumped(it.key()) + ':';
            appendExcerpt(it.value(), out);
        }
        out += value.is_array() ? ']' : '}';
    } else if (value.is_string()) {
        // The string is cut to ExcerptLength + 1 bytes before quoting, so a huge string is never
        // dumped whole, and the extra byte keeps the result over the limit so that "..." follows.
        // A cut that splits a UTF-8 sequence is absorbed by the replace handler in dumped.
        out += dumped(value.get_ref<const std::string&>().substr(0, ExcerptLength + 1));
    } else {
        out += dumped(value);
    }
}

// nlohmann stores non-negative integers as unsigned and negative ones as signed, so an unsigned
// value is checked only against high. Non-integral numbers such as 3.5 are refused. For example,
// readByte given 300 fails with "expected an integer from 0 to 255, found 300".
int64_t readInteger(const Json& value, const std::string& place, int64_t low, int64_t high, const char* what) {
    const bool integral = value.is_number_integer();
    const bool inRange =
        integral && (value.is_number_unsigned() ? value.get<uint64_t>() <= static_cast<uint64_t>(high)
                                                : value.get<int64_t>() >= low && value.get<int64_t>() <= high);
    if (!inRange)
        throw FormatError(place, std::string("expected ") + what + ", found " + excerptOf(value));
    return value.get<int64_t>();
}

} // namespace

std::string excerptOf(std::string text) {
    if (text.size() <= ExcerptLength)
        return text;
    size_t cut = ExcerptLength;
    // Steps back while the first dropped byte continues a sequence, so the cut never splits a
    // character. With a two-byte character whose second byte is byte 40, cut becomes 39.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & Utf8TopBits) == Utf8ContinuationBits)
        --cut;
    text.resize(cut);
    return text + "...";
}

std::string excerptOf(const Json& value) {
    std::string out;
    appendExcerpt(value, out);
    return excerptOf(std::move(out));
}

int32_t readInt32(const Json& value, const std::string& place) {
    return static_cast<int32_t>(readInteger(value, place, std::numeric_limits<int32_t>::min(),
                                            std::numeric_limits<int32_t>::max(), "a 32-bit integer"));
}

uint8_t readByte(const Json& value, const std::string& place) {
    return static_cast<uint8_t>(readInteger(value, place, 0, 255, "an integer from 0 to 255"));
}

// Takes true/false as 1/0 but also any byte, because writeFlag writes values other than 0 and 1 as
// numbers. Reading back a written 2 therefore gives 2.
uint8_t readFlag(const Json& value, const std::string& place) {
    if (value.is_boolean())
        return value.get<bool>() ? 1 : 0;
    return static_cast<uint8_t>(readInteger(value, place, 0, 255, "true, false or an integer from 0 to 255"));
}

std::string readText(const Json& value, const std::string& place) {
    if (!value.is_string())
        throw FormatError(place, "expected a text, found " + excerptOf(value));
    return value.get<std::string>();
}

Real48 readReal(const Json& value, const std::string& place) {
    // Integers are read as doubles too. fromDouble gives nothing for a value the six-byte format
    // cannot hold, and that case falls through to the error.
    if (value.is_number()) {
        if (const auto real = Real48::fromDouble(value.get<double>()))
            return *real;
    }
    throw FormatError(place, "expected a number the six-byte real format can hold, found " + excerptOf(value));
}

Point readPoint(const Json& value, const std::string& place) {
    if (!value.is_array() || value.size() != 2)
        throw FormatError(place, "expected a point [x, y], found " + excerptOf(value));
    return {readInt32(value[0], childPlace(place, 0)), readInt32(value[1], childPlace(place, 1))};
}

std::vector<Point> readPoints(const Json& value, const std::string& place) {
    std::vector<Point> points;
    const Json& array = requireArray(value, place);
    points.reserve(array.size());
    for (size_t i = 0; i < array.size(); ++i)
        points.push_back(readPoint(array[i], childPlace(place, i)));
    return points;
}

const Json& requireObject(const Json& value, const std::string& place) {
    if (!value.is_object())
        throw FormatError(place, "expected an object {...}, found " + std::string(value.type_name()));
    return value;
}

const Json& requireArray(const Json& value, const std::string& place) {
    if (!value.is_array())
        throw FormatError(place, "expected an array [...], found " + std::string(value.type_name()));
    return value;
}

Json writePoint(Point point) {
    return Json::array({point.x, point.y});
}

Json writeFlag(uint8_t value) {
    // 0 becomes false, 1 becomes true, and 2 stays 2. This matches what readFlag accepts.
    if (value <= 1)
        return value == 1;
    return value;
}

Json writeReal(const Real48& value) {
    return value.toDouble();
}

} // namespace hostsim
