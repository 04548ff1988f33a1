// The dialogs a script shows: ClientBasic's Dialog(record) for a dialog definition, ClientPascal's CreateForm,
// AddStatic, AddEditBox and FormDialog. Each becomes an ordinary form of the forms model, shown modally, so every
// driver plays it (a dialog script, the terminal, real windows). Its edit boxes are named after the record's
// fields or the edit boxes; its buttons are OKButton and CancelButton.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace hostsim::script {

class Interpreter;
struct BuiltinCall;

class ScriptDialogs {
public:
    // Defines the dialog routines in Script; they use this object, which must outlive the run.
    void Bind(Interpreter& script);

private:
    struct Box {
        std::string Caption; // a static's text
        std::string Name;    // an edit box's name
        std::string Bound;   // the variable an edit box shows and sets
        int Left = 0, Top = 0, Width = 0, Height = 0;
    };
    struct PascalForm {
        std::string Caption;
        int Width = 0, Height = 0;
        std::vector<Box> Boxes;
    };

    // Shows a ClientPascal form with OK and Cancel below its boxes; on OK the edit boxes' variables take their
    // texts. Answers the modal result.
    int64_t ShowPascalForm(BuiltinCall& call, const PascalForm& design);

    std::map<std::string, PascalForm> forms_; // by lower-case name
};

} // namespace hostsim::script
