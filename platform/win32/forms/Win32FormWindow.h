// The real windows of a form that shows: a top-level dialog and one child window per control, with the control's
// bounds, caption, font and state, scaled from the model's 96 DPI to the resolution the dialog shows at, and
// scaled again when the dialog moves to a monitor of another resolution. They are kept in step both ways: what the user
// does in a window reaches the model and its events at once, and every change of the model (FormObserver.h) appears in
// the windows at once.
#pragma once

#include "platform/forms/Form.h"
#include "platform/win32/forms/Win32Gdi.h"

#include <windows.h>

#include <exception>
#include <unordered_map>

namespace platform::forms::win32 {

class FormWindow : public FormObserver {
public:
    // Makes the windows of Form, hidden, owned by Owner (nullptr for none), and starts observing the form.
    FormWindow(Form& form, HWND owner);
    ~FormWindow() override;
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    Form& GetForm() const { return form_; }
    HWND Dialog() const { return dialog_; }
    // The window of a control of the form (the dialog for the form), nullptr when it has none.
    HWND WindowOf(const Control& control) const;
    // The control a window of the form stands for, nullptr for another window.
    Control* ControlOf(HWND window) const;

    // Shows the dialog, activates it and gives the focus to the window of the model's focused control.
    void Show();
    // True once the form has a modal result or one of its event handlers failed.
    bool Finished() const { return form_.GetModalResult() != mrNone || error_; }
    // Throws the error of a failed event handler again, if there was one.
    void RethrowError() const;
    // True, once, when the dialog has just appeared or shows another page since the last call.
    bool TakePictureDue();

    void ControlChanged(Control& control, ControlChange change) override;

    // Answers a message of one of the form's windows, before the window's own procedure. Event handlers of the
    // model run here: an error they throw is kept (RethrowError) and never crosses the system's code.
    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

private:
    struct Entry {
        Control* Model = nullptr;
        WNDPROC Base = nullptr; // the window's own procedure, which answers what the model leaves
    };

    void CreateDialogWindow(HWND owner);
    void CreateTree(Control& control, HWND parent);
    HWND CreateChild(Control& control, HWND parent);
    void Register(HWND window, Control& control);
    void Place(const Control& control);
    // Control's bounds in its parent at the dialog's resolution.
    RECT BoundsOf(const Control& control);
    HFONT FontFor(const Control& control);
    // Lays the windows out again for Dpi, the dialog's frame at Frame's top left corner.
    void Rescale(int dpi, const RECT& frame);
    void ApplyStyle(const Control& control);
    void ShowPages(const Control& container);
    void ShowText(const Control& control);

    // True, with Result, for a message that the model answers; false leaves it to the window's own procedure.
    bool Answer(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    void Command(HWND child, WORD code);
    void Scrolled(HWND child);
    void Notified(const NMHDR& header);
    LRESULT Colors(HWND child, HDC dc);
    void Focused(Control& control);
    void Paint(HWND window, const Control& control);
    void PaintFrame(HWND window, const Control& control);

    Form& form_;
    HWND dialog_ = nullptr;
    DpiScale scale_;
    GdiCache gdi_;
    std::unordered_map<HWND, Entry> byWindow_;
    std::unordered_map<const Control*, HWND> byControl_;
    FormObserver* previousObserver_ = nullptr;
    std::exception_ptr error_;
    bool pictureDue_ = false;
};

// The window class of the dialogs and the controls this library draws itself, registered once per module.
const char* FormWindowClass();

} // namespace platform::forms::win32
