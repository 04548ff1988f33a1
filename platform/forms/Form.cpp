/*
 * Implements the form. The frame of each border style converts between window size and client
 * size, and the border style and icons decide the window style bits. ShowModal loads the form,
 * clears the modal result, places and shows it, chooses the first focus and then hands it to the
 * current driver until some result is set. Key presses arrive through PressKey and
 * PressAccelerator, which depend on a tab sequence built by a recursive walk in tab order. Every
 * focus move goes through FocusControl, which fires OnExit on the control losing the focus only
 * while the form shows modally.
 */
#include "platform/forms/Form.h"

#include "platform/Application.h"
#include "platform/Screen.h"
#include "platform/forms/Application.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Driver.h"
#include "platform/forms/Names.h"
#include "platform/forms/TextLayout.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace platform::forms {

namespace {

// The frame thickness of one border style, in pixels; every conversion between client size and
// window size uses it.
struct Frame {
    int Border = 0;  // each side
    int Caption = 0; // the caption bar
};

// Example: Sizeable gives {4, 19}, so a 300 by 200 window has a client area of 292 by 173.
Frame FrameOf(BorderStyle style) {
    switch (style) {
    case BorderStyle::None:
        return {0, 0};
    case BorderStyle::Single:
    case BorderStyle::Dialog:
        return {3, 19};
    case BorderStyle::Sizeable:
        return {4, 19};
    case BorderStyle::ToolWindow:
        return {3, 15};
    case BorderStyle::SizeToolWindow:
        return {4, 15};
    }
    // Only a value outside the enum gets here; it is treated as having no frame.
    return {};
}

// The usable controls under Parent that Wanted picks, in tab order.
template <typename Predicate>
void CollectInTabOrder(const Control& parent, Predicate wanted, std::vector<Control*>& out) {
    std::vector<Control*> children;
    for (const auto& child : parent.Controls())
        children.push_back(child.get());
    // The sort is stable, so children with equal TabOrder keep the order in which they were added.
    std::stable_sort(children.begin(), children.end(),
                     [](const Control* a, const Control* b) { return a->TabOrder() < b->TabOrder(); });
    for (Control* child : children) {
        if (child->Usable() && wanted(*child))
            out.push_back(child);
        // The walk descends into every child, picked or not, so a container's descendants follow
        // it directly in the depth-first order.
        CollectInTabOrder(*child, wanted, out);
    }
}

// Only buttons, check boxes and radio buttons can mark an accelerator in their caption.
bool HasAccelerator(const Control& control) {
    switch (control.Kind()) {
    case ControlKind::Button:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
        return AcceleratorKey(control.Caption()) != 0;
    default:
        return false;
    }
}

// The search is depth-first in child order, not tab order, and the first usable flagged button
// wins when several carry the flag.
Button* FindFlaggedButton(const Control& parent, bool cancel) {
    for (const auto& child : parent.Controls()) {
        if (child->Kind() == ControlKind::Button && child->Usable()) {
            // The kind check just above is what lets this downcast name the right type.
            auto& button = static_cast<Button&>(*child);
            if (cancel ? button.Cancel() : button.Default())
                return &button;
        }
        if (Button* found = FindFlaggedButton(*child, cancel))
            return found;
    }
    return nullptr;
}

} // namespace

// The form does not take its parent's font and starts hidden; ShowModal makes it visible.
Form::Form(std::string name, std::string className)
    : Control(ControlKind::Form, std::move(name)), className_(std::move(className)) {
    SetParentFont(false);
    SetVisible(false);
}

Form::~Form() = default;

int Form::ClientWidth() const {
    return Width() - 2 * FrameOf(borderStyle_).Border;
}

int Form::ClientHeight() const {
    const Frame f = FrameOf(borderStyle_);
    return Height() - 2 * f.Border - f.Caption;
}

void Form::SetClientSize(int width, int height) {
    const Frame f = FrameOf(borderStyle_);
    SetBounds(Left(), Top(), width + 2 * f.Border, height + 2 * f.Border + f.Caption);
}

platform::Rect Form::ClientArea() const {
    const Frame f = FrameOf(borderStyle_);
    // Returns window-relative coordinates: a Single-style window of 100 by 80 gives {3, 22, 97,
    // 77}.
    return {f.Border, f.Border + f.Caption, Width() - f.Border, Height() - f.Border};
}

platform::ScreenPoint Form::ClientOrigin() const {
    const platform::Rect client = ClientArea();
    return {Left() + client.Left, Top() + client.Top};
}

void Form::SetBorderStyle(BorderStyle style) {
    // The client size must be read before borderStyle_ changes, because both getters subtract the
    // current frame; SetClientSize then grows or shrinks the window by the new frame.
    const int width = ClientWidth(), height = ClientHeight();
    borderStyle_ = style;
    SetClientSize(width, height);
    Changed(ControlChange::Look);
}

void Form::SetBorderIcons(unsigned icons) {
    borderIcons_ = icons;
    Changed(ControlChange::Look);
}

FormObserver* Form::SetObserver(FormObserver* observer) {
    return std::exchange(observer_, observer);
}

void Form::NotifyObserver(Control& control, ControlChange change) {
    if (observer_)
        observer_->ControlChanged(control, change);
}

WindowParams Form::Params() const {
    WindowParams params;
    // CreateParams is virtual, so the most derived form's override fills the parameters.
    CreateParams(params);
    return params;
}

void Form::CreateParams(WindowParams& params) const {
    params.Style = StylePopup;
    if (borderStyle_ != BorderStyle::None)
        params.Style |= StyleCaption;
    if (borderIcons_ & biSystemMenu)
        params.Style |= StyleSystemMenu;
    if (borderStyle_ == BorderStyle::Sizeable || borderStyle_ == BorderStyle::SizeToolWindow)
        params.Style |= StyleThickFrame;
    if (borderStyle_ == BorderStyle::Dialog) {
        params.Style |= StyleModalFrame;
        params.ExStyle |= ExStyleModalFrame;
    }
    if (borderIcons_ & biHelp)
        params.ExStyle |= ExStyleContextHelp;
    params.WndParent = platform::ApplicationWindow();
}

void Form::Load() {
    if (loaded_)
        return;
    // loaded_ is set only after Loaded returns, so if Loaded throws, the next Load runs it again.
    Loaded();
    loaded_ = true;
}

int Form::ShowModal() {
    // ShowModal cannot be entered again for a form that is already showing.
    if (showingModal_)
        throw std::logic_error("form \"" + Name() + "\" is already showing");
    Load();
    // A result left over from an earlier showing would otherwise end this one at once.
    modalResult_ = mrNone;
    PlaceForShow();
    // The guard restores the hidden state and showingModal_ even when the driver throws, for
    // example on a script error.
    struct Showing {
        Form& form;
        explicit Showing(Form& f) : form(f) {
            form.showingModal_ = true;
            form.SetVisible(true);
        }
        ~Showing() {
            form.showingModal_ = false;
            form.SetVisible(false);
        }
    } showing(*this);
    // OnShow handlers may already set a modal result, in which case the driver is never run.
    DoShow();
    // The first focus is chosen after OnShow, so a usable control focused by a handler keeps the
    // focus.
    FocusFirstControl();
    if (modalResult_ == mrNone)
        RunModalOnCurrentDriver(*this);
    return modalResult_;
}

void Form::PlaceForShow() {
    // Uses integer halves: with a screen 1024 wide and a form 563 wide, Left becomes 230.
    if (position_ == FormPosition::ScreenCenter)
        SetBounds((platform::ScreenWidth() - Width()) / 2, (platform::ScreenHeight() - Height()) / 2, Width(),
                  Height());
}

void Form::DoShow() {
    Fire(OnShow);
}

void Form::FocusFirstControl() {
    // An earlier choice is kept, such as a FocusControl call made before the form shows.
    if (active_ && active_->Usable() && active_->Focusable())
        return;
    const auto sequence = TabSequence();
    active_ = sequence.empty() ? nullptr : sequence.front();
}

void Form::FocusControl(Control& control) {
    // Before the form shows, a control that is not usable may still be named; while it shows
    // modally it may not.
    if (control.ParentForm() != this || !control.Focusable() || (showingModal_ && !control.Usable()))
        throw std::logic_error(std::string("cannot focus ") + KindName(control.Kind()) + " \"" + control.Name() +
                               "\" on form \"" + Name() + "\"");
    if (active_ == &control)
        return;
    Control* losing = active_;
    active_ = &control;
    // The new control reports its Focus change before the old one fires OnExit, so an OnExit
    // handler already sees the new ActiveControl.
    control.Changed(ControlChange::Focus);
    if (losing && showingModal_)
        Fire(losing->OnExit);
}

namespace {

// A group of radio buttons is one stop for Tab, at its checked button (the arrow keys move within the group); a
// group with none checked is a stop at each.
bool PassedByTab(const Control& control) {
    // An unchecked radio button is skipped only when a usable sibling under the same parent is
    // checked.
    if (control.Kind() != ControlKind::RadioButton || static_cast<const RadioButton&>(control).Checked())
        return false;
    const auto& siblings = control.Parent()->Controls();
    return std::any_of(siblings.begin(), siblings.end(), [](const auto& sibling) {
        return sibling->Kind() == ControlKind::RadioButton && sibling->Usable() &&
               static_cast<const RadioButton&>(*sibling).Checked();
    });
}

} // namespace

std::vector<Control*> Form::TabSequence() const {
    std::vector<Control*> sequence;
    CollectInTabOrder(
        *this, [](const Control& c) { return c.Focusable() && c.TabStop() && !PassedByTab(c); }, sequence);
    return sequence;
}

Button* Form::FindButton(bool cancel) const {
    return FindFlaggedButton(*this, cancel);
}

// By default the form handles no key itself, so every key goes on to the built-in handling.
bool Form::ChildKey(Key, Control&) {
    return false;
}

void Form::PressKey(Key key) {
    // Without a focused control, the form itself is the target of ChildKey and of help.
    Control& target = active_ ? *active_ : *this;
    const bool handled = ChildKey(key, target);
    // F1 is tested before the handled flag, so the help request goes out even when ChildKey took
    // the key; its point is the centre of the target's screen rectangle.
    if (key == Key::F1) {
        // The system follows every F1 press with its own help request, handled or not.
        const platform::Rect r = target.ScreenRect();
        HelpRequest({HelpInfo::Window, &target, {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}});
        return;
    }
    if (handled)
        return;
    switch (key) {
    case Key::Enter:
        if (active_ && active_->Kind() == ControlKind::Button)
            active_->Click();
        else if (Button* button = FindButton(false))
            button->Click();
        break;
    case Key::Escape:
        if (Button* button = FindButton(true))
            button->Click();
        break;
    case Key::Tab: {
        const auto sequence = TabSequence();
        if (sequence.empty())
            break;
        // A focus outside the sequence (none, or an unchecked radio button that is passed by) goes
        // to the first stop. Example: with [A, B, C] and C focused, Tab wraps to A.
        auto at = std::find(sequence.begin(), sequence.end(), active_);
        FocusControl(at == sequence.end() || at + 1 == sequence.end() ? *sequence.front() : **(at + 1));
        break;
    }
    case Key::ShiftTab: {
        const auto sequence = TabSequence();
        if (sequence.empty())
            break;
        auto at = std::find(sequence.begin(), sequence.end(), active_);
        // This mirrors Tab: from outside the sequence or from its first stop, the focus goes to
        // the last stop.
        FocusControl(at == sequence.end() || at == sequence.begin() ? *sequence.back() : **(at - 1));
        break;
    }
    case Key::Down:
    case Key::Right:
        MoveInRadioGroup(1);
        break;
    case Key::Up:
    case Key::Left:
        MoveInRadioGroup(-1);
        break;
    // F1 has already returned above; this case only completes the switch.
    case Key::F1:
        break;
    }
}

void Form::MoveInRadioGroup(int step) {
    if (!active_ || active_->Kind() != ControlKind::RadioButton)
        return;
    const Control* group = active_->Parent();
    std::vector<Control*> radios;
    // The predicate keeps only the direct radio children of the focused button's parent, even
    // though the walk also visits deeper controls.
    CollectInTabOrder(
        *group, [group](const Control& c) { return c.Parent() == group && c.Kind() == ControlKind::RadioButton; },
        radios);
    const auto at = std::find(radios.begin(), radios.end(), active_);
    // A focused radio button that is not usable is not in the list, so the arrow keys do nothing.
    if (at == radios.end())
        return;
    const auto count = std::ptrdiff_t(radios.size());
    // The double modulo wraps negative steps: with 3 buttons, index 0 and step -1, ((0 - 1) % 3 +
    // 3) % 3 = 2, the last button.
    Control& next = *radios[std::size_t(((at - radios.begin() + step) % count + count) % count)];
    // A group with one usable button neither moves the focus nor clicks.
    if (&next == active_)
        return;
    FocusControl(next);
    // The click is what checks the newly focused button.
    next.Click();
}

bool Form::PressAccelerator(char key) {
    std::vector<Control*> marked;
    CollectInTabOrder(*this, HasAccelerator, marked);
    // Both keys are turned into one-character strings so that SameName, the name comparison, can
    // decide the match.
    const char wanted[] = {key, 0};
    for (Control* control : marked) {
        const char marks[] = {AcceleratorKey(control->Caption()), 0};
        if (!SameName(marks, wanted))
            continue;
        // A control that cannot take the focus is still clicked.
        if (control->Focusable())
            FocusControl(*control);
        control->Click();
        return true;
    }
    return false;
}

void Form::HelpRequest(const HelpInfo& info) {
    // The walk goes from the target up through its parents to the first nonzero help context; the
    // form's own help file is used whichever control matched, and nothing is shown when none has a
    // context.
    for (const Control* c = info.Target; c; c = c->Parent())
        if (c->HelpContext() != 0) {
            ShowHelpContext(c->HelpContext(), helpFile_);
            return;
        }
}

} // namespace platform::forms
