/*
 * Parses the token stream shared by both script languages: the constructor tokenizes the whole
 * source once, and Peek and Next walk that vector without ever moving past its final End token.
 * Accept and Expect helpers are built on the At tests, and every grammar error becomes a
 * ScriptError through Fail. Expressions are read by precedence climbing, with ParseBinary calling
 * ParseUnary and ParseUnary calling ParsePrimary, using the operator table of the current dialect.
 * Nesting limits how deeply the parser recurses, and SetOperands limits the height of the
 * resulting tree.
 */
#include "hostsim/script/ParserBase.h"

#include <algorithm>
#include <array>

namespace hostsim::script {

namespace {

struct BinaryOperator {
    std::string_view Token; // a symbol, or a keyword in lower case
    Operator Op;
    int Precedence; // higher binds tighter
};

// ClientBasic precedences, where a higher number binds tighter. In a + b * c, Multiply (9) takes b
// * c before Add (6). Because Concatenate (5) sits below Add, "x" & 1 + 2 reads as "x" & (1 + 2).
// Comparisons (4) bind tighter than And (2) and Or (1), so a = b And c = d needs no parentheses.
constexpr std::array<BinaryOperator, 15> BasicOperators = {{
    {"or", Operator::Or, 1},
    {"xor", Operator::Xor, 1},
    {"and", Operator::And, 2},
    {"=", Operator::Equal, 4},
    {"<>", Operator::NotEqual, 4},
    {"<", Operator::Less, 4},
    {"<=", Operator::LessOrEqual, 4},
    {">", Operator::Greater, 4},
    {">=", Operator::GreaterOrEqual, 4},
    {"&", Operator::Concatenate, 5},
    {"+", Operator::Add, 6},
    {"-", Operator::Subtract, 6},
    {"mod", Operator::Modulo, 7},
    {"\\", Operator::Divide, 8},
    {"*", Operator::Multiply, 9},
}};
// ClientBasic's Not binds looser than a comparison: Not A = B is Not (A = B).
constexpr int BasicNotOperand = 4;

// ClientPascal puts every comparison at the lowest level and And above them. In a < b and c < d,
// the right operand of the first "<" is read at level 2, which takes "b and c" and stops at the
// second "<". The result is (a < (b and c)) < d, so scripts must put parentheses around
// comparisons joined by and/or.
constexpr std::array<BinaryOperator, 14> PascalOperators = {{
    {"=", Operator::Equal, 1},
    {"<>", Operator::NotEqual, 1},
    {"<", Operator::Less, 1},
    {"<=", Operator::LessOrEqual, 1},
    {">", Operator::Greater, 1},
    {">=", Operator::GreaterOrEqual, 1},
    {"+", Operator::Add, 2},
    {"-", Operator::Subtract, 2},
    {"or", Operator::Or, 2},
    {"xor", Operator::Xor, 2},
    {"*", Operator::Multiply, 3},
    {"div", Operator::Divide, 3},
    {"mod", Operator::Modulo, 3},
    {"and", Operator::And, 3},
}};

// The deepest recursion Nesting allows: statements inside statements, and ParseUnary calls through
// parentheses and chained prefix operators such as "- - x".
constexpr int DeepestNesting = 64;
// The most levels one expression may have, operator chains included: a tree is evaluated and freed recursively.
constexpr int DeepestExpression = 256;

} // namespace

// tokens_ is declared after file_, so file_ already holds the moved name when Tokenize runs. A
// lexing ScriptError is thrown out of this constructor.
ParserBase::ParserBase(std::string_view source, Dialect dialect, std::string file)
    : dialect_(dialect), file_(std::move(file)), tokens_(Tokenize(source, dialect, file_)) {}

// The count is undone before throwing because a destructor never runs for an object whose
// constructor threw. Without that step, depth_ would stay one too high.
ParserBase::Nesting::Nesting(ParserBase& parser) : parser_(parser) {
    if (++parser_.depth_ > DeepestNesting) {
        --parser_.depth_;
        parser_.Fail(parser_.Peek().Place, "nested more than " + std::to_string(DeepestNesting) + " levels deep");
    }
}

const Token& ParserBase::Peek(size_t ahead) const {
    // The index is clamped to the last token, which is the End token, so looking past the end of
    // the script keeps answering End.
    return tokens_[std::min(next_ + ahead, tokens_.size() - 1)];
}

// At the last token the index stays put, so repeated Next calls at the end keep returning End. The
// returned reference stays valid because tokens_ is never changed after construction.
const Token& ParserBase::Next() {
    const Token& token = tokens_[next_];
    if (next_ + 1 < tokens_.size())
        ++next_;
    return token;
}

bool ParserBase::AtWord(std::string_view key) const {
    return Peek().Kind == TokenKind::Word && Peek().Key == key;
}

bool ParserBase::AtSymbol(std::string_view symbol) const {
    return Peek().Kind == TokenKind::Symbol && Peek().Text == symbol;
}

bool ParserBase::AcceptWord(std::string_view key) {
    if (!AtWord(key))
        return false;
    Next();
    return true;
}

bool ParserBase::AcceptSymbol(std::string_view symbol) {
    if (!AtSymbol(symbol))
        return false;
    Next();
    return true;
}

void ParserBase::ExpectWord(std::string_view key, std::string_view context) {
    if (AcceptWord(key))
        return;
    // Keywords read as they are usually written: Then, Dialog.
    std::string written(key);
    // The key is turned into its written form by raising its first letter, so "then" reports as
    // "expected Then after the condition of If, found ...". This assumes the key starts with a
    // lower-case letter.
    written.front() = static_cast<char>(written.front() - 'a' + 'A');
    FailHere("expected " + written + (context.empty() ? "" : " ") + std::string(context));
}

void ParserBase::ExpectSymbol(std::string_view symbol, std::string_view context) {
    if (!AcceptSymbol(symbol))
        FailHere("expected \"" + std::string(symbol) + "\" " + std::string(context));
}

const Token& ParserBase::ExpectName(std::string_view what) {
    // Keywords are refused here, so a word such as "begin" can never be used as a variable or
    // routine name.
    if (Peek().Kind != TokenKind::Word || IsKeyword(Peek().Key))
        FailHere("expected " + std::string(what));
    return Next();
}

std::string ParserBase::Found() const {
    const Token& token = Peek();
    switch (token.Kind) {
    case TokenKind::Word:
        // A word is shown as it was written, not by its lower-case Key.
        return "found " + token.Text;
    case TokenKind::Integer:
        return "found the number " + std::to_string(token.Number);
    case TokenKind::String:
        return "found a string";
    case TokenKind::Symbol:
        return "found \"" + token.Text + "\"";
    case TokenKind::LineEnd:
        return "found the end of the line";
    case TokenKind::End:
        break;
    }
    return "found the end of the script";
}

void ParserBase::Fail(SourcePlace place, const std::string& what) const {
    // Every grammar error leaves through this throw, carrying the file name and the place it was
    // given.
    throw ScriptError(file_, place, what);
}

std::unique_ptr<Expression> ParserBase::MakeNode(Expression::Form shape, SourcePlace place,
                                                 std::vector<std::unique_ptr<Expression>> operands) const {
    auto node = std::make_unique<Expression>();
    node->Shape = shape;
    node->Place = place;
    SetOperands(*node, std::move(operands));
    return node;
}

void ParserBase::SetOperands(Expression& node, std::vector<std::unique_ptr<Expression>> operands) const {
    for (const auto& operand : operands)
        node.Height = std::max(node.Height, operand->Height + 1);
    if (node.Height > DeepestExpression)
        Fail(node.Place, "this expression has more than " + std::to_string(DeepestExpression) +
                             " levels of operators and operands; split it");
    node.Operands = std::move(operands);
}

std::unique_ptr<Statement> ParserBase::MakeStatement(Statement::Form shape, SourcePlace place) {
    auto statement = std::make_unique<Statement>();
    statement->Shape = shape;
    statement->Place = place;
    return statement;
}

std::unique_ptr<Expression> ParserBase::MakeName(const Token& name, Expression::Form shape) const {
    auto node = MakeNode(shape, name.Place);
    node->Name = name.Text;
    node->Key = name.Key;
    return node;
}

std::unique_ptr<Expression> ParserBase::ParseFields(std::unique_ptr<Expression> owner) {
    // Fields apply from the left: a.b.c becomes Field c over Field b over Name a, with each node
    // placed at its field name.
    while (AcceptSymbol(".")) {
        const Token& field = ExpectName("a field name after \".\"");
        std::vector<std::unique_ptr<Expression>> operands;
        operands.push_back(std::move(owner));
        owner = MakeNode(Expression::Form::Field, field.Place, std::move(operands));
        owner->Name = field.Text;
        owner->Key = field.Key;
    }
    return owner;
}

std::unique_ptr<Expression> ParserBase::ParseExpression() {
    return ParseBinary(1);
}

// Precedence climbing. Operators below Lowest are left for the caller. The right operand is read
// at the operator's own precedence plus one, so operators of the same level associate to the left:
// a - b - c becomes (a - b) - c.
std::unique_ptr<Expression> ParserBase::ParseBinary(int lowest) {
    std::unique_ptr<Expression> left = ParseUnary();
    for (;;) {
        const Token& token = Peek();
        // "/" is refused before the table lookup, and the message suggests the division operator
        // of the current dialect.
        if (token.Kind == TokenKind::Symbol && token.Text == "/")
            Fail(token.Place, dialect_ == Dialect::ClientPascal
                                  ? "\"/\" divides real numbers, which scripts do not have; use div"
                                  : "\"/\" divides real numbers, which scripts do not have; use \\");
        const BinaryOperator* found = nullptr;
        const auto match = [&](const auto& table) {
            for (const BinaryOperator& candidate : table) {
                // Table entries that start with a lower-case letter are keywords and are compared
                // by the token's Key, so "MOD" and "Mod" both match. Every other entry is compared
                // with a symbol's Text.
                const bool word = candidate.Token.front() >= 'a' && candidate.Token.front() <= 'z';
                if (word ? token.Kind == TokenKind::Word && token.Key == candidate.Token
                         : token.Kind == TokenKind::Symbol && token.Text == candidate.Token)
                    found = &candidate;
            }
        };
        if (dialect_ == Dialect::ClientBasic)
            match(BasicOperators);
        else
            match(PascalOperators);
        // Neither a non-operator token nor a too-weak operator is consumed. The loop returns the
        // operand it has so far, and an outer call with a lower Lowest may still take that
        // operator.
        if (found == nullptr || found->Precedence < lowest)
            return left;
        // A binary node is placed at its operator, not at its left operand.
        const SourcePlace place = Next().Place;
        std::vector<std::unique_ptr<Expression>> operands;
        operands.push_back(std::move(left));
        operands.push_back(ParseBinary(found->Precedence + 1));
        left = MakeNode(Expression::Form::Binary, place, std::move(operands));
        left->Op = found->Op;
    }
}

std::unique_ptr<Expression> ParserBase::ParseUnary() {
    // Each unary level costs one Nesting level, including every pair of parentheses, because
    // ParsePrimary goes back through ParseExpression.
    const Nesting nesting(*this);
    const SourcePlace place = Peek().Place;
    const auto unary = [&](Operator op, std::unique_ptr<Expression> operand) {
        std::vector<std::unique_ptr<Expression>> operands;
        operands.push_back(std::move(operand));
        auto node = MakeNode(Expression::Form::Unary, place, std::move(operands));
        node->Op = op;
        return node;
    };
    if (AcceptWord("not"))
        return unary(Operator::Not, dialect_ == Dialect::ClientBasic ? ParseBinary(BasicNotOperand) : ParseUnary());
    if (AcceptSymbol("-"))
        return unary(Operator::Negate, ParseUnary());
    if (AcceptSymbol("+"))
        return ParseUnary();
    return ParsePrimary();
}

std::vector<std::unique_ptr<Expression>> ParserBase::ParseArguments() {
    std::vector<std::unique_ptr<Expression>> arguments;
    ExpectSymbol("(", "before the arguments");
    // "()" gives an empty argument list. Otherwise there must be at least one expression, with the
    // expressions separated by commas.
    if (AcceptSymbol(")"))
        return arguments;
    do
        arguments.push_back(ParseExpression());
    while (AcceptSymbol(","));
    ExpectSymbol(")", "after the arguments");
    return arguments;
}

std::unique_ptr<Expression> ParserBase::ParsePrimary() {
    const Token& token = Peek();
    std::unique_ptr<Expression> expression;
    switch (token.Kind) {
    case TokenKind::Integer:
        expression = MakeNode(Expression::Form::Integer, token.Place);
        // The place is read before Next advances. Next still answers the integer token that Peek
        // saw.
        expression->Number = Next().Number;
        return expression;
    case TokenKind::String:
        expression = MakeNode(Expression::Form::String, token.Place);
        expression->Text = Next().Text;
        return expression;
    case TokenKind::Symbol:
        if (AcceptSymbol("(")) {
            expression = ParseExpression();
            ExpectSymbol(")", "to close the parenthesis");
            return expression;
        }
        break;
    case TokenKind::Word:
        // A keyword cannot start a value, so for example "then" here gives "expected a value,
        // found then".
        if (IsKeyword(token.Key))
            break;
        expression = MakeName(Next(), Expression::Form::Name);
        // A name directly followed by "(" becomes a Call with the arguments as operands. Any
        // ".field" after the name or the closing parenthesis is applied on top of it.
        if (AtSymbol("(")) {
            expression->Shape = Expression::Form::Call;
            SetOperands(*expression, ParseArguments());
        }
        return ParseFields(std::move(expression));
    case TokenKind::LineEnd:
    case TokenKind::End:
        break;
    }
    FailHere("expected a value");
}

TypeName ParserBase::ParseType(bool namedAllowed) {
    static constexpr std::array<std::pair<std::string_view, TypeKind>, 13> Types = {{
        {"integer", TypeKind::Integer},
        {"long", TypeKind::Integer},
        {"longint", TypeKind::Integer},
        {"smallint", TypeKind::Integer},
        {"byte", TypeKind::Integer},
        {"word", TypeKind::Integer},
        {"cardinal", TypeKind::Integer},
        {"string", TypeKind::String},
        {"shortstring", TypeKind::String},
        {"ansistring", TypeKind::String},
        {"widestring", TypeKind::String},
        {"boolean", TypeKind::Boolean},
        {"variant", TypeKind::Variant},
    }};
    const Token& token = Peek();
    // The built-in type words are checked first, so a named type can never take the name of one of
    // them. A named type is recorded by its lower-case Key.
    if (token.Kind == TokenKind::Word) {
        for (const auto& [key, kind] : Types) {
            if (token.Key == key) {
                Next();
                return {kind, {}};
            }
        }
        if (namedAllowed && !IsKeyword(token.Key)) {
            Next();
            return {TypeKind::Named, token.Key};
        }
    }
    FailHere("expected a type (Integer, Long, String, Boolean or Variant)");
}

} // namespace hostsim::script
