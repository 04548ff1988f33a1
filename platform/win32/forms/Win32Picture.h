// Pictures of real windows, as the user sees them.
#pragma once

#include <windows.h>

#include <string>

namespace platform::forms::win32 {

// Saves the pixels Window shows, frame and child windows included, as a 24-bit BMP file at Path; false when the
// picture cannot be taken or written.
bool SaveWindowPicture(HWND window, const std::string& path);

} // namespace platform::forms::win32
