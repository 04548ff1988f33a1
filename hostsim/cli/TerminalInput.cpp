/*
 * Reads comma-separated sheet coordinates typed as text, either from a given string or by asking
 * on the terminal. ReadCoordinates checks each item and the item count; the Ask functions prompt
 * again after each bad line and stop with no value on an empty line or end of input. The point and
 * region forms unpack two or four numbers.
 */
#include "hostsim/cli/TerminalInput.h"

#include "hostsim/cli/SheetCoordinate.h"

#include <iostream>
#include <sstream>

namespace hostsim {

// Example: "3, 4" with count 2 gives {3,4}; "1,,2" fails on the empty item, and three numbers
// where two are expected fail on the count.
std::vector<int32_t> ReadCoordinates(const std::string& text, size_t count, const std::string& context) {
    const std::string expected = context + " takes " + std::to_string(count) + " numbers separated by commas";
    std::vector<int32_t> numbers;
    std::istringstream in(text);
    std::string item;
    while (std::getline(in, item, ','))
        numbers.push_back(readSheetCoordinate(item, context, expected));
    if (numbers.size() != count)
        throw InputError(expected);
    return numbers;
}

std::optional<std::vector<int32_t>> AskCoordinatesOnTerminal(const std::string& question, size_t count,
                                                             const std::string& context) {
    // A bad line prints its error and asks again, so only a valid line, a blank one or end of
    // input leaves the loop.
    for (;;) {
        std::cout << question << " (an empty line cancels): " << std::flush;
        std::string line;
        if (!std::getline(std::cin, line) || line.find_first_not_of(" \t\r") == std::string::npos)
            return std::nullopt;
        try {
            return ReadCoordinates(line, count, context);
        } catch (const InputError& error) {
            std::cout << error.what() << "\n";
        }
    }
}

std::optional<SheetPoint> AskPointOnTerminal(const std::string& question, const std::string& context) {
    const auto numbers = AskCoordinatesOnTerminal(question, 2, context);
    // The two numbers are x then y.
    return numbers ? std::optional<SheetPoint>({(*numbers)[0], (*numbers)[1]}) : std::nullopt;
}

std::optional<SheetRegion> AskRegionOnTerminal(const std::string& question, const std::string& context) {
    const auto n = AskCoordinatesOnTerminal(question, 4, context);
    // Order is x1,y1 of the first corner, then x2,y2 of the second.
    return n ? std::optional<SheetRegion>({{(*n)[0], (*n)[1]}, {(*n)[2], (*n)[3]}}) : std::nullopt;
}

} // namespace hostsim
