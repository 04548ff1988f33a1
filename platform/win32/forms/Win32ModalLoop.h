// The modal message loop of a form's windows, with the keyboard a dialog's user expects.
#pragma once

#include "platform/win32/forms/Win32FormWindow.h"

#include <functional>

namespace platform::forms::win32 {

// Runs the messages of the thread until Window is finished. Keys meant for the form's windows go to the model:
// Enter, Escape, F1, Tab and Shift+Tab (an edit box reached gets its text selected) and, on a radio button, the
// arrow keys as Form::PressKey, Alt with a letter as Form::PressAccelerator. Whenever no
// message waits, Idle runs; it answers true when it did something (the loop then looks for messages again) and
// false to wait for the next message. WM_QUIT ends the loop as the close box does and stays in the queue.
void RunModalLoop(FormWindow& window, const std::function<bool()>& idle);

} // namespace platform::forms::win32
