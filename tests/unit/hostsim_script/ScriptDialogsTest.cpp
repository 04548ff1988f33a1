// The variables dialog of a captured script, in the form the capture writes it: an ordinary form of the forms model
// that any driver plays, its edit boxes preset with the defaults and read back on OK.
#include "ScriptFixture.h"

#include "hostsim/script/ScriptDialogs.h"
#include "hostsim/script/ScriptReader.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Driver.h"
#include "platform/forms/Form.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace hostsim::script {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The default "100k" is put into Dlg.xRF before Dialog(Dlg) shows the form. A result of 0 leaves
// the Sub before any process runs. The field also goes through the variable xRF, so PartType and
// Copy both carry what was typed.
const char* BasicDialog = R"(
Dim R As Integer
Dim xRF
Sub Main
    R = -1
    Begin Dialog DlgType 110, 100, 127, 67, "Circuit Capture Wizard"
       GroupBox 8, 8, 111, 36, "", .GrpBox1
       Text    18, 20, 21, 12, "RF:"
       TextBox 39, 20, 70, 12, .xRF
       OKButton 55, 47, 32, 12
       CancelButton 87, 47, 32, 12
    End Dialog

    Dim Dlg As DlgType
    Dlg.xRF = "100k"

    R = Dialog(Dlg)
    If R = 0 Then Exit Sub
    xRF = Dlg.xRF
    Call AddStringParameter("PartType", Dlg.xRF)
    Call AddStringParameter("Copy", xRF)
    Call RunProcess("Sch:PlacePart")
End Sub
)";

// The edit box is tied to the variable xRF, which starts as '100k'. The process runs only when
// FormDialog returns 1, and the test below shows that OK or Enter gives 1 while Escape gives
// something else.
const char* PascalDialog = R"(
Var
    R : Integer;
    xRF : ShortString = '100k';
Begin
    R := 1;
    Begin
        CreateForm ('DlgForm', 'Circuit Capture Wizard', 100, 100, 184, 32);
        AddStatic  ('DlgForm', 'xRF:', 11, 11, 42, 9);
        AddEditBox ('DlgForm', 'xRF', 'xRF', 42, 11, 70, 9);
        R := FormDialog('DlgForm')
    End;
    If R = 1 Then
    Begin
        AddStringParameter("PartType", xRF);
        RunProcess("Sch:PlacePart");
    End;
End.
)";

// "set xRF 47k" types into the box, and "key Enter" confirms without typing, which leaves the
// preset 100k. Cancel or Escape records no process. In the Pascal case a value with a single quote
// and double quotes comes through unchanged.
TEST(ScriptDialogs, OkTakesTheTypedValuesAndCancelEndsTheScript) {
    EXPECT_THAT(RunRecorded(BasicDialog, Dialect::ClientBasic, "set xRF 47k\nclick OKButton\n"),
                ElementsAre("Sch:PlacePart PartType=47k | Copy=47k"));
    EXPECT_THAT(RunRecorded(BasicDialog, Dialect::ClientBasic, "key Enter\n"),
                ElementsAre("Sch:PlacePart PartType=100k | Copy=100k"));
    EXPECT_THAT(RunRecorded(BasicDialog, Dialect::ClientBasic, "set xRF 47k\nclick CancelButton\n"), IsEmpty());

    EXPECT_THAT(RunRecorded(PascalDialog, Dialect::ClientPascal, "set xRF 'a \"b\"\nclick OKButton\n"),
                ElementsAre("Sch:PlacePart PartType='a \"b\""));
    EXPECT_THAT(RunRecorded(PascalDialog, Dialect::ClientPascal, "key Enter\n"),
                ElementsAre("Sch:PlacePart PartType=100k"));
    EXPECT_THAT(RunRecorded(PascalDialog, Dialect::ClientPascal, "key Escape\n"), IsEmpty());
}

// A ClientPascal form with one edit box named Name, its form's size Width by Height.
std::string PascalForm(const std::string& name, const std::string& width, const std::string& height) {
    // The same Width is used as the form's width and as the edit box's left and width, so extreme
    // sizes reach the control's position as well. Name is put inside a Pascal string literal as it
    // is, so it must not contain a quote.
    return "Var S : String;\nBegin\n  CreateForm('Dlg', 'T', 0, 0, " + width + ", " + height +
           ");\n  AddStatic('Dlg', 'S:', 4, 4, 20, 10);\n  AddEditBox('Dlg', '" + name + "', 'S', " + width + ", 4, " +
           width + ", " + height + ");\n  FormDialog('Dlg');\n  RunProcess(S);\nEnd.\n";
}

// One form script and the exact error text ErrorOf must return for it when its dialog is confirmed
// with OK.
struct FormCase {
    const char* Name;
    Dialect Language;
    std::string Source;
    const char* Error; // the whole error; empty: the dialog shows and is confirmed
};

std::ostream& operator<<(std::ostream& out, const FormCase& c) {
    return out << c.Name;
}

const FormCase FormCases[] = {
    {"HugeSizesAreTakenAsTheLargestDialog", Dialect::ClientPascal, PascalForm("E", "2147483647", "2147483647"), ""},
    {"NegativeSizesAreTakenAsNone", Dialect::ClientPascal, PascalForm("E", "-2147483648", "-2147483648"), ""},
    {"AnEditBoxNamedLikeItsFormIsRefused", Dialect::ClientPascal, PascalForm("dlgform", "100", "40"),
     "test.trp:6:3: the dialog DlgForm would have two controls named dlgform (names ignore case; the dialog's own "
     "name counts)"},
    {"AnEditBoxNamedLikeAButtonIsRefused", Dialect::ClientPascal, PascalForm("OKButton", "100", "40"),
     "test.trp:6:3: the dialog DlgForm would have two controls named OKButton (names ignore case; the dialog's own "
     "name counts)"},
    {"AnEditBoxNamedLikeAStaticIsRefused", Dialect::ClientPascal, PascalForm("Static1", "100", "40"),
     "test.trp:6:3: the dialog DlgForm would have two controls named Static1 (names ignore case; the dialog's own "
     "name counts)"},
    {"AFieldNamedLikeItsDialogIsRefused", Dialect::ClientBasic,
     "Sub Main\n  Begin Dialog Dlg 0, 0, 100, 40, \"T\"\n    TextBox 4, 4, 60, 12, .dlg\n    OKButton 4, 20, 30, 12\n"
     "  End Dialog\n  Dim D As Dlg\n  Dialog D\nEnd Sub\n",
     "test.bas:3:5: the dialog Dlg would have two controls named dlg (names ignore case; the dialog's own name "
     "counts)"},
};

class ScriptForms : public ::testing::TestWithParam<FormCase> {};

// The action only clicks OK, so an empty result means the form was shown, confirmed and the script
// ran to its end.
TEST_P(ScriptForms, ShowOrStopWithAnErrorAtTheirPlace) {
    const FormCase& c = GetParam();
    EXPECT_EQ(ErrorOf(c.Source, c.Language, {}, "click OKButton\n"), c.Error);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScriptForms, ::testing::ValuesIn(FormCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Records what the form shows and confirms it.
class InspectingDriver : public platform::forms::Driver {
public:
    // Only a reference to the caller's vector is kept, so that vector must outlive the driver.
    explicit InspectingDriver(std::vector<std::string>& seen) : seen_(seen) {}
    // Writes one line for the caption, then one line per control in form order: its kind and name,
    // then the text of an edit box or a caption that is not empty, plus "(no size)" when the width
    // or height is zero or less.
    void RunModal(platform::forms::Form& form) override {
        seen_.push_back("form " + form.Caption());
        for (const auto& control : form.Controls()) {
            std::string line = std::string(platform::forms::KindName(control->Kind())) + " " + control->Name();
            if (auto* edit = dynamic_cast<platform::forms::Edit*>(control.get()))
                line += " = " + edit->Text();
            else if (!control->Caption().empty())
                line += " \"" + control->Caption() + "\"";
            if (control->Width() <= 0 || control->Height() <= 0)
                line += " (no size)";
            seen_.push_back(line);
        }
        // The form is confirmed as if OK had been pressed, so the script goes past its Dialog
        // call.
        form.SetModalResult(platform::forms::mrOk);
    }
    // No file dialog is answered; returning nullopt gives back no file name.
    std::optional<std::string> RunFileDialog(const platform::forms::FileDialog&) override { return std::nullopt; }

private:
    std::vector<std::string>& seen_;
};

TEST(ScriptDialogs, AreOrdinaryFormsWithNamedControlsPresetWithTheDefaults) {
    std::vector<std::string> seen;
    {
        platform::forms::ScopedDriver driver(std::make_unique<InspectingDriver>(seen));
        const Program program = ReadScript(BasicDialog, Dialect::ClientBasic, "dialog.bas");
        Interpreter interpreter(program);
        // Only the dialog routines and the host processes are bound here, without the standard
        // routines that RunRecorded adds. The process callback answers every process with an empty
        // string.
        ScriptDialogs dialogs;
        dialogs.Bind(interpreter);
        HostBindings processes([](std::string_view, const ParameterEntries&) { return std::string(); });
        processes.Bind(interpreter);
        interpreter.Run();
    }
    // The expected lines show that the label gets the name text1, the two buttons get the captions
    // OK and Cancel, and the group box with its empty caption shows no caption.
    EXPECT_THAT(seen, ElementsAre("form Circuit Capture Wizard", "group box GrpBox1", "label text1 \"RF:\"",
                                  "edit box xRF = 100k", "button OKButton \"OK\"", "button CancelButton \"Cancel\""));
}

} // namespace
} // namespace hostsim::script
