// The statements of the circuit code: one line each, in the script language the recorder writes.
#pragma once

#include "capture/Sch2ScptCodeBuffer.h"
#include "capture/Sch2ScptTextFile.h"
#include "capture/SchAPITypes.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace snapscribe {

// Collects the circuit code in a buffer, every line (empty ones too) after the indentation of its place in the script;
// the recorder drains it into the script whenever an object's block ends with the buffer full enough. Every position
// is written relative to the reference point, as an offset added to the script's own X and Y. Each statement is
// written in one go, into room made for its longest form.
class TStatementWriter {
public:
    TStatementWriter(bool isPascal, std::int32_t referenceX, std::int32_t referenceY);

    // StatementPrefix, Statement, LineTerminator, end of line.
    void WriteStatement(std::string_view statement);
    // The empty line that ends each object's block.
    void EndBlock();

    void ResetParameters();
    // RunProcess("Sch:<Name>").
    void RunProcess(std::string_view name);
    // AddStringParameter("<Name>", <Literal>): Literal is written as given (a quoted text or a script expression).
    void AddStringParameter(std::string_view name, std::string_view literal);
    // A sheet text, quoted so that the script gets it back unchanged (see DoubleQuotedLiteral).
    void AddTextParameter(std::string_view name, std::string_view text);
    void AddIntegerValue(std::string_view name, std::int32_t value);
    void AddByteValue(std::string_view name, std::uint8_t value);
    void AddAngleValue(std::string_view name, const TReal48& angle);
    // "True" when Flag is exactly 1, "False" otherwise.
    void AddBooleanParameter(std::uint8_t flag, std::string_view name);
    // AddIntegerParameter("<Name>.X",<dx> + X) and the same for Y.
    void AddLocationParameter(std::string_view name, std::int32_t x, std::int32_t y);
    // Location1, Location2, ... one pair per vertex, in order.
    void AddVertexParameters(std::span<const TSchPoint> vertices);

    bool IsPascal() const { return isPascal_; }
    // The blanks every line starts with from now on.
    void SetIndent(std::string_view indent);
    // A copy of the code written since the last drain.
    std::string Code() const { return std::string(code_.View()); }
    std::size_t CodeSize() const { return code_.Size(); }
    // Makes room for Size bytes of code, so that the buffer does not grow until it holds more.
    void ReserveCode(std::size_t size) { code_.Reserve(size); }
    // Writes the code to Script and empties the buffer, which keeps its room for what follows.
    void DrainTo(TTextFileWriter& script);
    // Empties the buffer without writing the code.
    void DiscardCode() { code_.Clear(); }

private:
    // A statement whose text between prefix and terminator takes at most BodyLength characters, its indentation
    // and prefix written.
    TCodeAppender BeginStatement(std::size_t bodyLength);
    // Writes the terminator and the end of line and adds the statement to the code.
    void EndStatement(TCodeAppender& line);
    // AddStringParameter("<Name>", up to its literal of at most LiteralLength characters.
    TCodeAppender BeginStringParameter(std::string_view name, std::size_t literalLength);
    // Closes a parameter statement: ")", LineTerminator, end of line.
    void EndParameter(TCodeAppender& line);
    // AddIntegerParameter("<Name>.<Axis>",<Offset> + <Axis>).
    void AddIntegerOffset(std::string_view name, char axis, std::int64_t offset);

    bool isPascal_;
    std::string_view prefix_;
    char terminator_;
    std::int32_t referenceX_;
    std::int32_t referenceY_;
    // The indentation, then the prefix: the start of every statement, copied as one.
    std::string statementStart_;
    std::size_t indentLength_ = 0;
    TCodeBuffer code_;
};

} // namespace snapscribe
