// The run of the macro recorder: the template, the variables, the dialog and the script with its circuit code.
#include "capture/Sch2Scpt.h"

#include "capture/Dlg.h"
#include "capture/Sch2ScptDialog.h"
#include "capture/Sch2ScptEmitters.h"
#include "capture/Sch2ScptObjectWalk.h"
#include "capture/Sch2ScptWrappers.h"
#include "capture/SchClass.h"
#include "capture/SchProcs.h"
#include "hostkit/ClientClass.h"
#include "hostkit/rt_FileUtil.h"

#include <memory>

namespace snapscribe {

namespace {

// The circuit code goes to the script whenever an object's block ends with at least this much in the buffer; the
// buffer starts with room for the largest object blocks beyond it, so that it does not grow.
constexpr std::size_t CircuitCodeDrain = 1 << 20;
// Room is 1048576 + 65536 = 1114112 bytes. The buffer is drained once it reaches the drain size
// after a block, so it holds less than the drain size plus one block.
constexpr std::size_t CircuitCodeRoom = CircuitCodeDrain + (CircuitCodeDrain >> 4);

constexpr const char* GenerationFailed = "A problem occurred while creating script.";

void WriteLines(std::string_view indent, const std::vector<std::string>& lines, TTextFileWriter& script) {
    for (const std::string& line : lines) {
        // Each expanded line gets the placeholder line's own indent.
        script.Write(indent);
        script.WriteLine(line);
    }
}

} // namespace

bool TMacroRecorder::Execute() {
    const auto document = hostkit::ViewOwnerDocument(documentView_.Get());
    // A document with an empty file name ends the run with false and no message.
    if (hostkit::DocumentFileName(document.Get()).empty())
        return false;
    if (GenerateScript())
        return true;
    // Every failure of GenerateScript ends in this one error message, including a template that
    // could not be found, which was already reported.
    messages_.ShowError(GenerationFailed);
    return false;
}

bool TMacroRecorder::GenerateScript() {
    // A macro file name longer than SetUpTextMaxLength fails before the template is even searched
    // for.
    if (macroFileName_.size() > SetUpTextMaxLength)
        return false;
    const std::string templateName = TemplateName(isPascal_);
    std::string templatePath = templateName;
    if (!hostkit::FindSupportFile(templatePath)) {
        messages_.ShowInformation(templateName + " template file cannot be found.  Process aborted!");
        return false;
    }
    ReadTemplate(templatePath);
    // Without a document nothing can be captured: fail before the script file is touched.
    if (documentHandle_ == 0)
        return false;
    // First pass: the dialog is built from the empty variable list and the script is written; this
    // fails only when a recorded part declares a variable.
    BuildDialog();
    if (WriteScript(TVariables::NoneSoFar))
        return true;
    // Second pass: the entries the stopped pass added are dropped, a separate walk gathers every
    // part's variable, and the dialog and script are built again. This WriteScript cannot be
    // stopped by a variable, so its result is not checked.
    variables_ = TStrList();
    GatherVariables();
    BuildDialog();
    WriteScript(TVariables::Gathered);
    return true;
}

void TMacroRecorder::ReadTemplate(const std::string& templatePath) {
    TTextFileReader source(templatePath);
    std::string line;
    while (source.ReadLine(line))
        templateLines_.push_back(line);
}

void TMacroRecorder::GatherVariables() {
    const auto wrappers = std::make_unique<TWalkWrappers>();
    WalkObjects(documentHandle_, [this, &wrappers](TSchHandle object) {
        const std::uint8_t hostId = SchAPI_GetObjectIdFromObjectHandle(object);
        // Only objects the host reports as parts are read, and the cast relies on that check.
        if (WrapperKind(hostId) == skPart)
            DeclarePartVariable(static_cast<const TSchPart&>(*wrappers->Read(object, hostId)), variables_);
        return true;
    });
}

void TMacroRecorder::BuildDialog() {
    hasGlobalVariables_ = !variables_.IsEmpty();
    // Without variables, no dialog is measured or built.
    if (!hasGlobalVariables_)
        return;
    const TDialogCharWidths widths = MeasureDialogCharWidths();
    // ClientPascal sizes its dialog by the maximum character width; ClientBasic uses the average
    // width and also gets dialog code.
    if (isPascal_)
        BuildPascalDialog(variables_, widths.Maximum, dialogDeclaration_);
    else
        BuildBasicDialog(variables_, widths.Average, dialogDeclaration_, dialogCode_);
}

bool TMacroRecorder::WriteScript(TVariables variables) {
    TTextFileWriter script(macroFileName_);
    for (const std::string& line : templateLines_) {
        script.WriteLine(line);
        // The placeholder's own line is copied first, and its expansion follows, indented by that
        // line's leading blanks.
        const TPlaceholder placeholder = FindPlaceholder(line);
        if (placeholder != phNone && !WriteExpansion(placeholder, LeadingBlanks(line), script, variables))
            return false;
    }
    script.Close();
    return true;
}

bool TMacroRecorder::WriteExpansion(TPlaceholder placeholder, std::string_view indent, TTextFileWriter& script,
                                    TVariables variables) {
    switch (placeholder) {
    case phGlobalVariables:
        WriteLines(indent, GlobalVariableLines(variables_, hasGlobalVariables_, isPascal_), script);
        break;
    case phDialogDeclaration:
        WriteLines(indent, dialogDeclaration_.Lines(), script);
        break;
    case phDialogCode:
        WriteLines(indent, dialogCode_.Lines(), script);
        break;
    case phCircuitCode:
        return WriteCircuitCode(indent, script, variables);
    case phVariablesInitialisation:
        WriteLines(indent, VariablesInitialisationLines(variables_, hasGlobalVariables_, isPascal_), script);
        break;
    case phNone:
        break;
    }
    return true;
}

bool TMacroRecorder::WriteCircuitCode(std::string_view indent, TTextFileWriter& script, TVariables variables) {
    statements_.SetIndent(indent);
    statements_.ReserveCode(CircuitCodeRoom);
    const auto wrappers = std::make_unique<TWalkWrappers>();
    const bool walked = WalkObjects(documentHandle_, [&](TSchHandle object) {
        TSchObject* const wrapper = wrappers->Read(object, SchAPI_GetObjectIdFromObjectHandle(object));
        if (wrapper == nullptr)
            return true;
        RecordObject(*wrapper, statements_, variables_);
        // In the first pass, the first block that declares a variable stops the walk, since the
        // dialog was built from an empty list.
        if (variables == TVariables::NoneSoFar && !variables_.IsEmpty())
            return false;
        // Checked after whole blocks only, so a block is never split across drains.
        if (statements_.CodeSize() >= CircuitCodeDrain)
            statements_.DrainTo(script);
        return true;
    });
    if (!walked) {
        // The code of the stopped pass is thrown away, so the second pass does not write it.
        statements_.DiscardCode();
        return false;
    }
    // Whatever is left below the drain size goes out at the end.
    statements_.DrainTo(script);
    return true;
}

} // namespace snapscribe
