// How the windows of the kinds that have no system control draw themselves: panels, bevels, pictures and the
// plain containers (notebooks and their pages, tab sheets), in the same way the SVG snapshot draws them.
#pragma once

#include "platform/forms/Control.h"
#include "platform/win32/forms/Win32Gdi.h"

#include <windows.h>

namespace platform::forms::win32 {

// True for the kinds a window of this library's own class stands for.
bool DrawnByThisLibrary(ControlKind kind);

// True for the kinds whose window's background is filled here: those drawn by this library, and group boxes, which
// draw only their frame and title while their parent leaves their area to them.
bool ErasedByThisLibrary(ControlKind kind);

// Fills the background of Control's window (a bevel has none: what lies under it shows through).
void EraseControl(HDC dc, const Control& control, const RECT& client, GdiCache& gdi);

// Draws Control's window on its background, its picture (if any) scaled with the window.
void PaintControl(HDC dc, const Control& control, const RECT& client, const DpiScale& scale);

} // namespace platform::forms::win32
