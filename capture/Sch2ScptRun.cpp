// The run of the macro recorder: the object walk, the dialog and the template copy.
#include "capture/Sch2Scpt.h"

#include "capture/Dlg.h"
#include "capture/Sch2ScptDialog.h"
#include "capture/Sch2ScptEmitters.h"
#include "capture/SchProcs.h"
#include "hostkit/ClientClass.h"
#include "hostkit/rt_FileUtil.h"

namespace snapscribe {

namespace {

// The circuit code is taken from the statement writer in pieces of about this size, each of whole lines; a piece
// starts with room for the largest object blocks beyond it, so that it is not copied as it grows.
constexpr std::size_t CircuitCodePiece = 1 << 20;
constexpr std::size_t CircuitCodePieceRoom = CircuitCodePiece + (CircuitCodePiece >> 4);

constexpr const char* GenerationFailed = "A problem occurred while creating script.";

// Destroys the host's iterator also when writing the circuit code fails.
class TIteratorScope {
public:
    explicit TIteratorScope(TSchHandle iterator) : iterator_(iterator) {}
    ~TIteratorScope() { SchAPI_DestroyIterator(iterator_); }
    TIteratorScope(const TIteratorScope&) = delete;
    TIteratorScope& operator=(const TIteratorScope&) = delete;

private:
    TSchHandle iterator_;
};

void WriteLines(std::string_view indent, const std::vector<std::string>& lines, TTextFileWriter& script) {
    for (const std::string& line : lines) {
        script.Write(indent);
        script.WriteLine(line);
    }
}

} // namespace

bool TMacroRecorder::Execute() {
    const auto document = hostkit::ViewOwnerDocument(documentView_.Get());
    if (hostkit::DocumentFileName(document.Get()).empty())
        return false;
    if (GenerateScript())
        return true;
    messages_.ShowError(GenerationFailed);
    return false;
}

bool TMacroRecorder::GenerateScript() {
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
    if (!CaptureObjects())
        return false;
    BuildDialog();
    WriteScript();
    return true;
}

void TMacroRecorder::ReadTemplate(const std::string& templatePath) {
    TTextFileReader source(templatePath);
    std::string line;
    while (source.ReadLine(line))
        templateLines_.push_back(line);
    for (const std::string& templateLine : templateLines_)
        if (FindPlaceholder(templateLine) == phCircuitCode) {
            circuitIndent_ = LeadingBlanks(templateLine);
            break;
        }
}

bool TMacroRecorder::CaptureObjects() {
    if (documentHandle_ == 0)
        return false;
    statements_.SetIndent(circuitIndent_);
    const TSchHandle iterator = SchAPI_CreateIterator(documentHandle_, 0);
    if (iterator != 0) {
        const TIteratorScope scope(iterator);
        for (TSchHandle object = SchAPI_GetFirstObject(iterator); object != 0;
             object = SchAPI_GetNextObject(iterator)) {
            const auto wrapper = CreateWrapper(SchAPI_GetObjectIdFromObjectHandle(object) & 127);
            if (!wrapper)
                continue;
            wrapper->Handle = object;
            wrapper->ReadForCapture();
            RecordObject(*wrapper, statements_, variables_);
            if (statements_.Code().size() >= CircuitCodePiece)
                circuitCode_.push_back(statements_.TakeCode(CircuitCodePieceRoom));
        }
    }
    circuitCode_.push_back(statements_.TakeCode(0));
    return true;
}

void TMacroRecorder::BuildDialog() {
    if (variables_.IsEmpty()) {
        hasGlobalVariables_ = false;
        return;
    }
    const TDialogCharWidths widths = MeasureDialogCharWidths();
    if (isPascal_)
        BuildPascalDialog(variables_, widths.Maximum, dialogDeclaration_);
    else
        BuildBasicDialog(variables_, widths.Average, dialogDeclaration_, dialogCode_);
}

void TMacroRecorder::WriteScript() {
    TTextFileWriter script(macroFileName_);
    for (const std::string& line : templateLines_) {
        script.WriteLine(line);
        const TPlaceholder placeholder = FindPlaceholder(line);
        if (placeholder != phNone)
            WriteExpansion(placeholder, LeadingBlanks(line), script);
    }
    script.Close();
}

void TMacroRecorder::WriteExpansion(TPlaceholder placeholder, std::string_view indent, TTextFileWriter& script) {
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
        WriteCircuitCode(indent, script);
        break;
    case phVariablesInitialisation:
        WriteLines(indent, VariablesInitialisationLines(variables_, hasGlobalVariables_, isPascal_), script);
        break;
    case phNone:
        return;
    }
}

void TMacroRecorder::WriteCircuitCode(std::string_view indent, TTextFileWriter& script) {
    if (indent == circuitIndent_) {
        for (const std::string& piece : circuitCode_)
            script.Write(piece);
        return;
    }
    // Another circuit-code placeholder of the template, indented otherwise: each line with its own indentation.
    for (std::string_view piece : circuitCode_) {
        while (!piece.empty()) {
            const std::size_t lineEnd = piece.find('\n') + 1; // every line ends in CR LF
            script.Write(indent);
            script.Write(piece.substr(circuitIndent_.size(), lineEnd - circuitIndent_.size()));
            piece.remove_prefix(lineEnd);
        }
    }
}

} // namespace snapscribe
