/*
 * Always makes the Win32 driver, handing it the optional script and the picture folder named by an
 * environment variable, which is empty when unset.
 */
#include "platform/forms/SystemDriver.h"

#include "platform/Environment.h"
#include "platform/win32/forms/Win32Driver.h"

namespace platform::forms {

std::unique_ptr<Driver> MakeSystemDriver(std::optional<ActionScript> script) {
    return std::make_unique<win32::Win32Driver>(std::move(script),
                                                platform::ReadEnvironmentVariable(DialogPicturesVariable).value_or(""));
}

} // namespace platform::forms
