/*
 * Lays out the router options dialog in code and keeps working copies of the time-out, clearance
 * and avoidance level between the controls and the options object. The constructor creates every
 * control in its member-initializer list, places them, wires their events and ends by calling
 * Load. OnFormShow fills the controls from the working copies; each edit box commits its text when
 * it loses focus, and the track bar commits on every change. Only OnOKClick copies the working
 * values into the options object, and ShowRouteOptionsDialog saves them once the dialog has closed
 * with OK.
 */
#include "router/OptionsForm.h"

#include "hostkit/EDAClientMessageBox.h"
#include "platform/Screen.h"

#include <charconv>
#include <optional>
#include <string>

namespace wirewright {

namespace forms = platform::forms;

namespace {

// The host's main window, which owns the dialog when it exists.
constexpr const char* HostMainWindowClass = "Tessellon Q7 Main Window";
// The time-out is kept in milliseconds but edited in whole seconds: 30000 shows as 30, and the
// division drops any remainder, so 30500 also shows as 30.
constexpr int32_t MillisecondsPerSecond = 1000;
constexpr int32_t LowestBoxValue = 1;
constexpr int32_t HighestBoxValue = 99;

forms::Label& AddLabel(forms::Control& Parent, const char* Name, const char* Caption, int Left, int Top, int Width,
                       int Height) {
    auto& Label = Place(Parent.Add<forms::Label>(Name), Left, Top, Width, Height);
    Label.SetCaption(Caption);
    return Label;
}

// A decimal whole number with an optional sign and nothing else; nullopt otherwise.
std::optional<int32_t> WholeNumber(const std::string& Text) {
    int32_t Value = 0;
    const char* First = Text.data();
    const char* Last = First + Text.size();
    // from_chars takes a leading minus but not a plus, so one plus sign is stepped over here.
    if (First != Last && *First == '+')
        ++First;
    const auto [End, Error] = std::from_chars(First, Last, Value);
    // Empty text, a lone plus, leading blanks, trailing characters as in "12a" and a value outside
    // int32_t all give nullopt.
    if (Error != std::errc() || End != Last || First == Last)
        return std::nullopt;
    return Value;
}

bool InBoxRange(int32_t Value) {
    return Value >= LowestBoxValue && Value <= HighestBoxValue;
}

} // namespace

// Members are initialised in declaration order, which puts each parent before its children, so
// PageControl1, TabSheet1 and GroupBox1 exist when the controls inside them are added; the working
// copies start from the options object.
TOptionsForm::TOptionsForm(TRouteOptions& OptionsRef)
    : TServerDialog("OptionsForm", "TOptionsForm"), PageControl1(Add<forms::PageControl>("PageControl1")),
      TabSheet1(PageControl1.AddSheet("TabSheet1", "Options")), GroupBox1(TabSheet1.Add<forms::GroupBox>("GroupBox1")),
      AvoidanceLabel(AddLabel(GroupBox1, "AvoidanceLabel", "Avoid cutting wires", 30, 96, 89, 13)),
      AvoidWireFrequencyTrackBar(GroupBox1.Add<forms::TrackBar>("AvoidWireFrequencyTrackBar")),
      Label1(AddLabel(GroupBox1, "Label1", "L", 137, 119, 6, 13)),
      Label2(AddLabel(GroupBox1, "Label2", "H", 188, 119, 8, 13)), OKButton(Add<forms::Button>("OKButton")),
      CancelButton(Add<forms::Button>("CancelButton")), TimeOutEditBox(GroupBox1.Add<forms::Edit>("TimeOutEditBox")),
      ClearanceEditBox(GroupBox1.Add<forms::Edit>("ClearanceEditBox")),
      Label3(AddLabel(GroupBox1, "Label3", "Time Out After (s)", 29, 62, 82, 13)),
      Label4(AddLabel(GroupBox1, "Label4", "Clearance", 29, 31, 48, 13)), Options(OptionsRef),
      TimeOut(OptionsRef.TimeOut()), Clearance(OptionsRef.Clearance()),
      AvoidWiresPosition(OptionsRef.AvoidWiresPosition()) {
    SetCaption("Point to Point Router Options");
    SetBorderStyle(forms::BorderStyle::Dialog);
    SetPosition(forms::FormPosition::ScreenCenter);
    SetFont(forms::MakeFont("MS Sans Serif", 11));
    SetBounds(399, 179, 0, 0);
    SetClientSize(269, 230);

    Place(PageControl1, 8, 8, 251, 179).SetTabOrder(0);
    PageControl1.SetActivePage(TabSheet1);
    Place(GroupBox1, 8, 7, 225, 138).SetTabOrder(0);

    Place(ClearanceEditBox, 134, 24, 59, 21).SetTabOrder(0);
    ClearanceEditBox.OnExit = [this] { SetClearance(); };
    Place(TimeOutEditBox, 134, 56, 59, 21).SetTabOrder(1);
    TimeOutEditBox.OnExit = [this] { SetTimeOut(); };

    Place(AvoidWireFrequencyTrackBar, 127, 88, 74, 25).SetTabOrder(2);
    AvoidWireFrequencyTrackBar.SetRange(1, TRouteOptions::MaxAvoidWiresPosition);
    AvoidWireFrequencyTrackBar.SetFrequency(1);
    // The position is set before OnChange is assigned, so this start value cannot reach the
    // working copy; OnFormShow later puts the real one in place.
    AvoidWireFrequencyTrackBar.SetPosition(1);
    AvoidWireFrequencyTrackBar.OnChange = [this] { SetCutWireFreq(); };

    Place(OKButton, 103, 195, 75, 25).SetTabOrder(1);
    OKButton.SetCaption("OK");
    OKButton.SetModalResult(forms::mrOk);
    OKButton.OnClick = [this] { OnOKClick(); };
    Place(CancelButton, 186, 195, 73, 25).SetTabOrder(2);
    CancelButton.SetCaption("Cancel");
    CancelButton.SetModalResult(forms::mrCancel);
    CancelButton.SetCancel(true);
    CancelButton.OnClick = [this] { OnCancelClick(); };

    OnShow = [this] { OnFormShow(); };
    FocusControl(OKButton);
    Load();
}

// The base style is replaced outright rather than extended, while the extended style only gains
// the modal-frame bit.
void TOptionsForm::CreateParams(forms::WindowParams& Params) const {
    TServerDialog::CreateParams(Params);
    Params.Style = forms::StylePopup | forms::StyleCaption | forms::StyleSystemMenu | forms::StyleModalFrame;
    Params.ExStyle |= forms::ExStyleModalFrame;
    if (const platform::WindowHandle HostWindow = platform::FindTopLevelWindow(HostMainWindowClass))
        Params.WndParent = HostWindow;
}

void TOptionsForm::OnFormShow() {
    TimeOutEditBox.SetText(std::to_string(TimeOut / MillisecondsPerSecond));
    ClearanceEditBox.SetText(std::to_string(Clearance));
    AvoidWireFrequencyTrackBar.SetPosition(AvoidWiresPosition);
}

void TOptionsForm::SetTimeOut() {
    // Text that is not a whole number falls back to the current value, and a number outside 1 to
    // 99 is dropped by the range test: "45" gives 45000, while "0" or "120" leaves TimeOut as it
    // was.
    const int32_t Seconds = WholeNumber(TimeOutEditBox.Text()).value_or(TimeOut / MillisecondsPerSecond);
    if (InBoxRange(Seconds))
        TimeOut = Seconds * MillisecondsPerSecond;
}

void TOptionsForm::SetClearance() {
    const int32_t Value = WholeNumber(ClearanceEditBox.Text()).value_or(Clearance);
    if (InBoxRange(Value))
        Clearance = Value;
}

void TOptionsForm::SetCutWireFreq() {
    AvoidWiresPosition = AvoidWireFrequencyTrackBar.Position();
}

// The options object is written only here, so Cancel leaves it untouched; nothing reaches the file
// until ShowRouteOptionsDialog saves it.
void TOptionsForm::OnOKClick() {
    Options.SetTimeOut(TimeOut);
    Options.SetClearance(Clearance);
    Options.SetAvoidWiresPosition(AvoidWiresPosition);
    SetModalResult(forms::mrOk);
}

void TOptionsForm::OnCancelClick() {
    SetModalResult(forms::mrCancel);
}

TOptionsOutcome ShowRouteOptionsDialog(TRouteOptions& Options) {
    {
        // The form lives only in this block, so it is destroyed before the file is saved and
        // before any error box appears.
        TOptionsForm Form(Options);
        if (Form.ShowModal() != forms::mrOk)
            return ooCancelled;
    }
    if (Options.Save())
        return ooSaved;
    hostkit::ShowErrorMessage("Cannot save the router options in \"" + Options.IniFile() + "\".");
    return ooNotSaved;
}

} // namespace wirewright
