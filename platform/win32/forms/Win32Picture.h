// Pictures of real windows, as the user sees them.
#pragma once

#include "platform/Files.h"

#include <windows.h>

#include <string>

namespace platform::forms::win32 {

// Saves Window as the system composes it on the screen, frame, caption and child windows included, as a 24-bit BMP
// file at Path, through the platform's checked writer (a failed write leaves an earlier file as it was). The error
// says why when the picture cannot be taken or written.
FileResult SaveWindowPicture(HWND window, const std::string& path);

} // namespace platform::forms::win32
