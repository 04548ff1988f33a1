// What a user would see cut off in the windows of a dialog: a window reaching past its parent's client area, or a
// text that its window leaves too little room for, measured with the window's own font.
#pragma once

#include "platform/win32/forms/Win32FormWindow.h"

#include <string>
#include <vector>

namespace dialogs_win32_testing {

// One line per misfit, naming the control: empty when everything fits.
std::vector<std::string> Misfits(const platform::forms::win32::FormWindow& window);

} // namespace dialogs_win32_testing
