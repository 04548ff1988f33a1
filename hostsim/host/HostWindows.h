// What the host program takes from the system it runs on: its main window (which owns the plug-ins' dialogs, found by
// its class name), the window of each sheet it shows (which takes the editor's messages), and the help the plug-ins
// asked for. posix/: the stand-in system shared with the plug-ins; win32/: real windows.
#pragma once

#include "platform/Window.h"

#include <string>
#include <vector>

namespace hostsim {

// The host's main window, of class ClassName, the active window, as large as a 1920 x 1080 screen's work area.
platform::WindowHandle CreateMainWindow(const char* className);

// The window a sheet is shown in, inside the main window.
platform::WindowHandle CreateSheetWindow(platform::WindowHandle mainWindow);

void DestroyHostWindow(platform::WindowHandle window);

// The help requests the plug-ins made since the last call, one text each ("FILE, command C, topic T"); none where
// the system's own help took them.
std::vector<std::string> TakeHelpRequests();

} // namespace hostsim
