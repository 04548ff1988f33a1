// The run of the macro recorder: the template, the object walk, the dialog and the script written once.
#include "capture/Sch2Scpt.h"

#include "capture/Dlg.h"
#include "capture/Sch2ScptDialog.h"
#include "capture/Sch2ScptEmitters.h"
#include "capture/SchProcs.h"
#include "hostkit/ClientClass.h"
#include "hostkit/rt_FileUtil.h"

namespace snapscribe {

namespace {

constexpr const char* GenerationFailed = "A problem occurred while creating script.";

// Destroys the host's iterator also when capturing fails.
class TIteratorScope {
public:
    explicit TIteratorScope(TSchHandle iterator) : iterator_(iterator) {}
    ~TIteratorScope() { SchAPI_DestroyIterator(iterator_); }
    TIteratorScope(const TIteratorScope&) = delete;
    TIteratorScope& operator=(const TIteratorScope&) = delete;

private:
    TSchHandle iterator_;
};

std::vector<std::string> ReadTemplate(const std::string& path) {
    TTextFileReader source(path);
    std::vector<std::string> lines;
    for (std::string line; source.ReadLine(line);)
        lines.push_back(line);
    return lines;
}

// The indentation of the first circuit-code placeholder, which the circuit code is generated with.
std::string_view CircuitCodeIndent(const std::vector<std::string>& templateLines) {
    for (const std::string& line : templateLines)
        if (FindPlaceholder(line) == phCircuitCode)
            return LeadingBlanks(line);
    return {};
}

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
    // Without a document nothing can be captured: fail before the script file is touched.
    if (documentHandle_ == 0)
        return false;
    const std::vector<std::string> templateLines = ReadTemplate(templatePath);
    statements_.SetIndent(CircuitCodeIndent(templateLines));
    CaptureObjects();
    BuildDialog();
    WriteScript(templateLines);
    return true;
}

void TMacroRecorder::CaptureObjects() {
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
        }
    }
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

void TMacroRecorder::WriteScript(const std::vector<std::string>& templateLines) {
    TTextFileWriter script(macroFileName_);
    for (const std::string& line : templateLines) {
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
    const std::string_view code = statements_.Code();
    const std::string_view generated = statements_.Indent();
    if (indent == generated) {
        script.Write(code);
        return;
    }
    // A further placeholder indented otherwise: every line starts with the generated indentation, which is replaced.
    for (std::size_t start = 0; start < code.size();) {
        const std::size_t lineFeed = code.find('\n', start);
        const std::size_t end = lineFeed == std::string_view::npos ? code.size() : lineFeed + 1;
        script.Write(indent);
        script.Write(code.substr(start + generated.size(), end - start - generated.size()));
        start = end;
    }
}

} // namespace snapscribe
