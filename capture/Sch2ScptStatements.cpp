/*
 * Builds the script's statement lines in the writer's code buffer. Each method sizes a
 * TCodeAppender for the longest text its statement can take, then writes the indentation and
 * prefix, the body, the terminator and CR LF, and Finish adds the line to the code. With the
 * Pascal flag the prefix is empty and the terminator is ';'; otherwise each line starts with "Call
 * " and ends with a blank. SetIndent affects only the lines written after it, since each statement
 * copies the stored start. DrainTo hands the collected code to the script file and empties the
 * buffer.
 */
#include "capture/Sch2ScptStatements.h"

#include "capture/Sch2ScptFormats.h"

#include <algorithm>

namespace snapscribe {

namespace {

constexpr std::string_view ResetParametersText = "ResetParameters";
constexpr std::string_view RunProcessOpen = "RunProcess(\"Sch:";
constexpr std::string_view RunProcessClose = "\")";

// "Location" and a vertex's number.
constexpr std::string_view VertexNamePrefix = "Location";
// Room for the prefix and the longest number, with no terminating zero: the name is passed on as a
// view with its own length.
constexpr std::size_t MaxVertexNameLength = VertexNamePrefix.size() + MaxNumberLength;

} // namespace

TStatementWriter::TStatementWriter(bool isPascal, std::int32_t referenceX, std::int32_t referenceY)
    : isPascal_(isPascal), prefix_(isPascal ? "" : "Call "), terminator_(isPascal ? ';' : ' '), referenceX_(referenceX),
      referenceY_(referenceY), statementStart_(prefix_) {}

void TStatementWriter::SetIndent(std::string_view indent) {
    statementStart_ = indent;
    statementStart_ += prefix_;
    indentLength_ = indent.size();
}

void TStatementWriter::WriteStatement(std::string_view statement) {
    TCodeAppender line = BeginStatement(statement.size());
    line.Text(statement);
    EndStatement(line);
}

void TStatementWriter::EndBlock() {
    TCodeAppender line(code_, indentLength_ + LineEnd.size());
    // Only the indentation part of statementStart_ is written, without the prefix, so a block's
    // closing line holds just blanks and CR LF.
    line.Text(std::string_view(statementStart_).substr(0, indentLength_)).Text(LineEnd);
    line.Finish();
}

void TStatementWriter::DrainTo(TTextFileWriter& script) {
    script.Write(code_.View());
    code_.Clear();
}

void TStatementWriter::ResetParameters() {
    WriteStatement(ResetParametersText);
}

void TStatementWriter::RunProcess(std::string_view name) {
    TCodeAppender line = BeginStatement(RunProcessOpen.size() + name.size() + RunProcessClose.size());
    line.Text(RunProcessOpen).Text(name).Text(RunProcessClose);
    EndStatement(line);
}

void TStatementWriter::AddAngleValue(std::string_view name, const TReal48& angle) {
    TCodeAppender line = BeginStringParameter(name, CharLength + RealLength + CharLength);
    line.Char('"').Real(angle.ToDouble()).Char('"');
    EndParameter(line);
}

void TStatementWriter::AddVertexParameters(std::span<const TSchPoint> vertices) {
    char name[MaxVertexNameLength];
    char* const number = std::copy(VertexNamePrefix.begin(), VertexNamePrefix.end(), name);
    std::int64_t index = 0;
    for (const TSchPoint& vertex : vertices) {
        // Numbering starts at 1 because of the pre-increment, so the first vertex gives
        // Location1.X and Location1.Y.
        const char* end = std::to_chars(number, name + MaxVertexNameLength, ++index).ptr;
        AddLocationParameter(std::string_view(name, static_cast<std::size_t>(end - name)), vertex.X, vertex.Y);
    }
}

} // namespace snapscribe
