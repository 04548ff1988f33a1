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
    // The statements of the parameters are always inline (the compiler would not inline them of its own accord): a
    // capture writes millions of them, and a name known where the emitter gives it is copied as a constant.
    // AddStringParameter("<Name>", <Literal>): Literal is written as given (a quoted text or a script expression).
    [[gnu::always_inline]] void AddStringParameter(std::string_view name, std::string_view literal) {
        TCodeAppender line = BeginStringParameter(name, literal.size());
        line.Text(literal);
        EndParameter(line);
    }
    // A sheet text, quoted so that the script gets it back unchanged (see DoubleQuotedLiteral).
    [[gnu::always_inline]] void AddTextParameter(std::string_view name, std::string_view text) {
        TCodeAppender line = BeginStringParameter(name, MaxQuotedLiteralLength(text.size()));
        line.DoubleQuotedLiteral(text, isPascal_);
        EndParameter(line);
    }
    [[gnu::always_inline]] void AddIntegerValue(std::string_view name, std::int32_t value) {
        TCodeAppender line = BeginStringParameter(name, CharLength + MaxNumberLength + CharLength);
        line.Char('"').Number(value).Char('"');
        EndParameter(line);
    }
    [[gnu::always_inline]] void AddByteValue(std::string_view name, std::uint8_t value) {
        AddIntegerValue(name, value);
    }
    void AddAngleValue(std::string_view name, const TReal48& angle);
    // "True" when Flag is exactly 1, "False" otherwise.
    [[gnu::always_inline]] void AddBooleanParameter(std::uint8_t flag, std::string_view name) {
        AddStringParameter(name, flag == 1 ? TrueLiteral : FalseLiteral);
    }
    // AddIntegerParameter("<Name>.X",<dx> + X) and the same for Y.
    [[gnu::always_inline]] void AddLocationParameter(std::string_view name, std::int32_t x, std::int32_t y) {
        // In 64 bits: a point and a reference far apart on opposite sides must not wrap around.
        AddIntegerOffset(name, 'X', std::int64_t{x} - referenceX_);
        AddIntegerOffset(name, 'Y', std::int64_t{y} - referenceY_);
    }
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
    // The fixed texts of the statements.
    static constexpr std::string_view LineEnd = "\r\n";
    static constexpr std::string_view StringParameterOpen = "AddStringParameter(\"";
    static constexpr std::string_view StringParameterNext = "\", ";
    static constexpr std::string_view IntegerParameterOpen = "AddIntegerParameter(\"";
    static constexpr std::string_view IntegerParameterNext = "\",";
    static constexpr std::string_view OffsetPlus = " + ";
    // ".X" after the name, "X)" after the offset.
    static constexpr std::size_t AxisSuffixLength = 2;
    static constexpr std::string_view TrueLiteral = "\"True\"";
    static constexpr std::string_view FalseLiteral = "\"False\"";
    // A character: a quote, a parenthesis or the terminator.
    static constexpr std::size_t CharLength = 1;

    // A statement whose text between prefix and terminator takes at most BodyLength characters, its indentation
    // and prefix written.
    [[gnu::always_inline]] TCodeAppender BeginStatement(std::size_t bodyLength) {
        TCodeAppender line(code_, statementStart_.size() + bodyLength + CharLength + LineEnd.size());
        line.Text(statementStart_);
        return line;
    }
    // Writes the terminator and the end of line and adds the statement to the code.
    [[gnu::always_inline]] void EndStatement(TCodeAppender& line) {
        line.Char(terminator_).Text(LineEnd);
        line.Finish();
    }
    // AddStringParameter("<Name>", up to its literal of at most LiteralLength characters.
    [[gnu::always_inline]] TCodeAppender BeginStringParameter(std::string_view name, std::size_t literalLength) {
        TCodeAppender line = BeginStatement(StringParameterOpen.size() + name.size() + StringParameterNext.size() +
                                            literalLength + CharLength);
        line.Text(StringParameterOpen).Text(name).Text(StringParameterNext);
        return line;
    }
    // Closes a parameter statement: ")", LineTerminator, end of line.
    [[gnu::always_inline]] void EndParameter(TCodeAppender& line) {
        line.Char(')');
        EndStatement(line);
    }
    // AddIntegerParameter("<Name>.<Axis>",<Offset> + <Axis>).
    [[gnu::always_inline]] void AddIntegerOffset(std::string_view name, char axis, std::int64_t offset) {
        TCodeAppender line =
            BeginStatement(IntegerParameterOpen.size() + name.size() + AxisSuffixLength + IntegerParameterNext.size() +
                           MaxNumberLength + OffsetPlus.size() + AxisSuffixLength);
        line.Text(IntegerParameterOpen).Text(name).Char('.').Char(axis).Text(IntegerParameterNext);
        line.Number(offset).Text(OffsetPlus).Char(axis);
        EndParameter(line);
    }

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
