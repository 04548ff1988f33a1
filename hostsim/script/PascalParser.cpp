/*
 * Reads ClientPascal source into a Program by recursive descent on top of ParserBase. Run accepts
 * an optional Program line, then Var and Const sections and routines in any order, then the main
 * Begin ... End followed by ".". Routines read their heading, their own sections and a compound
 * body. Statements are built by ParseStatement, which counts one Nesting level each so that deeply
 * nested blocks fail instead of exhausting the stack. ParsePascal is the entry point, building a
 * parser and running it once.
 */
#include "hostsim/script/PascalParser.h"

#include "hostsim/script/ParserBase.h"

#include <array>

namespace hostsim::script {

namespace {

// Only these words are reserved. Any other word, type names such as integer included, can be
// parsed as a name.
constexpr std::array<std::string_view, 19> Keywords = {
    "and", "begin", "const", "div",       "do",      "else", "end", "exit",  "function", "if",
    "mod", "not",   "or",    "procedure", "program", "then", "var", "while", "xor"};

class PascalParser : public ParserBase {
public:
    PascalParser(std::string_view source, const std::string& file) : ParserBase(source, Dialect::ClientPascal, file) {}

    Program Run() {
        Program program;
        program.File = file_;
        program.Language = Dialect::ClientPascal;
        // The program's name is checked to be a name, but it is not stored.
        if (AcceptWord("program")) {
            ExpectName("the program's name");
            ExpectSymbol(";", "after the program's name");
        }
        for (;;) {
            // Sections and routines may alternate in any order and any number, until something
            // that is neither comes next.
            if (ParseSection(program.Globals))
                continue;
            if (AtWord("procedure") || AtWord("function")) {
                program.Routines.push_back(ParseRoutine());
                continue;
            }
            break;
        }
        // The place is taken before Begin is checked, so it points at the main block, or at
        // whatever stands where the block should be.
        program.MainPlace = Peek().Place;
        if (!AtWord("begin"))
            FailHere("expected Var, Const, Procedure, Function or the main Begin");
        program.Main = ParseCompound();
        // The main block ends with "End." while routines end with "End;". Nothing after the "." is
        // examined.
        ExpectSymbol(".", "after the End of the main block");
        return program;
    }

private:
    bool IsKeyword(std::string_view key) const override {
        for (std::string_view keyword : Keywords)
            if (key == keyword)
                return true;
        return false;
    }

    // A Var or Const section into Declarations; false when neither comes next.
    bool ParseSection(std::vector<Declaration>& declarations) {
        // A section continues with another declaration while the next token is a non-keyword word.
        // Var, Const, Procedure, Function and Begin are keywords, so each of them ends the
        // section.
        if (AcceptWord("var")) {
            do
                ParseVariables(declarations);
            while (AtDeclarationStart());
            return true;
        }
        if (AcceptWord("const")) {
            do
                ParseConstant(declarations);
            while (AtDeclarationStart());
            return true;
        }
        return false;
    }

    bool AtDeclarationStart() const { return Peek().Kind == TokenKind::Word && !IsKeyword(Peek().Key); }

    // NAME, NAME : TYPE [= VALUE];
    void ParseVariables(std::vector<Declaration>& declarations) {
        // All names are collected first, so that the single type after ":" applies to each of
        // them. Giving an initial value to a list such as "a, b: Integer = 1" is refused.
        std::vector<Declaration> names;
        do {
            Declaration declaration;
            declaration.Place = Peek().Place;
            const Token& name = ExpectName("the name of a variable");
            declaration.Name = name.Text;
            declaration.Key = name.Key;
            names.push_back(std::move(declaration));
        } while (AcceptSymbol(","));
        ExpectSymbol(":", "and the variable's type");
        const TypeName type = ParseType(false);
        std::unique_ptr<Expression> initial;
        if (AcceptSymbol("=")) {
            if (names.size() > 1)
                Fail(names.front().Place, "only one variable at a time can be given a value");
            initial = ParseExpression();
        }
        ExpectSymbol(";", "after the declaration");
        for (Declaration& declaration : names) {
            declaration.Type = type;
            // Initial can only be set when there is a single name, so this move hands the value to
            // that one declaration. In a list, every declaration gets an empty Initial.
            declaration.Initial = std::move(initial);
            declarations.push_back(std::move(declaration));
        }
    }

    // NAME [: TYPE] = VALUE;
    void ParseConstant(std::vector<Declaration>& declarations) {
        Declaration declaration;
        declaration.Place = Peek().Place;
        const Token& name = ExpectName("the name of a constant");
        declaration.Name = name.Text;
        declaration.Key = name.Key;
        // A typed constant is an initialised variable.
        declaration.Constant = !AcceptSymbol(":");
        if (!declaration.Constant)
            declaration.Type = ParseType(false);
        ExpectSymbol("=", "and the constant's value");
        declaration.Initial = ParseExpression();
        ExpectSymbol(";", "after the constant");
        declarations.push_back(std::move(declaration));
    }

    std::unique_ptr<Routine> ParseRoutine() {
        auto routine = std::make_unique<Routine>();
        routine->Place = Peek().Place;
        // Next consumes Procedure or Function, and the keyword that was consumed decides
        // IsFunction.
        routine->IsFunction = Next().Key == "function";
        const Token& name = ExpectName(routine->IsFunction ? "the function's name" : "the procedure's name");
        routine->Name = name.Text;
        routine->Key = name.Key;
        // Short-circuiting lets a heading have no parentheses at all, or an empty "()". Groups are
        // separated by ";", as in "(a, b: Integer; const s: String)".
        if (AcceptSymbol("(") && !AcceptSymbol(")")) {
            do
                ParseParameterGroup(routine->Parameters);
            while (AcceptSymbol(";"));
            ExpectSymbol(")", "after the parameters");
        }
        if (routine->IsFunction) {
            ExpectSymbol(":", "and the function's result type");
            routine->Result = ParseType(false);
        }
        ExpectSymbol(";", "after the heading");
        // The empty loop reads any number of Var and Const sections before the body.
        while (ParseSection(routine->Locals)) {
        }
        if (!AtWord("begin"))
            FailHere("expected Var, Const or the routine's Begin");
        routine->Body = ParseCompound();
        ExpectSymbol(";", "after the End of the routine");
        return routine;
    }

    void ParseParameterGroup(std::vector<Declaration>& parameters) {
        // Var parameters are refused. A leading "const" is accepted and changes nothing in the
        // declarations.
        if (AtWord("var"))
            FailHere("var parameters are not supported: parameters are passed by value");
        AcceptWord("const");
        // Only the names added by this group, from First on, receive this group's type.
        const size_t first = parameters.size();
        do {
            Declaration parameter;
            parameter.Place = Peek().Place;
            const Token& name = ExpectName("a parameter name");
            parameter.Name = name.Text;
            parameter.Key = name.Key;
            parameters.push_back(std::move(parameter));
        } while (AcceptSymbol(","));
        ExpectSymbol(":", "and the parameter's type");
        const TypeName type = ParseType(false);
        for (size_t i = first; i < parameters.size(); ++i)
            parameters[i].Type = type;
    }

    // Begin STATEMENT; ... End
    StatementList ParseCompound() {
        // The place of Begin is kept so that a missing End is reported where the block starts, not
        // at the end of the script.
        const SourcePlace start = Peek().Place;
        ExpectWord("begin", "");
        StatementList body;
        for (;;) {
            if (AcceptWord("end"))
                return body;
            if (Peek().Kind == TokenKind::End)
                Fail(start, "this Begin is never ended with End");
            if (auto statement = ParseStatement())
                body.push_back(std::move(statement));
            // A statement must be followed by ";" unless End comes next, so "x := 1 end" is
            // accepted.
            if (!AcceptSymbol(";") && !AtWord("end"))
                FailHere("expected \";\" between statements");
        }
    }

    // One statement; none for the empty statement.
    std::unique_ptr<Statement> ParseStatement() {
        const Nesting nesting(*this);
        const SourcePlace place = Peek().Place;
        // An empty statement yields null, so "begin ; ; end" gives an empty list. If, Else and
        // While then simply have no body.
        if (AtSymbol(";") || AtWord("end"))
            return nullptr;
        if (AtWord("begin")) {
            auto statement = MakeStatement(Statement::Form::Block, place);
            statement->Body = ParseCompound();
            return statement;
        }
        if (AcceptWord("if")) {
            auto statement = MakeStatement(Statement::Form::If, place);
            statement->Value = ParseExpression();
            ExpectWord("then", "after the condition of If");
            // The then-branch is parsed before Else is looked for. In "if a then if b then x else
            // y", the inner If takes the Else.
            if (auto body = ParseStatement())
                statement->Body.push_back(std::move(body));
            if (AcceptWord("else"))
                if (auto body = ParseStatement())
                    statement->ElseBody.push_back(std::move(body));
            return statement;
        }
        if (AcceptWord("while")) {
            auto statement = MakeStatement(Statement::Form::While, place);
            statement->Value = ParseExpression();
            ExpectWord("do", "after the condition of While");
            if (auto body = ParseStatement())
                statement->Body.push_back(std::move(body));
            return statement;
        }
        if (AcceptWord("exit"))
            return MakeStatement(Statement::Form::Exit, place);
        // Every other statement must start with a non-keyword name. A stray keyword gives
        // "expected a statement, found ...".
        const Token& name = ExpectName("a statement");
        auto target = MakeName(name, Expression::Form::Name);
        // Fields are read only when there are no arguments, so a call's result is not followed
        // into its fields here.
        if (AtSymbol("(")) {
            target->Shape = Expression::Form::Call;
            SetOperands(*target, ParseArguments());
        } else {
            target = ParseFields(std::move(target));
        }
        if (AcceptSymbol(":=")) {
            if (target->Shape == Expression::Form::Call)
                Fail(target->Place, "a call cannot be assigned to");
            auto statement = MakeStatement(Statement::Form::Assign, place);
            statement->Target = std::move(target);
            statement->Value = ParseExpression();
            return statement;
        }
        // "=" after a target gets its own message, since it is the ClientBasic way to assign.
        if (AtSymbol("="))
            FailHere("expected \":=\" to assign (\"=\" compares)");
        if (target->Shape == Expression::Form::Field)
            Fail(target->Place, "a field is no statement");
        // A bare name such as "Refresh" becomes a call with no arguments, and so does a call with
        // arguments.
        auto statement = MakeStatement(Statement::Form::Call, place);
        target->Shape = Expression::Form::Call;
        statement->Value = std::move(target);
        return statement;
    }
};

} // namespace

Program ParsePascal(std::string_view source, const std::string& file) {
    return PascalParser(source, file).Run();
}

} // namespace hostsim::script
