// The command line's reader of sheet coordinates. Any item is either read or refused with an InputError; it is
// read exactly when it is a decimal number of the 32-bit sheet range with blanks around it, and then as that number.
#include "hostsim/cli/SheetCoordinate.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cerrno>
#include <cstdlib>
#include <optional>

namespace {

// What the item means, read independently: strtoll over the item without its blanks (space and tab).
std::optional<int32_t> Meaning(const std::string& item) {
    const std::size_t first = item.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::nullopt;
    const std::string number = item.substr(first, item.find_last_not_of(" \t") - first + 1);
    if (number.find('\0') != std::string::npos || !(number[0] == '-' || (number[0] >= '0' && number[0] <= '9')))
        return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(number.c_str(), &end, 10);
    if (end != number.c_str() + number.size() || errno == ERANGE || value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<int32_t>(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string item = fuzzsupport::InputText(data, size);
    std::optional<int32_t> read;
    try {
        read = hostsim::readSheetCoordinate(item, "--connect", "expected X1,Y1:X2,Y2");
    } catch (const hostsim::InputError&) {
    }
    fuzzsupport::Require(read == Meaning(item), "an item is read exactly when it is a sheet coordinate");
    return 0;
}
