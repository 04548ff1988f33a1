/*
 * Chooses the form driver: a given action script is played by a ScriptedDriver, otherwise forms
 * run on the console through standard input and output.
 */
#include "platform/forms/SystemDriver.h"

#include "platform/forms/ConsoleDriver.h"
#include "platform/forms/ScriptedDriver.h"

#include <iostream>

namespace platform::forms {

// The script is moved into the driver, so the optional left behind holds a moved-from value.
std::unique_ptr<Driver> MakeSystemDriver(std::optional<ActionScript> script) {
    if (script)
        return std::make_unique<ScriptedDriver>(std::move(*script));
    return std::make_unique<ConsoleDriver>(std::cin, std::cout);
}

} // namespace platform::forms
