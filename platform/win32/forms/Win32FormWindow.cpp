/*
 * Mirrors a model form and its tree of controls as Win32 windows and keeps the two in step in both
 * directions. The constructor creates the dialog window and one child window per control, records
 * each pair in byWindow_ and byControl_, and then becomes the form's observer, so model changes
 * arrive in ControlChanged and are applied to the windows. Messages from the windows reach Handle
 * through window procedures that find this object by a window property. Answer turns clicks,
 * edits, scrolls, tab changes and focus into model calls and paints the controls this library
 * draws. An exception from a handler is kept in error_ for the modal loop to rethrow.
 */
#include "platform/win32/forms/Win32FormWindow.h"

#include "platform/forms/Containers.h"
#include "platform/forms/Controls.h"
#include "platform/win32/forms/Win32Module.h"
#include "platform/win32/forms/Win32Painting.h"
#include "platform/win32/forms/Win32VisualStyles.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

namespace platform::forms::win32 {

namespace {

// The property that leads from each of a form's windows to its FormWindow.
constexpr const char* OwnerProperty = "TessellonForms.FormWindow";

// Null for a window that has no owner property yet, or no longer has one.
FormWindow* OwnerOf(HWND window) {
    return static_cast<FormWindow*>(GetPropA(window, OwnerProperty));
}

// A window without an owner gets DefWindowProcA. The property is removed at WM_NCDESTROY, after
// the owner has handled it, since no later message needs it.
LRESULT Dispatch(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    FormWindow* owner = OwnerOf(window);
    const LRESULT result =
        owner ? owner->Handle(window, message, wParam, lParam) : DefWindowProcA(window, message, wParam, lParam);
    if (message == WM_NCDESTROY)
        RemovePropA(window, OwnerProperty);
    return result;
}

// The procedure of this library's own windows: the owner comes with the creation parameters.
LRESULT CALLBACK OwnWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // lpCreateParams holds the FormWindow passed to CreateWindowExA. Setting it here lets the rest
    // of the creation messages reach that object.
    if (message == WM_NCCREATE)
        SetPropA(window, OwnerProperty, reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    return Dispatch(window, message, wParam, lParam);
}

// The procedure put before a system control's own.
LRESULT CALLBACK SystemControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Installed by Register in place of a system control's procedure. CreateChild has already set
    // the property, so Dispatch finds the owner.
    return Dispatch(window, message, wParam, lParam);
}

struct Creation {
    const char* ClassName;
    DWORD Style;
};

DWORD ButtonStyle(const Button& button) {
    return button.Default() ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
}

DWORD LabelStyle(const Label& label) {
    return label.WordWrap() ? SS_LEFT : SS_LEFTNOWORDWRAP;
}

// Maps each control kind to a window class and style. Kinds not listed, tab sheets among them, use
// this library's own class with WS_CLIPCHILDREN.
Creation CreationOf(const Control& control) {
    switch (control.Kind()) {
    case ControlKind::Label:
        return {"STATIC", LabelStyle(static_cast<const Label&>(control))};
    case ControlKind::Edit:
        return {"EDIT", WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL};
    case ControlKind::Button:
        return {"BUTTON", WS_TABSTOP | ButtonStyle(static_cast<const Button&>(control))};
    case ControlKind::CheckBox:
        return {"BUTTON", WS_TABSTOP | BS_CHECKBOX};
    case ControlKind::RadioButton:
        return {"BUTTON", WS_TABSTOP | BS_RADIOBUTTON};
    case ControlKind::GroupBox:
        return {"BUTTON", BS_GROUPBOX};
    case ControlKind::TrackBar:
        return {TRACKBAR_CLASSA, WS_TABSTOP | TBS_HORZ | TBS_AUTOTICKS | TBS_BOTTOM};
    case ControlKind::PageControl:
        return {WC_TABCONTROLA, WS_CLIPCHILDREN};
    default:
        return {FormWindowClass(), WS_CLIPCHILDREN};
    }
}

// Shown within its parent: visible itself and on the page its container shows.
bool ShownInParent(const Control& control) {
    return control.Visible() && (!control.Parent() || control.Parent()->ShowsChild(control));
}

// Position among the parent's children, or -1 when not found; the control must have a parent.
int IndexInParent(const Control& control) {
    const auto& siblings = control.Parent()->Controls();
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == &control)
            return int(i);
    return -1;
}

std::string WindowText(HWND window) {
    // Makes room for the text and its terminator, then cuts the string to the count actually
    // copied.
    std::string text(std::size_t(GetWindowTextLengthA(window)) + 1, '\0');
    text.resize(std::size_t(GetWindowTextA(window, text.data(), int(text.size()))));
    return text;
}

void SetSheetCaption(HWND tabs, int index, const std::string& caption) {
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    // The cast only fits TCITEMA's non-const text field; the caption is read, not changed.
    item.pszText = const_cast<char*>(caption.c_str());
    SendMessageA(tabs, TCM_SETITEMA, WPARAM(index), LPARAM(&item));
}

} // namespace

const char* FormWindowClass() {
    // The function-local static registers the class once, on first use, even across threads. The
    // trackbar and tab control classes that CreationOf uses are loaded at the same time.
    static const char* const name = [] {
        constexpr const char* className = "TessellonFormsWindow";
        INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES | ICC_TAB_CLASSES};
        InitCommonControlsEx(&controls);
        WNDCLASSEXA windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.style = CS_HREDRAW | CS_VREDRAW;
        windowClass.lpfnWndProc = OwnWindowProc;
        windowClass.hInstance = ModuleInstance();
        windowClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)); // the arrow
        windowClass.lpszClassName = className;
        RegisterClassExA(&windowClass);
        return className;
    }();
    return name;
}

// All windows are created under VisualStylesActive. If a child cannot be made, the dialog is
// destroyed and the error passes on.
FormWindow::FormWindow(Form& form, HWND owner) : form_(form) {
    const VisualStylesActive styles;
    CreateDialogWindow(owner);
    try {
        for (const auto& child : form_.Controls())
            CreateTree(*child, dialog_);
    } catch (...) {
        // No destructor runs for an object whose constructor failed: its windows go here, before they can reach it.
        DestroyWindow(dialog_);
        throw;
    }
    // The observer is set only after every window exists, so no model change reaches a partly
    // built tree. The previous observer is kept so that the destructor can put it back.
    previousObserver_ = form_.SetObserver(this);
}

FormWindow::~FormWindow() {
    // The form stops reporting to this object before its windows are destroyed.
    form_.SetObserver(previousObserver_);
    DestroyWindow(dialog_);
}

void FormWindow::CreateDialogWindow(HWND owner) {
    const WindowParams params = form_.Params();
    // This object is the creation parameter, so OwnWindowProc links the dialog to it from
    // WM_NCCREATE on; WS_CLIPCHILDREN is always added to the model's style.
    dialog_ = CreateWindowExA(params.ExStyle, FormWindowClass(), form_.Caption().c_str(),
                              params.Style | WS_CLIPCHILDREN, form_.Left(), form_.Top(), form_.Width(), form_.Height(),
                              owner, nullptr, ModuleInstance(), this);
    if (!dialog_)
        throw std::runtime_error("cannot make the window of form \"" + form_.Name() + "\" (system error " +
                                 std::to_string(GetLastError()) + ")");
    // Register comes first because Place finds the dialog through byControl_. The resolution can
    // only be read once the window exists, and it must be known before the font and frame are
    // sized.
    Register(dialog_, form_);
    scale_ = DpiScale(WindowDpi(dialog_));
    SendMessageA(dialog_, WM_SETFONT, WPARAM(FontFor(form_)), FALSE);
    Place(form_);
}

void FormWindow::CreateTree(Control& control, HWND parent) {
    // Creates parents before children, depth first, so each child's parent window already exists.
    const HWND window = CreateChild(control, parent);
    for (const auto& child : control.Controls())
        CreateTree(*child, window);
}

HWND FormWindow::CreateChild(Control& control, HWND parent) {
    const Creation creation = CreationOf(control);
    DWORD style = WS_CHILD | WS_CLIPSIBLINGS | creation.Style;
    if (ShownInParent(control))
        style |= WS_VISIBLE;
    if (!control.Enabled())
        style |= WS_DISABLED;
    // An edit shows its text; every other control shows its caption.
    const std::string& text =
        control.Kind() == ControlKind::Edit ? static_cast<const Edit&>(control).Text() : control.Caption();
    const RECT bounds = BoundsOf(control);
    const HWND window =
        CreateWindowExA(0, creation.ClassName, text.c_str(), style, bounds.left, bounds.top, bounds.right - bounds.left,
                        bounds.bottom - bounds.top, parent, nullptr, ModuleInstance(), this);
    if (!window)
        throw std::runtime_error("cannot make the window of " + std::string(KindName(control.Kind())) + " \"" +
                                 control.Name() + "\" (system error " + std::to_string(GetLastError()) + ")");
    // Controls not drawn by this library get the owner property here and are subclassed in
    // Register, so their messages also pass through Dispatch.
    if (!DrawnByThisLibrary(control.Kind()))
        SetPropA(window, OwnerProperty, this);
    Register(window, control);
    SendMessageA(window, WM_SETFONT, WPARAM(FontFor(control)), FALSE);

    switch (control.Kind()) {
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
        // The model's checked state goes in wParam as 0 or 1.
        SendMessageA(window, BM_SETCHECK, static_cast<const CheckableControl&>(control).Checked(), 0);
        break;
    case ControlKind::TrackBar:
        // A new trackbar takes its range, position and tick frequency through the same paths that
        // later changes use.
        ControlChanged(control, ControlChange::Position);
        ApplyStyle(control);
        break;
    case ControlKind::TabSheet: {
        TCITEMA item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char*>(control.Caption().c_str());
        // The tab is inserted into the parent window's tabs at the sheet's index among its
        // siblings. ShowPages then shows only the sheet the container shows and selects the active
        // page's tab.
        SendMessageA(parent, TCM_INSERTITEMA, WPARAM(IndexInParent(control)), LPARAM(&item));
        ShowPages(*control.Parent());
        break;
    }
    default:
        break;
    }
    return window;
}

void FormWindow::Register(HWND window, Control& control) {
    // A system control keeps its original procedure in Base for Handle to call; this library's
    // windows fall back to DefWindowProcA.
    Entry entry{&control, DefWindowProcA};
    if (!DrawnByThisLibrary(control.Kind()))
        entry.Base = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SystemControlProc)));
    byWindow_[window] = entry;
    byControl_[&control] = window;
}

HWND FormWindow::WindowOf(const Control& control) const {
    const auto found = byControl_.find(&control);
    return found == byControl_.end() ? nullptr : found->second;
}

Control* FormWindow::ControlOf(HWND window) const {
    const auto found = byWindow_.find(window);
    return found == byWindow_.end() ? nullptr : found->second.Model;
}

void FormWindow::Show() {
    ShowWindow(dialog_, SW_SHOWNORMAL);
    SetForegroundWindow(dialog_);
    // Focus goes to the form's active control when it has a window.
    if (const Control* active = form_.ActiveControl())
        if (const HWND window = WindowOf(*active))
            SetFocus(window);
    UpdateWindow(dialog_);
    // A picture is marked due so that the idle loop takes one of the first page shown.
    pictureDue_ = true;
}

void FormWindow::RethrowError() const {
    if (error_)
        std::rethrow_exception(error_);
}

bool FormWindow::TakePictureDue() {
    // Reads and clears the flag in one step, so each showing or page change yields at most one
    // picture.
    return std::exchange(pictureDue_, false);
}

void FormWindow::Place(const Control& control) {
    const HWND window = WindowOf(control);
    // A control is simply moved to its scaled bounds; only the form itself gets the frame fitting
    // and centring below.
    if (&control != &form_) {
        const RECT bounds = BoundsOf(control);
        MoveWindow(window, bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, TRUE);
        return;
    }
    // The model's client size is what the controls were laid out in: the real frame goes round it. A dialog scaled
    // up or down keeps the centre the model gave it.
    RECT frame{0, 0, scale_(form_.ClientWidth()), scale_(form_.ClientHeight())};
    AdjustFrameForDpi(frame, DWORD(GetWindowLongPtrA(window, GWL_STYLE)), DWORD(GetWindowLongPtrA(window, GWL_EXSTYLE)),
                      scale_.Dpi());
    // The scaled size keeps the model's centre; for example, at 144 DPI a form 400 wide at left
    // 100 becomes 600 wide at left 100 + (400 - 600) / 2 = 0.
    const int left = form_.Left() + (form_.Width() - scale_(form_.Width())) / 2;
    const int top = form_.Top() + (form_.Height() - scale_(form_.Height())) / 2;
    SetWindowPos(window, nullptr, left, top, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // A system that draws the frame with the metrics of another resolution than it gives for this one (a window
    // moved to another monitor before its frame follows) leaves the client area another size: it is put right.
    RECT client;
    GetClientRect(window, &client);
    // A nonzero difference is taken off the frame; for example, a client area 2 pixels too wide
    // makes the window 2 pixels narrower.
    const int wrongWidth = client.right - scale_(form_.ClientWidth());
    const int wrongHeight = client.bottom - scale_(form_.ClientHeight());
    if (wrongWidth != 0 || wrongHeight != 0)
        SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left - wrongWidth,
                     frame.bottom - frame.top - wrongHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT FormWindow::BoundsOf(const Control& control) {
    // Edges, not sizes, are scaled, so right and bottom are the scaled far edges.
    RECT bounds = scale_(control.Left(), control.Top(), control.Width(), control.Height());
    if (control.Kind() != ControlKind::Label)
        return bounds;
    // A label that takes the size of its text takes it in the font it is drawn with, whose letters may round to a
    // pixel more than the model's measure gives them.
    const auto& label = static_cast<const Label&>(control);
    // Only grows the bounds, so a label never becomes smaller than its scaled model size; a
    // word-wrapping label keeps its model size.
    if (label.AutoSize() && !label.WordWrap()) {
        const SIZE text = TextExtent(FontFor(control), control.Caption());
        bounds.right = std::max(bounds.right, bounds.left + text.cx);
        bounds.bottom = std::max(bounds.bottom, bounds.top + text.cy);
    }
    return bounds;
}

HFONT FormWindow::FontFor(const Control& control) {
    // Fonts come from gdi_ at the current scale, so after a rescale each control gets a font of
    // the new size.
    return gdi_.FontOf(control.GetFont(), scale_);
}

// Every window gets a font for the new resolution and every control is placed again. The form is
// placed last, after its controls, and is then moved to the position the system suggested while
// keeping the size Place gave it.
void FormWindow::Rescale(int dpi, const RECT& frame) {
    scale_ = DpiScale(dpi);
    for (const auto& [control, window] : byControl_) {
        SendMessageA(window, WM_SETFONT, WPARAM(FontFor(*control)), FALSE);
        if (control != &form_)
            Place(*control);
    }
    Place(form_);
    SetWindowPos(dialog_, nullptr, frame.left, frame.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The frame and every child are redrawn, since all of them changed size.
    RedrawWindow(dialog_, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
}

void FormWindow::ApplyStyle(const Control& control) {
    const HWND window = WindowOf(control);
    switch (control.Kind()) {
    case ControlKind::Form: {
        const WindowParams params = form_.Params();
        SetWindowLongPtrA(
            window, GWL_STYLE,
            LONG_PTR(params.Style | WS_CLIPCHILDREN | (GetWindowLongPtrA(window, GWL_STYLE) & WS_VISIBLE)));
        SetWindowLongPtrA(window, GWL_EXSTYLE, LONG_PTR(params.ExStyle));
        // SWP_FRAMECHANGED makes the system apply the new frame styles. Place then fits the frame
        // around the model's client size again.
        SetWindowPos(window, nullptr, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        Place(control);
        break;
    }
    case ControlKind::Label: {
        // Only the static-type bits are replaced, so visibility, disabling and the other style
        // bits stay.
        const LONG_PTR style = GetWindowLongPtrA(window, GWL_STYLE) & ~LONG_PTR(SS_TYPEMASK);
        SetWindowLongPtrA(window, GWL_STYLE, style | LONG_PTR(LabelStyle(static_cast<const Label&>(control))));
        break;
    }
    case ControlKind::Button:
        SendMessageA(window, BM_SETSTYLE, ButtonStyle(static_cast<const Button&>(control)), TRUE);
        break;
    case ControlKind::TrackBar:
        SendMessageA(window, TBM_SETTICFREQ, WPARAM(static_cast<const TrackBar&>(control).Frequency()), 0);
        break;
    default:
        break;
    }
    // Every restyled window is repainted, including the kinds left unchanged here.
    InvalidateRect(window, nullptr, TRUE);
}

void FormWindow::ShowPages(const Control& container) {
    // Each page is shown or hidden as its container shows it; SW_SHOWNA shows without activating.
    for (const auto& page : container.Controls())
        if (const HWND window = WindowOf(*page))
            ShowWindow(window, ShownInParent(*page) ? SW_SHOWNA : SW_HIDE);
    if (container.Kind() == ControlKind::PageControl)
        if (const TabSheet* active = static_cast<const PageControl&>(container).ActivePage())
            SendMessageA(WindowOf(container), TCM_SETCURSEL, WPARAM(IndexInParent(*active)), 0);
    // Another page shown makes another picture due.
    pictureDue_ = true;
}

void FormWindow::ShowText(const Control& control) {
    const HWND window = WindowOf(control);
    const std::string& text =
        control.Kind() == ControlKind::Edit ? static_cast<const Edit&>(control).Text() : control.Caption();
    // A tab sheet's caption lives in its parent tab control's item, not in the sheet's own window
    // text.
    if (control.Kind() == ControlKind::TabSheet)
        SetSheetCaption(WindowOf(*control.Parent()), IndexInParent(control), text);
    else if (WindowText(window) != text)
        SetWindowTextA(window, text.c_str());
}

void FormWindow::ControlChanged(Control& control, ControlChange change) {
    // An added control is built under its parent's window, with its whole subtree, but only when
    // the parent already has a window.
    if (change == ControlChange::Added) {
        if (const HWND parent = WindowOf(*control.Parent())) {
            const VisualStylesActive styles;
            CreateTree(control, parent);
        }
        return;
    }
    const HWND window = WindowOf(control);
    // A change to a control that has no window is ignored.
    if (!window)
        return;
    switch (change) {
    case ControlChange::Bounds:
        Place(control);
        break;
    case ControlChange::Caption:
    case ControlChange::Text:
        ShowText(control);
        // An autosized label's bounds depend on its text and font, so it is placed again after
        // either changes.
        if (control.Kind() == ControlKind::Label)
            Place(control);
        break;
    case ControlChange::Font:
        SendMessageA(window, WM_SETFONT, WPARAM(FontFor(control)), TRUE);
        if (control.Kind() == ControlKind::Label)
            Place(control);
        break;
    case ControlChange::Visible:
        // The dialog window itself is not shown or hidden by a visibility change.
        if (&control != &form_)
            ShowWindow(window, ShownInParent(control) ? SW_SHOWNA : SW_HIDE);
        break;
    case ControlChange::Enabled:
        EnableWindow(window, control.Enabled());
        break;
    case ControlChange::Checked:
        SendMessageA(window, BM_SETCHECK, static_cast<const CheckableControl&>(control).Checked(), 0);
        break;
    case ControlChange::Position: {
        const auto& bar = static_cast<const TrackBar&>(control);
        SendMessageA(window, TBM_SETRANGEMIN, FALSE, bar.Min());
        SendMessageA(window, TBM_SETRANGEMAX, FALSE, bar.Max());
        SendMessageA(window, TBM_SETPOS, TRUE, bar.Position());
        break;
    }
    case ControlChange::Page:
        ShowPages(control);
        break;
    case ControlChange::Focus:
        // Focus is moved only while the dialog is visible and when the window does not already
        // have it, so focus reported back through WM_SETFOCUS does not repeat the move.
        if (IsWindowVisible(dialog_) && GetFocus() != window)
            SetFocus(window);
        break;
    case ControlChange::Look:
        ApplyStyle(control);
        break;
    case ControlChange::Added:
        break;
    }
}

LRESULT FormWindow::Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto entry = byWindow_.find(window);
    // A window not in byWindow_ falls back to DefWindowProcA.
    const WNDPROC base = entry == byWindow_.end() ? DefWindowProcA : entry->second.Base;
    try {
        LRESULT result = 0;
        if (entry != byWindow_.end() && Answer(window, message, wParam, lParam, result))
            return result;
    } catch (...) {
        if (!error_)
            error_ = std::current_exception();
        return 0;
    }
    // A message Answer declines goes on to the control's own procedure or the default.
    return CallWindowProcA(base, window, message, wParam, lParam);
}

bool FormWindow::Answer(HWND window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    // Handle calls Answer only for windows in byWindow_, so ControlOf finds a control here.
    Control& control = *ControlOf(window);
    switch (message) {
    case WM_COMMAND:
        // A zero lParam marks a menu or accelerator command, not a control's notification.
        if (lParam == 0)
            return false;
        // Control notifications arrive at the parent: the child is in lParam and the notification
        // code is in the high word.
        Command(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
        return true;
    case WM_HSCROLL:
        if (lParam == 0)
            return false;
        Scrolled(reinterpret_cast<HWND>(lParam));
        return true;
    case WM_NOTIFY:
        Notified(*reinterpret_cast<const NMHDR*>(lParam));
        // Tab changes are handed to the model, and the notification still goes on to the base
        // procedure.
        return false;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
        result = Colors(reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam));
        // A zero brush leaves the colours to the system.
        return result != 0;
    case WM_SETFOCUS:
        Focused(control);
        // The model follows the focus, and the message still goes on to the control.
        return false;
    case WM_NCPAINT:
        // Only an edit's frame is drawn here, in the model's frame colour, in place of the
        // system's frame.
        if (control.Kind() != ControlKind::Edit)
            return false;
        PaintFrame(window, control);
        return true;
    case WM_ERASEBKGND:
        if (!ErasedByThisLibrary(control.Kind()))
            return false;
        {
            RECT client;
            GetClientRect(window, &client);
            EraseControl(reinterpret_cast<HDC>(wParam), control, client, gdi_);
        }
        // Nonzero tells the system the background has been erased.
        result = 1;
        return true;
    case WM_PAINT:
        if (!DrawnByThisLibrary(control.Kind()))
            return false;
        Paint(window, control);
        return true;
    case WM_PRINTCLIENT: // a picture of the window is being taken
        if (!DrawnByThisLibrary(control.Kind()))
            return false;
        {
            RECT client;
            GetClientRect(window, &client);
            PaintControl(reinterpret_cast<HDC>(wParam), control, client, scale_);
        }
        return true;
    default:
        break;
    }
    // The remaining messages concern the dialog window only.
    if (window != dialog_)
        return false;
    switch (message) {
    case WM_CLOSE:
        // Closing is left to the model; the window is not destroyed here.
        form_.Close();
        return true;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE)
            return false;
        // When activated, the dialog gives the focus back to the model's active control if that
        // control has a window.
        if (const Control* active = form_.ActiveControl(); active && WindowOf(*active)) {
            SetFocus(WindowOf(*active));
            return true;
        }
        return false;   // the dialog itself takes the focus, so that keys reach it as keys, not as system keys
    case WM_DPICHANGED: // moved to a monitor of another resolution: LOWORD and HIWORD hold it, the same for both
        Rescale(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return true;
    case WM_HELP: {
        const auto& info = *reinterpret_cast<const HELPINFO*>(lParam);
        // Help from a menu carries no control. Help for a window names the control under it, or
        // the form when that window is not one of its controls.
        if (info.iContextType != HELPINFO_WINDOW) {
            form_.HelpRequest({HelpInfo::Menu, nullptr, {info.MousePos.x, info.MousePos.y}});
        } else {
            Control* target = ControlOf(static_cast<HWND>(info.hItemHandle));
            form_.HelpRequest({HelpInfo::Window, target ? target : &form_, {info.MousePos.x, info.MousePos.y}});
        }
        // TRUE tells the system that the help request was handled.
        result = TRUE;
        return true;
    }
    default:
        return false;
    }
}

void FormWindow::Command(HWND child, WORD code) {
    Control* control = ControlOf(child);
    // Commands from unknown or unusable controls are ignored.
    if (!control || !control->Usable())
        return;
    switch (control->Kind()) {
    case ControlKind::Button:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
        if (code == BN_CLICKED)
            control->Click();
        break;
    case ControlKind::Edit:
        if (code == EN_CHANGE)
            static_cast<Edit*>(control)->SetText(WindowText(child));
        break;
    default:
        break;
    }
}

void FormWindow::Scrolled(HWND child) {
    Control* control = ControlOf(child);
    // After each scroll the trackbar's position is read from the window and given to the model.
    if (control && control->Kind() == ControlKind::TrackBar && control->Usable())
        static_cast<TrackBar*>(control)->SetPosition(int(SendMessageA(child, TBM_GETPOS, 0, 0)));
}

void FormWindow::Notified(const NMHDR& header) {
    Control* control = ControlOf(header.hwndFrom);
    if (!control || control->Kind() != ControlKind::PageControl || header.code != UINT(TCN_SELCHANGE))
        return;
    auto& pages = static_cast<PageControl&>(*control);
    const int index = int(SendMessageA(header.hwndFrom, TCM_GETCURSEL, 0, 0));
    // A selection outside the model's sheets, including -1 for none, is ignored.
    if (index >= 0 && index < pages.SheetCount())
        pages.SetActivePage(pages.Sheet(index));
}

LRESULT FormWindow::Colors(HWND child, HDC dc) {
    const Control* control = ControlOf(child);
    if (!control)
        return 0;
    // Text and background colours come from the model. Controls other than edits draw their text
    // transparently over the returned brush.
    SetTextColor(dc, ToColorRef(control->GetFont().Color.Resolve()));
    SetBkColor(dc, ToColorRef(control->Background().Resolve()));
    if (control->Kind() != ControlKind::Edit)
        SetBkMode(dc, TRANSPARENT);
    // The brush comes from gdi_; the system does not destroy a brush returned for these messages.
    return reinterpret_cast<LRESULT>(gdi_.BrushOf(control->Background()));
}

void FormWindow::Focused(Control& control) {
    // Only a focusable, usable control that is not the form itself and not already active is made
    // active, so a focus change made by the model does not repeat.
    if (&control != &form_ && control.Focusable() && control.Usable() && form_.ActiveControl() != &control)
        form_.FocusControl(control);
}

void FormWindow::Paint(HWND window, const Control& control) {
    PAINTSTRUCT paint;
    // Painting covers the whole client rectangle, and BeginPaint and EndPaint validate the update
    // area.
    const HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    PaintControl(dc, control, client, scale_);
    EndPaint(window, &paint);
}

void FormWindow::PaintFrame(HWND window, const Control& control) {
    // The window DC covers the frame too; the window rectangle moved to the origin gives the frame
    // in that DC's coordinates.
    const HDC dc = GetWindowDC(window);
    RECT frame;
    GetWindowRect(window, &frame);
    OffsetRect(&frame, -frame.left, -frame.top);
    FrameRect(dc, &frame, gdi_.BrushOf(static_cast<const Edit&>(control).FrameColor()));
    ReleaseDC(window, dc);
}

} // namespace platform::forms::win32
