/*
 * Reads action lines and plays them on a showing form or file dialog. ParseAction looks the verb
 * up in Verbs, takes as many operand words as the table says, and CheckOperands checks their form.
 * ResolveForForm finds the named control and checks its kind, visibility, usability and operand
 * range, all before anything changes. ApplyToForm then moves the focus where the verb calls for it
 * and acts on the model, while file dialogs accept only choose and the cancelling actions. Every
 * failure is an ActionError whose text starts with the line as written.
 */
#include "platform/forms/Actions.h"

#include "platform/forms/Controls.h"
#include "platform/forms/FileDialog.h"
#include "platform/forms/Form.h"
#include "platform/forms/Names.h"

#include <charconv>

namespace platform::forms {

namespace {

// Splits the first blank-separated word off Rest.
std::string_view TakeWord(std::string_view& rest) {
    // Leading blanks are skipped, and Rest keeps whatever follows the word, its separating blank
    // included: "  ok  x" gives "ok" and leaves "  x". An empty or all-blank Rest gives an empty
    // word.
    const std::size_t start = std::min(rest.find_first_not_of(' '), rest.size());
    const std::size_t end = std::min(rest.find(' ', start), rest.size());
    std::string_view word = rest.substr(start, end - start);
    rest.remove_prefix(end);
    return word;
}

struct VerbName {
    const char* Name;
    Action::Verb Verb;
    int Operands; // words after the verb; -1: a name, then the rest of the line
};

// Verbs are matched with SameName. Choose has 0 operands here, yet ParseAction still takes the
// rest of its line as the path.
constexpr VerbName Verbs[] = {
    {"set", Action::Verb::Set, -1},    {"click", Action::Verb::Click, 1},   {"check", Action::Verb::Check, 2},
    {"track", Action::Verb::Track, 2}, {"key", Action::Verb::Key, 1},       {"answer", Action::Verb::Answer, 1},
    {"help", Action::Verb::Help, 1},   {"choose", Action::Verb::Choose, 0}, {"close", Action::Verb::Close, 0},
};

std::optional<Key> KeyNamed(std::string_view name) {
    constexpr std::pair<const char*, Key> keys[] = {
        {"Enter", Key::Enter}, {"Escape", Key::Escape}, {"F1", Key::F1}, {"Tab", Key::Tab}};
    for (const auto& [keyName, key] : keys)
        if (SameName(name, keyName))
            return key;
    return std::nullopt;
}

std::optional<int> ReadInteger(std::string_view text) {
    int value = 0;
    // The whole text must be read: "12x", "", " 12" and values outside int all give nullopt; a
    // leading '-' is accepted.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

[[noreturn]] void Fail(const Action& action, const std::string& why) {
    throw ActionError(action.Text + ": " + why);
}

std::string Describe(const Control& control) {
    return std::string(KindName(control.Kind())) + " \"" + control.Name() + "\"";
}

// Checks only the form of the operands, which needs no form; kind and range checks come later, in
// ResolveForForm.
void CheckOperands(const Action& action) {
    switch (action.Kind) {
    case Action::Verb::Check:
        if (!SameName(action.Argument, "on") && !SameName(action.Argument, "off"))
            Fail(action, "expected on or off");
        break;
    case Action::Verb::Track:
        if (!ReadInteger(action.Argument))
            Fail(action, "expected a whole number for the position");
        break;
    case Action::Verb::Key:
        // The key's name sits in Target, because key has one operand word.
        if (!KeyNamed(action.Target))
            Fail(action, "expected Enter, Escape, F1 or Tab");
        break;
    case Action::Verb::Choose:
        if (action.Argument.empty())
            Fail(action, "expected a file name");
        break;
    default:
        break;
    }
}

// The control an action names, usable by the user and of one of the kinds the action works on.
Control& Target(Form& form, const Action& action, std::initializer_list<ControlKind> kinds) {
    // A name that finds the form itself is refused, since set, click, check, track and answer need
    // a child control.
    Control* control = form.Find(action.Target);
    if (!control || control == &form)
        Fail(action, "form \"" + form.Name() + "\" has no control \"" + action.Target + "\"");
    bool fits = false;
    for (ControlKind kind : kinds)
        fits = fits || control->Kind() == kind;
    if (!fits)
        Fail(action, "the " + Describe(*control) + " cannot take this action");
    // Visibility is checked before usability, so the message names the first check that fails.
    if (!control->Reachable())
        Fail(action, "the " + Describe(*control) + " is not visible");
    if (!control->Usable())
        Fail(action, "the " + Describe(*control) + " is disabled");
    return *control;
}

void Focus(Form& form, Control& control) {
    // Controls that cannot take the focus are acted on without moving it.
    if (control.Focusable())
        form.FocusControl(control);
}

} // namespace

std::optional<Action> ParseAction(std::string_view line) {
    // Line ends are stripped, so scripts with CR LF lines parse like LF ones.
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.remove_suffix(1);
    std::string_view rest = line;
    const std::string_view verb = TakeWord(rest);
    // Since the first word is tested, a line like "   # note" is a comment as well.
    if (verb.empty() || verb.front() == '#')
        return std::nullopt;
    Action action;
    // The verb is not empty, so a non-blank character exists here; Text is the line without its
    // outer blanks.
    const std::string_view written = line.substr(line.find_first_not_of(' '));
    action.Text = std::string(written.substr(0, written.find_last_not_of(' ') + 1));
    const VerbName* known = nullptr;
    for (const VerbName& v : Verbs)
        if (SameName(verb, v.Name))
            known = &v;
    if (!known)
        Fail(action, "unknown action \"" + std::string(verb) +
                         "\" (expected set, click, check, track, key, answer, help, choose or close)");
    action.Kind = known->Verb;
    if (known->Operands != 0)
        action.Target = std::string(TakeWord(rest));
    if (known->Operands == 2)
        action.Argument = std::string(TakeWord(rest));
    if (known->Operands != 0 && action.Target.empty())
        Fail(action, "expected a name after \"" + std::string(verb) + "\"");
    // Example: "set Name  Ann " leaves "  Ann "; one blank is dropped, so the text is " Ann ",
    // with its inner and trailing blanks kept. For choose, the leading blanks are removed as well.
    if (known->Operands == -1 || known->Verb == Action::Verb::Choose) {
        // The text runs to the end of the line: one blank separates it from the name or the verb.
        if (!rest.empty())
            rest.remove_prefix(1);
        action.Argument = std::string(rest);
        if (known->Verb == Action::Verb::Choose) {
            const std::size_t start = action.Argument.find_first_not_of(' ');
            action.Argument = start == std::string::npos ? std::string() : action.Argument.substr(start);
        }
    } else if (rest.find_first_not_of(' ') != std::string_view::npos) {
        Fail(action, "unexpected text after the action");
    }
    CheckOperands(action);
    return action;
}

FormAction ResolveForForm(Form& form, const Action& action) {
    FormAction resolved;
    resolved.Kind = action.Kind;
    // Each case fills only the fields of FormAction that its verb uses.
    switch (action.Kind) {
    case Action::Verb::Set:
        resolved.Target = &Target(form, action, {ControlKind::Edit});
        resolved.Text = action.Argument;
        break;
    case Action::Verb::Click:
        resolved.Target = &Target(form, action, {ControlKind::Button, ControlKind::CheckBox, ControlKind::RadioButton});
        break;
    case Action::Verb::Check:
        resolved.Target = &Target(form, action, {ControlKind::CheckBox, ControlKind::RadioButton});
        resolved.On = SameName(action.Argument, "on");
        // A radio button is unchecked by checking another one in its group, so "off" is refused
        // for it.
        if (resolved.Target->Kind() == ControlKind::RadioButton && !resolved.On)
            Fail(action,
                 "the " + Describe(*resolved.Target) + " can only be checked on (check another one of its group)");
        break;
    case Action::Verb::Track: {
        // Target has already checked that the control is a TrackBar, which the cast relies on.
        auto& bar = static_cast<TrackBar&>(Target(form, action, {ControlKind::TrackBar}));
        resolved.Target = &bar;
        // CheckOperands has already made sure the argument reads as a whole number.
        resolved.Position = *ReadInteger(action.Argument);
        if (resolved.Position < bar.Min() || resolved.Position > bar.Max())
            Fail(action, "the " + Describe(bar) + " goes from " + std::to_string(bar.Min()) + " to " +
                             std::to_string(bar.Max()));
        break;
    }
    case Action::Verb::Key:
        resolved.Pressed = *KeyNamed(action.Target);
        break;
    case Action::Verb::Answer:
        // Answer is refused on a form that is not a message box, even when it has a button of that
        // name.
        if (!form.IsMessageForm())
            Fail(action, "form \"" + form.Name() + "\" is not a message box");
        resolved.Target = &Target(form, action, {ControlKind::Button});
        break;
    case Action::Verb::Help:
        // Help accepts any control, the form itself included, and checks only that it is visible;
        // disabled controls can still be asked about.
        resolved.Target = form.Find(action.Target);
        if (!resolved.Target)
            Fail(action, "form \"" + form.Name() + "\" has no control \"" + action.Target + "\"");
        if (!resolved.Target->Reachable())
            Fail(action, "the " + Describe(*resolved.Target) + " is not visible");
        break;
    case Action::Verb::Choose:
        // Fail does not return, so this case never falls through into Close.
        Fail(action, "form \"" + form.Name() + "\" is not a file dialog");
    case Action::Verb::Close:
        break;
    }
    return resolved;
}

void ApplyToForm(Form& form, const Action& action) {
    // The action is resolved in full first, so a failing action leaves the form untouched.
    const FormAction act = ResolveForForm(form, action);
    switch (act.Kind) {
    case Action::Verb::Set:
        Focus(form, *act.Target);
        // The casts below rely on the kinds that ResolveForForm has already checked.
        static_cast<Edit&>(*act.Target).SetText(act.Text);
        return;
    case Action::Verb::Click:
        Focus(form, *act.Target);
        act.Target->Click();
        return;
    case Action::Verb::Check:
        Focus(form, *act.Target);
        static_cast<CheckableControl&>(*act.Target).SetChecked(act.On);
        return;
    case Action::Verb::Track:
        Focus(form, *act.Target);
        static_cast<TrackBar&>(*act.Target).SetPosition(act.Position);
        return;
    case Action::Verb::Key:
        form.PressKey(act.Pressed);
        return;
    case Action::Verb::Answer:
        act.Target->Click();
        return;
    case Action::Verb::Help: {
        const platform::Rect r = act.Target->ScreenRect();
        // The help point is the centre of the control on screen: Left 10, Right 50, Top 20, Bottom
        // 40 gives (30, 30).
        form.HelpRequest({HelpInfo::Window, act.Target, {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}});
        return;
    }
    case Action::Verb::Choose:
        return; // refused by ResolveForForm
    case Action::Verb::Close:
        form.Close();
        return;
    }
}

std::string DescribeWaiting(const Form& form) {
    return "form \"" + form.Name() + "\" (" + form.Caption() + ")";
}

std::string DescribeWaiting(const FileDialog& dialog) {
    return "the file dialog \"" + dialog.Name() + "\"";
}

bool CancelsFileDialog(const Action& action) {
    return action.Kind == Action::Verb::Close ||
           (action.Kind == Action::Verb::Key && SameName(action.Target, "Escape")) ||
           (action.Kind == Action::Verb::Answer && SameName(action.Target, "Cancel"));
}

std::optional<std::string> ApplyToFileDialog(const FileDialog& dialog, const Action& action) {
    // The cancelling actions are checked first, so close, key Escape and answer Cancel always
    // succeed here.
    if (CancelsFileDialog(action))
        return std::nullopt;
    if (action.Kind != Action::Verb::Choose)
        Fail(action,
             "the file dialog \"" + dialog.Name() + "\" takes only choose PATH, close, key Escape or answer Cancel");
    // A non-empty Refusal means the dialog refuses the name; otherwise the chosen FileName is
    // returned.
    const FileDialog::Choice choice = dialog.Check(action.Argument);
    if (!choice.Refusal.empty())
        Fail(action, "the file dialog \"" + dialog.Name() + "\" refuses it: " + choice.Refusal);
    return choice.FileName;
}

} // namespace platform::forms
