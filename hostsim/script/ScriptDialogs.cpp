/*
 * Registers the dialog built-ins of both languages with an Interpreter and shows their dialogs as
 * modal platform forms. ClientBasic's Dialog builds a form from a dialog record's definition.
 * ClientPascal scripts first call CreateForm, then AddStatic and AddEditBox, whose entries are
 * stored in forms_ under the lower-cased form name, and then FormDialog. Each path sets the
 * caption, border, position and font, converts dialog units to pixels through the font's metrics,
 * and shows the form through ShowForm. On OK, the edit-box texts are copied back into the record's
 * fields or into the bound variables.
 */
#include "hostsim/script/ScriptDialogs.h"

#include "hostsim/script/Interpreter.h"
#include "platform/AsciiText.h"
#include "platform/forms/Actions.h"
#include "platform/forms/Containers.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"

#include <algorithm>

namespace hostsim::script {

namespace forms = platform::forms;

namespace {

// Dialog geometry comes in dialog units: a quarter of the font's average character width across, an eighth of its
// height down.
constexpr int64_t QuartersPerCharacter = 4;
// Vertical dialog units per line height, the counterpart of QuartersPerCharacter.
constexpr int64_t EighthsPerLine = 8;
// Geometry beyond this many dialog units is taken as this many: no dialog is larger than a screen.
constexpr int64_t LargestDialogUnits = 2000;
// ClientBasic's Dialog answers -1 for OK and 0 for Cancel.
constexpr int64_t BasicOk = -1;
constexpr int64_t BasicCancel = 0;
// ClientPascal's forms get their OK and Cancel buttons in a row below the fields, in dialog units.
constexpr int ButtonWidth = 40;
constexpr int ButtonHeight = 14;
constexpr int ButtonGap = 6;
constexpr int NoWrittenArguments = 0;

// Across is the font's average character width and Down its height. With a width of 6, 40 units
// give 40 * 6 / 4 = 60 pixels. With a height of 13, 14 units give 182 / 8 = 22 pixels, truncated.
// Negative units become 0.
struct Scale {
    int64_t Across = 1;
    int64_t Down = 1;
    int X(int64_t units) const {
        return static_cast<int>(std::clamp<int64_t>(units, 0, LargestDialogUnits) * Across / QuartersPerCharacter);
    }
    int Y(int64_t units) const {
        return static_cast<int>(std::clamp<int64_t>(units, 0, LargestDialogUnits) * Down / EighthsPerLine);
    }
};

// The font is set before its metrics are read, so the scale matches the font the controls will
// use.
Scale PrepareForm(forms::Form& form, const std::string& caption) {
    form.SetCaption(caption);
    form.SetBorderStyle(forms::BorderStyle::Dialog);
    form.SetBorderIcons(forms::biSystemMenu);
    form.SetPosition(forms::FormPosition::ScreenCenter);
    form.SetFont(forms::MakeFont("MS Sans Serif", 11));
    const platform::TextMetrics metrics = platform::GetFontMetrics(form.GetFont());
    return {metrics.AveCharWidth, metrics.Height};
}

// A control of a name no other control of the form (nor the form) has: dialog scripts and the reading back of the
// edit boxes find controls by name.
template <typename Control>
Control& AddNamed(Interpreter& script, forms::Form& form, const std::string& name, SourcePlace place) {
    // The check comes before Add, and a duplicate stops the script at the item's place instead of
    // producing a form with two controls of the same name.
    if (form.Find(name) != nullptr)
        script.Fail(place, "the dialog " + form.Name() + " would have two controls named " + name +
                               " (names ignore case; the dialog's own name counts)");
    return form.Add<Control>(name);
}

forms::Button& AddButton(Interpreter& script, forms::Form& form, bool ok, SourcePlace place) {
    // Both kinds of button have fixed names, so a second OK button or a second Cancel button fails
    // as a duplicate name.
    auto& button = AddNamed<forms::Button>(script, form, ok ? "OKButton" : "CancelButton", place);
    button.SetCaption(ok ? "OK" : "Cancel");
    button.SetModalResult(ok ? forms::mrOk : forms::mrCancel);
    button.SetDefault(ok);
    button.SetCancel(!ok);
    return button;
}

// The numbers of a dialog definition line, evaluated where the script is now.
std::vector<int64_t> Numbers(Interpreter& script, const std::vector<std::unique_ptr<Expression>>& expressions) {
    std::vector<int64_t> numbers;
    for (const auto& expression : expressions) {
        try {
            numbers.push_back(AsInteger(script.Evaluate(*expression), script.Language()));
        } catch (const ValueError& error) {
            script.Fail(expression->Place, error.what());
        }
    }
    return numbers;
}

std::string TextOf(Interpreter& script, const Expression& expression) {
    try {
        return AsText(script.Evaluate(expression), script.Language());
    } catch (const ValueError& error) {
        script.Fail(expression.Place, error.what());
    }
}

template <typename Control>
Control& AddPlaced(Interpreter& script, forms::Form& form, const std::string& name, const std::vector<int64_t>& box,
                   const Scale& scale, SourcePlace place) {
    // Box is read as left, top, width and height, and each is scaled on its own axis.
    return forms::Place(AddNamed<Control>(script, form, name, place), scale.X(box[0]), scale.Y(box[1]), scale.X(box[2]),
                        scale.Y(box[3]));
}

// A ClientPascal form's size or a box's place, in dialog units as the dialog takes them.
int DialogUnits(const BuiltinCall& call, size_t index) {
    // The argument is clamped to the same range that Scale uses, before it is stored in a form
    // design.
    return static_cast<int>(std::clamp<int64_t>(call.Script.IntegerArgument(call, index), 0, LargestDialogUnits));
}

// Shows the form through the current driver; answers that do not fit it stop the script at Place.
int ShowForm(Interpreter& script, forms::Form& form, SourcePlace place) {
    try {
        return form.ShowModal();
    } catch (const forms::ActionError& error) {
        script.Fail(place, "the dialog \"" + form.Caption() + "\" could not be answered: " + error.what());
    }
}

// Shows a ClientBasic dialog record; on OK its fields take the texts of the edit boxes.
int64_t ShowBasicDialog(Interpreter& script, DialogRecord& record, SourcePlace place) {
    const DialogDefinition& definition = *record.Type;
    forms::Form form(definition.Name, "TScriptDialog");
    const Scale scale = PrepareForm(form, TextOf(script, *definition.Title));
    const std::vector<int64_t> frame = Numbers(script, definition.Geometry);
    // Only the width and height of the frame are used, because the form is centred on the screen.
    form.SetClientSize(scale.X(frame[2]), scale.Y(frame[3]));
    int items = 0;
    for (const DialogItem& item : definition.Items) {
        const std::vector<int64_t> box = Numbers(script, item.Geometry);
        // An item without a field is named by its kind plus a counter that all unnamed items
        // share. Text, textbox Name, text are named "text1", "Name", "text2".
        const std::string name = item.Field.empty() ? item.Kind + std::to_string(++items) : item.Field;
        if (item.Kind == "groupbox") {
            AddPlaced<forms::GroupBox>(script, form, name, box, scale, item.Place)
                .SetCaption(TextOf(script, *item.Caption));
        } else if (item.Kind == "text") {
            auto& label = AddPlaced<forms::Label>(script, form, name, box, scale, item.Place);
            label.SetAutoSize(false);
            label.SetCaption(TextOf(script, *item.Caption));
        } else if (item.Kind == "textbox") {
            AddPlaced<forms::Edit>(script, form, name, box, scale, item.Place).SetText(*record.Field(item.Field));
        } else {
            forms::Place(AddButton(script, form, item.Kind == "okbutton", item.Place), scale.X(box[0]), scale.Y(box[1]),
                         scale.X(box[2]), scale.Y(box[3]));
        }
    }
    // Any result other than OK leaves the record unchanged.
    if (ShowForm(script, form, place) != forms::mrOk)
        return BasicCancel;
    for (auto& [field, text] : record.Fields)
        if (auto* edit = dynamic_cast<forms::Edit*>(form.Find(field)))
            text = edit->Text();
    return BasicOk;
}

} // namespace

void ScriptDialogs::Bind(Interpreter& script) {
    script.Define("Dialog", {1, 1, NoWrittenArguments, [](BuiltinCall& call) -> Value {
                                 // The argument must hold a dialog record, and the form is built
                                 // from the type definition that the record refers to.
                                 auto* record = std::get_if<std::shared_ptr<DialogRecord>>(&call.Arguments[0]);
                                 if (record == nullptr)
                                     call.Script.Fail(call.Place, "Dialog takes a variable of a dialog type");
                                 return ShowBasicDialog(call.Script, **record, call.Place);
                             }});
    script.Define(
        "CreateForm",
        {6, 6, NoWrittenArguments, [this](BuiltinCall& call) -> Value {
             // The lower-cased name is the key, so creating a form again under any letter case
             // replaces it and drops its boxes. Arguments 2 and 3 are not read.
             PascalForm& form = forms_[platform::AsciiLowerText(call.Script.TextArgument(call, 0))];
             form = PascalForm{call.Script.TextArgument(call, 1), DialogUnits(call, 4), DialogUnits(call, 5), {}};
             return std::monostate{};
         }});
    // A box's geometry starts at argument Geometry: at 2 for AddStatic, after its caption, and at
    // 3 for AddEditBox, after its name and bound variable.
    const auto add = [this](BuiltinCall& call, Box box, size_t geometry) {
        auto form = forms_.find(platform::AsciiLowerText(call.Script.TextArgument(call, 0)));
        if (form == forms_.end())
            call.Script.Fail(call.Place, "no form " + call.Script.TextArgument(call, 0) + " was created");
        box.Left = DialogUnits(call, geometry);
        box.Top = DialogUnits(call, geometry + 1);
        box.Width = DialogUnits(call, geometry + 2);
        box.Height = DialogUnits(call, geometry + 3);
        form->second.Boxes.push_back(std::move(box));
    };
    script.Define("AddStatic", {6, 6, NoWrittenArguments, [add](BuiltinCall& call) -> Value {
                                    // A static box has an empty Name. ShowPascalForm tells boxes
                                    // apart by that empty Name.
                                    add(call, Box{call.Script.TextArgument(call, 1), {}, {}}, 2);
                                    return std::monostate{};
                                }});
    script.Define("AddEditBox",
                  {7, 7, NoWrittenArguments, [add](BuiltinCall& call) -> Value {
                       add(call, Box{{}, call.Script.TextArgument(call, 1), call.Script.TextArgument(call, 2)}, 3);
                       return std::monostate{};
                   }});
    script.Define("FormDialog", {1, 1, NoWrittenArguments, [this](BuiltinCall& call) -> Value {
                                     auto found =
                                         forms_.find(platform::AsciiLowerText(call.Script.TextArgument(call, 0)));
                                     if (found == forms_.end())
                                         call.Script.Fail(call.Place, "no form " + call.Script.TextArgument(call, 0) +
                                                                          " was created");
                                     // The value is the form's modal result, not ClientBasic's -1
                                     // or 0.
                                     return ShowPascalForm(call, found->second);
                                 }});
}

int64_t ScriptDialogs::ShowPascalForm(BuiltinCall& call, const PascalForm& design) {
    Interpreter& script = call.Script;
    // Every bound variable is resolved before the form is built, so an undeclared name fails
    // before anything is shown. Bound follows the order of the named boxes, and the later loops
    // rely on that order.
    std::vector<Variable*> bound;
    for (const Box& box : design.Boxes) {
        if (box.Name.empty())
            continue;
        Variable* variable = script.FindVariable(box.Bound);
        if (variable == nullptr)
            script.Fail(call.Place, "the edit box " + box.Name + " shows " + box.Bound + ", which is not declared");
        bound.push_back(variable);
    }
    forms::Form form("DlgForm", "TScriptForm");
    const Scale scale = PrepareForm(form, design.Caption);
    // The buttons go below the design. A design of width 60 and height 50 gives a form width of
    // max(60, 98) = 98, buttonsTop = 56, and a height of 56 + 14 + 6 = 76 units.
    const int buttonsTop = design.Height + ButtonGap;
    form.SetClientSize(scale.X(std::max(design.Width, 2 * ButtonWidth + 3 * ButtonGap)),
                       scale.Y(buttonsTop + ButtonHeight + ButtonGap));
    size_t edit = 0;
    int statics = 0;
    for (const Box& box : design.Boxes) {
        const std::vector<int64_t> frame = {box.Left, box.Top, box.Width, box.Height};
        if (box.Name.empty()) {
            auto& label =
                AddPlaced<forms::Label>(script, form, "Static" + std::to_string(++statics), frame, scale, call.Place);
            label.SetAutoSize(false);
            label.SetCaption(box.Caption);
        } else {
            AddPlaced<forms::Edit>(script, form, box.Name, frame, scale, call.Place)
                .SetText(AsText(bound[edit++]->Content, Dialect::ClientBasic));
        }
    }
    // Right is the buttons' right edge, inset by one gap. With a width of 98 it is 92: OK spans 6
    // to 46 and Cancel spans 52 to 92.
    const int right = std::max(design.Width, 2 * ButtonWidth + 3 * ButtonGap) - ButtonGap;
    forms::Place(AddButton(script, form, true, call.Place), scale.X(right - 2 * ButtonWidth - ButtonGap),
                 scale.Y(buttonsTop), scale.X(ButtonWidth), scale.Y(ButtonHeight));
    forms::Place(AddButton(script, form, false, call.Place), scale.X(right - ButtonWidth), scale.Y(buttonsTop),
                 scale.X(ButtonWidth), scale.Y(ButtonHeight));
    const int result = ShowForm(script, form, call.Place);
    if (result == forms::mrOk) {
        edit = 0;
        for (const Box& box : design.Boxes)
            if (!box.Name.empty())
                script.Assign(*bound[edit++], dynamic_cast<forms::Edit&>(*form.Find(box.Name)).Text(), call.Place);
    }
    return result;
}

} // namespace hostsim::script
