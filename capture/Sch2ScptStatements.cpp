#include "capture/Sch2ScptStatements.h"

#include "capture/Sch2ScptFormats.h"

#include <algorithm>

namespace snapscribe {

namespace {

// The fixed texts of the statements.
constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view ResetParametersText = "ResetParameters";
constexpr std::string_view RunProcessOpen = "RunProcess(\"Sch:";
constexpr std::string_view RunProcessClose = "\")";
constexpr std::string_view StringParameterOpen = "AddStringParameter(\"";
constexpr std::string_view StringParameterNext = "\", ";
constexpr std::string_view IntegerParameterOpen = "AddIntegerParameter(\"";
constexpr std::string_view IntegerParameterNext = "\",";
constexpr std::string_view OffsetPlus = " + ";
// ".X" after the name, "X)" after the offset.
constexpr std::size_t AxisSuffixLength = 2;
constexpr std::string_view TrueLiteral = "\"True\"";
constexpr std::string_view FalseLiteral = "\"False\"";
// A character: a quote, a parenthesis or the terminator.
constexpr std::size_t CharLength = 1;

// "Location" and a vertex's number.
constexpr std::string_view VertexNamePrefix = "Location";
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

TCodeAppender TStatementWriter::BeginStatement(std::size_t bodyLength) {
    TCodeAppender line(code_, statementStart_.size() + bodyLength + CharLength + LineEnd.size());
    line.Text(statementStart_);
    return line;
}

void TStatementWriter::EndStatement(TCodeAppender& line) {
    line.Char(terminator_).Text(LineEnd);
    line.Finish();
}

TCodeAppender TStatementWriter::BeginStringParameter(std::string_view name, std::size_t literalLength) {
    TCodeAppender line = BeginStatement(StringParameterOpen.size() + name.size() + StringParameterNext.size() +
                                        literalLength + CharLength);
    line.Text(StringParameterOpen).Text(name).Text(StringParameterNext);
    return line;
}

void TStatementWriter::EndParameter(TCodeAppender& line) {
    line.Char(')');
    EndStatement(line);
}

void TStatementWriter::WriteStatement(std::string_view statement) {
    TCodeAppender line = BeginStatement(statement.size());
    line.Text(statement);
    EndStatement(line);
}

void TStatementWriter::EndBlock() {
    TCodeAppender line(code_, indentLength_ + LineEnd.size());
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

void TStatementWriter::AddStringParameter(std::string_view name, std::string_view literal) {
    TCodeAppender line = BeginStringParameter(name, literal.size());
    line.Text(literal);
    EndParameter(line);
}

void TStatementWriter::AddTextParameter(std::string_view name, std::string_view text) {
    TCodeAppender line = BeginStringParameter(name, MaxQuotedLiteralLength(text.size()));
    line.DoubleQuotedLiteral(text, isPascal_);
    EndParameter(line);
}

void TStatementWriter::AddIntegerValue(std::string_view name, std::int32_t value) {
    TCodeAppender line = BeginStringParameter(name, CharLength + MaxNumberLength + CharLength);
    line.Char('"').Number(value).Char('"');
    EndParameter(line);
}

void TStatementWriter::AddByteValue(std::string_view name, std::uint8_t value) {
    AddIntegerValue(name, value);
}

void TStatementWriter::AddAngleValue(std::string_view name, const TReal48& angle) {
    TCodeAppender line = BeginStringParameter(name, CharLength + RealLength + CharLength);
    line.Char('"').Real(angle.ToDouble()).Char('"');
    EndParameter(line);
}

void TStatementWriter::AddBooleanParameter(std::uint8_t flag, std::string_view name) {
    AddStringParameter(name, flag == 1 ? TrueLiteral : FalseLiteral);
}

void TStatementWriter::AddIntegerOffset(std::string_view name, char axis, std::int64_t offset) {
    TCodeAppender line =
        BeginStatement(IntegerParameterOpen.size() + name.size() + AxisSuffixLength + IntegerParameterNext.size() +
                       MaxNumberLength + OffsetPlus.size() + AxisSuffixLength);
    line.Text(IntegerParameterOpen).Text(name).Char('.').Char(axis).Text(IntegerParameterNext);
    line.Number(offset).Text(OffsetPlus).Char(axis);
    EndParameter(line);
}

void TStatementWriter::AddLocationParameter(std::string_view name, std::int32_t x, std::int32_t y) {
    // In 64 bits: a point and a reference far apart on opposite sides must not wrap around.
    AddIntegerOffset(name, 'X', std::int64_t{x} - referenceX_);
    AddIntegerOffset(name, 'Y', std::int64_t{y} - referenceY_);
}

void TStatementWriter::AddVertexParameters(std::span<const TSchPoint> vertices) {
    char name[MaxVertexNameLength];
    char* const number = std::copy(VertexNamePrefix.begin(), VertexNamePrefix.end(), name);
    std::int64_t index = 0;
    for (const TSchPoint& vertex : vertices) {
        const char* end = std::to_chars(number, name + MaxVertexNameLength, ++index).ptr;
        AddLocationParameter(std::string_view(name, static_cast<std::size_t>(end - name)), vertex.X, vertex.Y);
    }
}

} // namespace snapscribe
