#include "platform/forms/Controls.h"

#include "platform/forms/Form.h"
#include "platform/forms/TextLayout.h"

#include <algorithm>

namespace platform::forms {

Label::Label(std::string name) : Control(ControlKind::Label, std::move(name)) {}

void Label::SetWordWrap(bool wordWrap) {
    wordWrap_ = wordWrap;
    TextChanged();
    Changed(ControlChange::Look);
}

void Label::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    TextChanged();
}

std::vector<std::string> Label::ShownLines() const {
    // A width of 0 means no wrapping, so an unwrapped label shows one line for each line break of
    // its caption.
    return WrapText(GetFont(), StripAccelerators(Caption()), wordWrap_ ? Width() : 0);
}

// Keeps Left and Top. With WordWrap the width stays and only the height follows the text measured
// at that width; otherwise both come from the unwrapped text. SetBounds then reports a Bounds
// change.
void Label::TextChanged() {
    if (!autoSize_)
        return;
    const auto size = MeasureText(GetFont(), StripAccelerators(Caption()), wordWrap_ ? Width() : 0);
    SetBounds(Left(), Top(), wordWrap_ ? Width() : size.Width, size.Height);
}

Edit::Edit(std::string name) : Control(ControlKind::Edit, std::move(name)) {
    SetBackground(SystemColor::Window);
}

// The equality check keeps an unchanged text from firing OnChange. The observer is told before the
// handler runs.
void Edit::SetText(std::string text) {
    if (text == text_)
        return;
    text_ = std::move(text);
    Changed(ControlChange::Text);
    Fire(OnChange);
}

void Edit::SetFrameColor(ControlColor color) {
    frameColor_ = color;
    Changed(ControlChange::Look);
}

Button::Button(std::string name) : Control(ControlKind::Button, std::move(name)) {}

void Button::SetDefault(bool isDefault) {
    default_ = isDefault;
    Changed(ControlChange::Look);
}

// The form receives the modal result before OnClick runs, so the handler already sees it set.
void Button::Click() {
    if (Form* form = ParentForm())
        form->SetModalResult(modalResult_);
    Control::Click();
}

CheckBox::CheckBox(std::string name) : CheckableControl(ControlKind::CheckBox, std::move(name)) {}

// OnClick fires only when the state changes, so setting the current state is silent.
void CheckBox::SetChecked(bool checked) {
    if (ChangeState(checked))
        Fire(OnClick);
}

void CheckBox::Click() {
    SetChecked(!Checked());
}

RadioButton::RadioButton(std::string name) : CheckableControl(ControlKind::RadioButton, std::move(name)) {}

// Unchecking fires nothing. Checking clears the other radio buttons under the same parent, whose
// own SetChecked(false) fires nothing, and then fires this button's OnClick. Controls of other
// kinds are skipped, and without a parent there is no group to clear.
void RadioButton::SetChecked(bool checked) {
    if (!ChangeState(checked) || !checked)
        return;
    if (Parent())
        for (const auto& sibling : Parent()->Controls())
            if (sibling.get() != this && sibling->Kind() == ControlKind::RadioButton)
                static_cast<RadioButton&>(*sibling).SetChecked(false);
    Fire(OnClick);
}

void RadioButton::Click() {
    SetChecked(true);
}

Image::Image(std::string name) : Control(ControlKind::Image, std::move(name)) {}

void Image::SetPicture(platform::Bitmap picture) {
    picture_ = std::move(picture);
    Changed(ControlChange::Look);
}

Bevel::Bevel(std::string name) : Control(ControlKind::Bevel, std::move(name)) {}

void Bevel::SetShape(Shape shape) {
    shape_ = shape;
    Changed(ControlChange::Look);
}

void Bevel::SetStyle(Style style) {
    style_ = style;
    Changed(ControlChange::Look);
}

TrackBar::TrackBar(std::string name) : Control(ControlKind::TrackBar, std::move(name)) {}

// For example, SetRange(5,2) gives 5..5. The stored position is then clamped into the new range,
// so a position of 8 after SetRange(0,5) becomes 5 and fires OnChange.
void TrackBar::SetRange(int min, int max) {
    min_ = min;
    max_ = std::max(min, max);
    Changed(ControlChange::Position);
    SetPosition(position_);
}

void TrackBar::SetPosition(int position) {
    // Clamps before comparing, so a value out of range that clamps to the current position changes
    // nothing.
    position = std::clamp(position, min_, max_);
    if (position == position_)
        return;
    position_ = position;
    Changed(ControlChange::Position);
    Fire(OnChange);
}

void TrackBar::SetFrequency(int frequency) {
    frequency_ = frequency;
    Changed(ControlChange::Look);
}

} // namespace platform::forms
