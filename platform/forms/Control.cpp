/*
 * Implements the shared behaviour of every control in a form's control tree. Insert wires a new
 * child to its parent, gives it a tab order and runs the kind's hooks, then tells a loaded form
 * about it. Each setter that changes what is drawn reports through Changed, which walks up the
 * parents to find the form's observer. An inherited font is looked up through GetFont when it is
 * needed, and FontChanged carries a change down only to children that still inherit. Reachable and
 * Usable walk the same parent chain up to the form and ask each container whether it shows the
 * child.
 */
#include "platform/forms/Control.h"

#include "platform/forms/Form.h"
#include "platform/forms/Names.h"

#include <stdexcept>

namespace platform::forms {

// Any value not listed below falls through to the generic "control".
const char* KindName(ControlKind kind) {
    switch (kind) {
    case ControlKind::Form:
        return "form";
    case ControlKind::Label:
        return "label";
    case ControlKind::Edit:
        return "edit box";
    case ControlKind::Button:
        return "button";
    case ControlKind::RadioButton:
        return "radio button";
    case ControlKind::CheckBox:
        return "check box";
    case ControlKind::Image:
        return "picture";
    case ControlKind::Panel:
        return "panel";
    case ControlKind::Bevel:
        return "bevel";
    case ControlKind::Notebook:
        return "notebook";
    case ControlKind::NotebookPage:
        return "notebook page";
    case ControlKind::PageControl:
        return "page control";
    case ControlKind::TabSheet:
        return "tab sheet";
    case ControlKind::GroupBox:
        return "group box";
    case ControlKind::TrackBar:
        return "track bar";
    }
    return "control";
}

Control::Control(ControlKind kind, std::string name) : kind_(kind), name_(std::move(name)) {}

Control::~Control() = default;

// Climbs to the root of the tree and answers it only when it is a form, so a subtree not yet added
// to a form gives nullptr.
Form* Control::ParentForm() const {
    const Control* c = this;
    while (c->parent_)
        c = c->parent_;
    return c->kind_ == ControlKind::Form ? static_cast<Form*>(const_cast<Control*>(c)) : nullptr;
}

// CheckChild runs before anything changes, so a child it refuses leaves the tree as it was. The
// tab order is the number of children before this one, so the third child added gets 2.
void Control::Insert(std::unique_ptr<Control> child) {
    CheckChild(*child);
    Control& added = *child;
    added.parent_ = this;
    added.tabOrder_ = int(children_.size());
    children_.push_back(std::move(child));
    ChildAdded(added);
    // Runs after parent_ is set, so a kind that sizes itself to its text measures with the font it
    // inherits.
    added.TextChanged();
    if (Form* form = ParentForm(); form && form->IsLoaded())
        form->ControlInserted(added);
    // The form's observer can only be found once the child is linked under the form.
    added.Changed(ControlChange::Added);
}

void Control::Changed(ControlChange change) {
    if (Form* form = ParentForm())
        form->NotifyObserver(*this, change);
}

// Searches depth first and checks this control before its children, so the first match in that
// order wins.
Control* Control::Find(std::string_view name) const {
    if (SameName(name_, name))
        return const_cast<Control*>(this);
    for (const auto& child : children_)
        if (Control* found = child->Find(name))
            return found;
    return nullptr;
}

void Control::SetBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    Changed(ControlChange::Bounds);
}

// Adds the parent's screen position and client offset at every level. For example, a form at
// (100,50) with its client area at (4,30) puts a child at left 10, top 20 at screen (114,100).
platform::Rect Control::ScreenRect() const {
    int x = left_, y = top_;
    if (parent_) {
        const platform::Rect outer = parent_->ScreenRect();
        const platform::Rect client = parent_->ClientArea();
        x += outer.Left + client.Left;
        y += outer.Top + client.Top;
    }
    return {x, y, x + width_, y + height_};
}

void Control::SetCaption(std::string caption) {
    caption_ = std::move(caption);
    TextChanged();
    Changed(ControlChange::Caption);
}

const Font& Control::GetFont() const {
    // A control that inherits but has no parent uses its own font_.
    return parentFont_ && parent_ ? parent_->GetFont() : font_;
}

void Control::SetFont(const Font& font) {
    font_ = font;
    parentFont_ = false;
    FontChanged();
}

// Descends only into children that still inherit. A child with its own font stops the descent,
// because its descendants inherit from that child.
void Control::FontChanged() {
    TextChanged();
    Changed(ControlChange::Font);
    for (const auto& child : children_)
        if (child->parentFont_)
            child->FontChanged();
}

void Control::SetParentFont(bool parentFont) {
    // Copies the inherited font into font_ before the flag drops, so turning inheritance off keeps
    // the look. GetFont must be read while parentFont_ is still true.
    if (!parentFont && parentFont_)
        font_ = GetFont();
    parentFont_ = parentFont;
    FontChanged();
}

void Control::SetBackground(ControlColor color) {
    background_ = color;
    Changed(ControlChange::Look);
}

// Returns early when nothing changes, so observers see only real changes, unlike SetBackground.
void Control::SetVisible(bool visible) {
    if (visible == visible_)
        return;
    visible_ = visible;
    Changed(ControlChange::Visible);
}

void Control::SetEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    Changed(ControlChange::Enabled);
}

bool Control::Reachable() const {
    // Stops at the first form up the chain; a form alone gives true without its own visible_ being
    // checked. A control not under a form meets a null parent and gives false before that parent
    // is dereferenced.
    for (const Control* c = this; c->kind_ != ControlKind::Form; c = c->parent_) {
        if (!c->visible_ || !c->parent_ || !c->parent_->ShowsChild(*c))
            return false;
    }
    return true;
}

bool Control::Usable() const {
    if (!Reachable())
        return false;
    // Unlike Reachable, this loop goes on past the form, so a disabled form makes every control on
    // it unusable.
    for (const Control* c = this; c; c = c->parent_)
        if (!c->enabled_)
            return false;
    return true;
}

bool Control::Focused() const {
    const Form* form = ParentForm();
    return form && form->ActiveControl() == this;
}

// Without a form this throws a logic_error whose message reads like: button "Ok" is on no form.
void Control::SetFocus() {
    Form* form = ParentForm();
    if (!form)
        throw std::logic_error(std::string(KindName(kind_)) + " \"" + name_ + "\" is on no form");
    form->FocusControl(*this);
}

void Control::Click() {
    Fire(OnClick);
}

} // namespace platform::forms
