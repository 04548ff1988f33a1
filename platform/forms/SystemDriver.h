// The driver of the operating system the library runs on (Driver.h says when it is the default).
#pragma once

#include "platform/forms/ActionScript.h"
#include "platform/forms/Driver.h"

#include <memory>
#include <optional>

namespace platform::forms {

// Windows: the driver that shows every dialog as real windows, playing Script on those windows when given.
// Elsewhere, where there are no real windows: the scripted driver on Script, or the console driver without one.
std::unique_ptr<Driver> MakeSystemDriver(std::optional<ActionScript> script);

} // namespace platform::forms
