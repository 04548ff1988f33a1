#include "hostsim/script/ParserBase.h"

#include <array>

namespace hostsim::script {

namespace {

struct BinaryOperator {
    std::string_view Token; // a symbol, or a keyword in lower case
    Operator Op;
    int Precedence; // higher binds tighter
};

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

constexpr int DeepestNesting = 64;

std::unique_ptr<Expression> MakeExpression(Expression::Form shape, SourcePlace place) {
    auto expression = std::make_unique<Expression>();
    expression->Shape = shape;
    expression->Place = place;
    return expression;
}

} // namespace

ParserBase::ParserBase(std::string_view source, Dialect dialect, std::string file)
    : dialect_(dialect), file_(std::move(file)), tokens_(Tokenize(source, dialect, file_)) {}

ParserBase::Nesting::Nesting(ParserBase& parser) : parser_(parser) {
    if (++parser_.depth_ > DeepestNesting) {
        --parser_.depth_;
        parser_.Fail(parser_.Peek().Place, "nested more than " + std::to_string(DeepestNesting) + " levels deep");
    }
}

const Token& ParserBase::Peek(size_t ahead) const {
    return tokens_[std::min(next_ + ahead, tokens_.size() - 1)];
}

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
    written.front() = static_cast<char>(written.front() - 'a' + 'A');
    FailHere("expected " + written + (context.empty() ? "" : " ") + std::string(context));
}

void ParserBase::ExpectSymbol(std::string_view symbol, std::string_view context) {
    if (!AcceptSymbol(symbol))
        FailHere("expected \"" + std::string(symbol) + "\" " + std::string(context));
}

const Token& ParserBase::ExpectName(std::string_view what) {
    if (Peek().Kind != TokenKind::Word || IsKeyword(Peek().Key))
        FailHere("expected " + std::string(what));
    return Next();
}

std::string ParserBase::Found() const {
    const Token& token = Peek();
    switch (token.Kind) {
    case TokenKind::Word:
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
    throw ScriptError(file_, place, what);
}

std::unique_ptr<Expression> ParserBase::ParseExpression() {
    return ParseBinary(1);
}

std::unique_ptr<Expression> ParserBase::ParseBinary(int lowest) {
    std::unique_ptr<Expression> left = ParseUnary();
    for (;;) {
        const Token& token = Peek();
        if (token.Kind == TokenKind::Symbol && token.Text == "/")
            Fail(token.Place, dialect_ == Dialect::ClientPascal
                                  ? "\"/\" divides real numbers, which scripts do not have; use div"
                                  : "\"/\" divides real numbers, which scripts do not have; use \\");
        const BinaryOperator* found = nullptr;
        const auto match = [&](const auto& table) {
            for (const BinaryOperator& candidate : table) {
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
        if (found == nullptr || found->Precedence < lowest)
            return left;
        const SourcePlace place = Next().Place;
        auto binary = MakeExpression(Expression::Form::Binary, place);
        binary->Op = found->Op;
        binary->Operands.push_back(std::move(left));
        binary->Operands.push_back(ParseBinary(found->Precedence + 1));
        left = std::move(binary);
    }
}

std::unique_ptr<Expression> ParserBase::ParseUnary() {
    const Nesting nesting(*this);
    const SourcePlace place = Peek().Place;
    if (AcceptWord("not")) {
        auto unary = MakeExpression(Expression::Form::Unary, place);
        unary->Op = Operator::Not;
        unary->Operands.push_back(dialect_ == Dialect::ClientBasic ? ParseBinary(BasicNotOperand) : ParseUnary());
        return unary;
    }
    if (AcceptSymbol("-")) {
        auto unary = MakeExpression(Expression::Form::Unary, place);
        unary->Op = Operator::Negate;
        unary->Operands.push_back(ParseUnary());
        return unary;
    }
    if (AcceptSymbol("+"))
        return ParseUnary();
    return ParsePrimary();
}

std::vector<std::unique_ptr<Expression>> ParserBase::ParseArguments() {
    std::vector<std::unique_ptr<Expression>> arguments;
    ExpectSymbol("(", "before the arguments");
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
        expression = MakeExpression(Expression::Form::Integer, token.Place);
        expression->Number = Next().Number;
        return expression;
    case TokenKind::String:
        expression = MakeExpression(Expression::Form::String, token.Place);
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
        if (IsKeyword(token.Key) && token.Key != "true" && token.Key != "false")
            break;
        expression = MakeExpression(Expression::Form::Name, token.Place);
        expression->Name = token.Text;
        expression->Key = token.Key;
        Next();
        if (AtSymbol("(")) {
            expression->Shape = Expression::Form::Call;
            expression->Operands = ParseArguments();
        }
        while (AtSymbol(".")) {
            const SourcePlace place = Next().Place;
            const Token& field = ExpectName("a field name after \".\"");
            auto access = MakeExpression(Expression::Form::Field, place);
            access->Name = field.Text;
            access->Key = field.Key;
            access->Operands.push_back(std::move(expression));
            expression = std::move(access);
        }
        return expression;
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
