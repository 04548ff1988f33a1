/*
 * Reads ClientBasic source into the Program tree that both dialects share, by recursive descent
 * over the tokens that ParserBase supplies. Run accepts only declarations, routines and dialog
 * definitions at the top level; statements are read only inside a routine body or a nested block,
 * by ParseBlock, until a terminator test passes. Each statement must end with ":" or a line end
 * through EndOfStatement, and blank lines and empty ":" statements are skipped wherever a
 * statement may begin. Parsing after a FailHere or Fail relies on that call not returning, e.g.
 * ParseDialogItem dereferences form right after its check.
 */
#include "hostsim/script/BasicParser.h"

#include "hostsim/script/ParserBase.h"

#include <array>
#include <functional>

namespace hostsim::script {

namespace {

// The words that IsKeyword reports to ParserBase, compared by lower-case key; the array holds 22
// entries.
constexpr std::array<std::string_view, 22> Keywords = {
    "and",      "as", "begin", "byval", "call", "const", "dim",  "else", "elseif", "end", "exit",
    "function", "if", "mod",   "not",   "or",   "sub",   "then", "wend", "while",  "xor", "rem"};

// The dialog items a dialog definition may hold, and whether each takes a caption and a field name.
struct DialogItemForm {
    std::string_view Key;
    bool Caption;
    bool Field; // required ".name"
};
// GroupBox and Text take a caption; TextBox requires a ".name" field; the two buttons take
// neither, though ParseDialogItem still accepts an optional field after any item.
constexpr std::array<DialogItemForm, 5> DialogItemForms = {{
    {"groupbox", true, false},
    {"text", true, false},
    {"textbox", false, true},
    {"okbutton", false, false},
    {"cancelbutton", false, false},
}};
// Left, top, width and height, for a dialog and for each of its items.
constexpr size_t DialogGeometryValues = 4;

class BasicParser : public ParserBase {
public:
    BasicParser(std::string_view source, const std::string& file) : ParserBase(source, Dialect::ClientBasic, file) {}

    Program Run() {
        Program program;
        program.File = file_;
        program.Language = Dialect::ClientBasic;
        while (Peek().Kind != TokenKind::End) {
            // A ":" has already been consumed by AcceptSymbol, so only a line end still needs
            // Next.
            if (AcceptSymbol(":") || Peek().Kind == TokenKind::LineEnd) {
                if (Peek().Kind == TokenKind::LineEnd)
                    Next();
                continue;
            }
            if (AcceptWord("dim"))
                ParseDeclarations(program.Globals, false);
            else if (AcceptWord("const"))
                ParseDeclarations(program.Globals, true);
            else if (AtWord("sub") || AtWord("function"))
                program.Routines.push_back(ParseRoutine());
            else if (AtWord("begin"))
                program.Dialogs.push_back(ParseDialog());
            else
                FailHere("expected Dim, Const, Sub, Function or Begin Dialog outside a Sub (statements belong "
                         "inside Sub Main)");
            // Every top-level item ends here, so "Dim a: Dim b" on one line gives two
            // declarations.
            EndOfStatement();
        }
        return program;
    }

private:
    bool IsKeyword(std::string_view key) const override {
        for (std::string_view keyword : Keywords)
            if (key == keyword)
                return true;
        return false;
    }

    // Only looks; the caller decides whether to consume the ":" or line end.
    bool AtStatementEnd() const {
        return Peek().Kind == TokenKind::LineEnd || Peek().Kind == TokenKind::End || AtSymbol(":");
    }

    void EndOfStatement() {
        // A ":" separates statements on one line and is consumed; otherwise the statement must end
        // at a line end.
        if (AcceptSymbol(":"))
            return;
        if (Peek().Kind != TokenKind::LineEnd)
            FailHere("expected the end of the statement");
        Next();
    }

    // NAME [As TYPE] (= VALUE for constants), separated by commas.
    void ParseDeclarations(std::vector<Declaration>& into, bool constant) {
        // One Declaration per comma-separated name: "Dim a, b As Integer" gives a with the default
        // Variant type and b as Integer.
        do {
            Declaration declaration;
            declaration.Place = Peek().Place;
            const Token& name = ExpectName(constant ? "the name of a constant" : "the name of a variable");
            declaration.Name = name.Text;
            declaration.Key = name.Key;
            declaration.Constant = constant;
            if (AcceptWord("as"))
                declaration.Type = ParseType(!constant);
            // A constant requires "= VALUE"; a variable's Initial is never set here.
            if (constant) {
                ExpectSymbol("=", "and the constant's value");
                declaration.Initial = ParseExpression();
            }
            into.push_back(std::move(declaration));
        } while (AcceptSymbol(","));
    }

    std::unique_ptr<Routine> ParseRoutine() {
        auto routine = std::make_unique<Routine>();
        routine->Place = Peek().Place;
        // Next consumes the Sub or Function word, and its key sets IsFunction.
        routine->IsFunction = Next().Key == "function";
        const std::string_view kind = routine->IsFunction ? "function" : "sub";
        const Token& name = ExpectName(routine->IsFunction ? "the function's name" : "the sub's name");
        routine->Name = name.Text;
        routine->Key = name.Key;
        // "Sub F" and "Sub F()" both give no parameters; ByVal is accepted and dropped, as every
        // parameter is passed by value.
        if (AcceptSymbol("(") && !AcceptSymbol(")")) {
            do {
                AcceptWord("byval");
                Declaration parameter;
                parameter.Place = Peek().Place;
                const Token& parameterName = ExpectName("a parameter name");
                parameter.Name = parameterName.Text;
                parameter.Key = parameterName.Key;
                if (AcceptWord("as"))
                    parameter.Type = ParseType(false);
                routine->Parameters.push_back(std::move(parameter));
            } while (AcceptSymbol(","));
            ExpectSymbol(")", "after the parameters");
        }
        // Only a Function reads a result type; "As" after a Sub's header is left for
        // EndOfStatement to reject.
        if (routine->IsFunction && AcceptWord("as"))
            routine->Result = ParseType(false);
        EndOfStatement();
        // The body ends only at "End Sub" for a Sub and "End Function" for a Function.
        routine->Body = ParseBlock(routine->Place, [&] { return AtEnd(kind); });
        // Consumes End and the Sub or Function word, which AtEnd has already checked.
        Next();
        Next();
        return routine;
    }

    bool AtEnd(std::string_view what) const {
        return AtWord("end") && Peek(1).Kind == TokenKind::Word && Peek(1).Key == what;
    }

    // Statements up to the terminator that Done recognises; the end of the script before it is an error.
    // Opener is the place of the statement that opened the block.
    StatementList ParseBlock(SourcePlace opener, const std::function<bool()>& done) {
        StatementList body;
        for (;;) {
            // Blank lines and empty ":" statements are skipped before the end tests, so a
            // terminator on a later line is still found.
            if (Peek().Kind == TokenKind::LineEnd || AcceptSymbol(":")) {
                if (Peek().Kind == TokenKind::LineEnd)
                    Next();
                continue;
            }
            // The end of the script is reported at the opener, so an unclosed If points at its If.
            if (Peek().Kind == TokenKind::End)
                Fail(opener, "this block is never ended");
            if (done())
                return body;
            body.push_back(ParseStatement());
            EndOfStatement();
        }
    }

    std::unique_ptr<Statement> ParseStatement() {
        const Nesting nesting(*this);
        const SourcePlace place = Peek().Place;
        // Dim is consumed here, Const only looked at; the next line consumes Const and so records
        // which of the two it was: "Const x = 1" gives constant true, "Dim x" false.
        if (AcceptWord("dim") || AtWord("const")) {
            const bool constant = AcceptWord("const");
            auto statement = MakeStatement(Statement::Form::Declare, place);
            ParseDeclarations(statement->Declared, constant);
            return statement;
        }
        if (AtWord("begin")) {
            auto statement = MakeStatement(Statement::Form::Dialog, place);
            statement->DialogType = ParseDialog();
            return statement;
        }
        if (AcceptWord("if"))
            return ParseIf(place);
        // Reads the condition, ends the While line, reads the body up to Wend, then consumes Wend.
        if (AcceptWord("while")) {
            auto statement = MakeStatement(Statement::Form::While, place);
            statement->Value = ParseExpression();
            EndOfStatement();
            statement->Body = ParseBlock(place, [&] { return AtWord("wend"); });
            Next();
            return statement;
        }
        // Exit Sub and Exit Function give the same Exit statement; which word was used is not
        // checked against the enclosing routine.
        if (AcceptWord("exit")) {
            if (!AcceptWord("sub") && !AcceptWord("function"))
                FailHere("expected Sub or Function after Exit");
            return MakeStatement(Statement::Form::Exit, place);
        }
        if (AcceptWord("call")) {
            const Token& name = ExpectName("the name of the routine to call");
            // "Call F" passes no arguments; "Call F(a, b)" passes those in the parentheses.
            return MakeCall(name, place, AtSymbol("(") ? ParseArguments() : decltype(ParseArguments()){});
        }
        const Token& name = ExpectName("a statement");
        // A name followed by "=" or "." is an assignment; ParseFields extends the target, so
        // "Dlg.Caption = x" assigns to a field.
        if (AtSymbol("=") || AtSymbol(".")) {
            auto statement = MakeStatement(Statement::Form::Assign, place);
            auto target = ParseFields(MakeName(name, Expression::Form::Name));
            ExpectSymbol("=", "in the assignment");
            statement->Target = std::move(target);
            statement->Value = ParseExpression();
            return statement;
        }
        // A call without Call: NAME, NAME(ARGUMENTS) or NAME ARGUMENTS, the first of which may be in parentheses.
        std::vector<std::unique_ptr<Expression>> arguments;
        if (AtSymbol("(")) {
            const SourcePlace list = Peek().Place;
            arguments = ParseArguments();
            // "F (a), b" is read as a call with a first argument in parentheses and a second after
            // it; "F(a, b), c" is rejected because the list cannot be extended.
            if (AtSymbol(",") && arguments.size() != 1)
                Fail(list, "arguments in parentheses cannot be followed by more: use Call NAME(ARGUMENTS)");
            while (AcceptSymbol(","))
                arguments.push_back(ParseExpression());
        } else if (!AtStatementEnd() && !AtWord("else")) {
            do
                arguments.push_back(ParseExpression());
            while (AcceptSymbol(","));
        }
        return MakeCall(name, place, std::move(arguments));
    }

    std::unique_ptr<Statement> MakeCall(const Token& name, SourcePlace place,
                                        std::vector<std::unique_ptr<Expression>> arguments) {
        auto statement = MakeStatement(Statement::Form::Call, place);
        statement->Value = MakeName(name, Expression::Form::Call);
        SetOperands(*statement->Value, std::move(arguments));
        return statement;
    }

    // After "If": a one-line If (statements after Then on the same line, an Else part optional) or a block If.
    std::unique_ptr<Statement> ParseIf(SourcePlace place) {
        auto statement = MakeStatement(Statement::Form::If, place);
        statement->Value = ParseExpression();
        ExpectWord("then", "after the condition of If");
        // Anything after Then on the same line makes a one-line If; a line end right after Then
        // starts a block If.
        if (Peek().Kind != TokenKind::LineEnd) {
            statement->Body = ParseLine();
            if (AcceptWord("else"))
                statement->ElseBody = ParseLine();
            return statement;
        }
        // The If body and each ElseIf body end at ElseIf, Else or End If, so the while loop below
        // collects ElseIf parts in order.
        const auto branchEnds = [&] { return AtWord("elseif") || AtWord("else") || AtEnd("if"); };
        statement->Body = ParseBlock(place, branchEnds);
        while (AtWord("elseif")) {
            ConditionalBranch branch;
            branch.Place = Next().Place;
            branch.Condition = ParseExpression();
            ExpectWord("then", "after the condition of ElseIf");
            EndOfStatement();
            branch.Body = ParseBlock(branch.Place, branchEnds);
            statement->Branches.push_back(std::move(branch));
        }
        if (AcceptWord("else"))
            statement->ElseBody = ParseBlock(place, [&] { return AtEnd("if"); });
        // Consumes End and If, which the last block's test has already checked.
        Next();
        Next();
        return statement;
    }

    // The statements of a one-line If part, separated by ":", up to the line end or Else.
    StatementList ParseLine() {
        StatementList body;
        // Stops when no ":" follows a statement, or when a ":" ends the line: "If c Then A: B"
        // gives two statements, "If c Then A:" one.
        do
            body.push_back(ParseStatement());
        while (AcceptSymbol(":") && !AtStatementEnd());
        return body;
    }

    // Exactly count values separated by commas; a missing value or comma is an error.
    std::vector<std::unique_ptr<Expression>> ParseList(size_t count, std::string_view what) {
        std::vector<std::unique_ptr<Expression>> values;
        for (size_t i = 0; i < count; ++i) {
            if (i > 0)
                ExpectSymbol(",", "between the " + std::string(what));
            values.push_back(ParseExpression());
        }
        return values;
    }

    std::string ParseFieldName() {
        ExpectSymbol(".", "before the field name");
        // Returns the field's name as written, without a lower-case key.
        return ExpectName("a field name after \".\"").Text;
    }

    std::shared_ptr<const DialogDefinition> ParseDialog() {
        auto dialog = std::make_shared<DialogDefinition>();
        dialog->Place = Peek().Place;
        ExpectWord("begin", "");
        ExpectWord("dialog", "after Begin");
        const Token& name = ExpectName("the dialog's name");
        dialog->Name = name.Text;
        dialog->Key = name.Key;
        dialog->Geometry = ParseList(DialogGeometryValues, "dialog's left, top, width and height");
        ExpectSymbol(",", "before the dialog's title");
        dialog->Title = ParseExpression();
        EndOfStatement();
        // Items follow line by line up to End Dialog; only blank lines are skipped here, so an
        // empty ":" before an item is read as an item and rejected.
        for (;;) {
            while (Peek().Kind == TokenKind::LineEnd)
                Next();
            if (AcceptWord("end")) {
                ExpectWord("dialog", "to end the dialog definition");
                return dialog;
            }
            dialog->Items.push_back(ParseDialogItem());
            EndOfStatement();
        }
    }

    DialogItem ParseDialogItem() {
        DialogItem item;
        item.Place = Peek().Place;
        const DialogItemForm* form = nullptr;
        // Finds the form whose key matches the next word, which is consumed only once the match is
        // known.
        for (const DialogItemForm& candidate : DialogItemForms)
            if (Peek().Kind == TokenKind::Word && Peek().Key == candidate.Key)
                form = &candidate;
        if (form == nullptr)
            FailHere("expected a dialog item (GroupBox, Text, TextBox, OKButton, CancelButton) or End Dialog");
        item.Kind = Next().Key;
        item.Geometry = ParseList(DialogGeometryValues, "item's left, top, width and height");
        if (form->Caption) {
            ExpectSymbol(",", "before the item's caption");
            item.Caption = ParseExpression();
        }
        // A required field needs its comma; for the other items a trailing comma brings an
        // optional field.
        if (form->Field) {
            ExpectSymbol(",", "before the item's field name");
            item.Field = ParseFieldName();
        } else if (AcceptSymbol(",")) {
            item.Field = ParseFieldName();
        }
        return item;
    }
};

} // namespace

// Parses a whole ClientBasic script, naming it file for error places and in the Program.
Program ParseBasic(std::string_view source, const std::string& file) {
    return BasicParser(source, file).Run();
}

} // namespace hostsim::script
