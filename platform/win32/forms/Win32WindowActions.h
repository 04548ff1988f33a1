// The actions of a dialog script played on the real windows of a form: each one is checked against the model and
// then done by window messages to the windows, as the user's mouse and keyboard would, never on the model itself.
#pragma once

#include "platform/forms/Actions.h"
#include "platform/win32/forms/Win32FormWindow.h"

namespace platform::forms::win32 {

// Plays Action on Window's windows. ActionError as ResolveForForm, or when the window of the control named does
// not take input.
void PlayOnWindows(FormWindow& window, const Action& action);

} // namespace platform::forms::win32
