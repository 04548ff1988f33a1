// The hook through which a driver that shows a form as real windows hears of every change the program makes to
// the form while it shows, so that the windows keep in step with the model.
#pragma once

namespace platform::forms {

class Control;

// What changed on a control.
enum class ControlChange {
    Bounds,   // left, top, width or height
    Caption,  // the caption (a tab sheet's: the text of its tab)
    Font,     // the font it draws with, its own or its parent's
    Visible,  // its own visibility
    Enabled,  // its own enabled state
    Checked,  // the state of a check box or radio button
    Text,     // the text of an edit box
    Position, // the range or position of a track bar
    Page,     // the page a notebook or page control shows
    Focus,    // the control took the focus of its form
    Look,     // anything else that only changes how it is drawn (colours, picture, styles, default button)
    Added,    // the control was added to the form
};

class FormObserver {
public:
    virtual ~FormObserver() = default;
    // Control (on the observed form, or the form itself) has changed; the model already holds the new state.
    virtual void ControlChanged(Control& control, ControlChange change) = 0;
};

} // namespace platform::forms
