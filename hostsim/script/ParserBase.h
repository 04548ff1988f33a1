// What the parsers of both languages share: walking the tokens, reporting where a script breaks the grammar, and
// expressions (the operators and their precedence differ between the languages, the forms do not).
#pragma once

#include "hostsim/script/Ast.h"
#include "hostsim/script/Lexer.h"

#include <string_view>

namespace hostsim::script {

class ParserBase {
protected:
    ParserBase(std::string_view source, Dialect dialect, std::string file);

    const Token& Peek(size_t ahead = 0) const;
    const Token& Next();
    bool AtWord(std::string_view key) const;
    bool AtSymbol(std::string_view symbol) const;
    bool AcceptWord(std::string_view key);
    bool AcceptSymbol(std::string_view symbol);
    // The next token must be the keyword or symbol; Context says where ("after the condition of If").
    void ExpectWord(std::string_view key, std::string_view context);
    void ExpectSymbol(std::string_view symbol, std::string_view context);
    // A name that is no keyword of the language; answers its token.
    const Token& ExpectName(std::string_view what);
    // "found ...": how the next token reads in a message.
    std::string Found() const;
    [[noreturn]] void Fail(SourcePlace place, const std::string& what) const;
    [[noreturn]] void FailHere(const std::string& what) const { Fail(Peek().Place, what + ", " + Found()); }

    virtual bool IsKeyword(std::string_view key) const = 0;

    // Counts one level of nesting (a statement inside a statement, an operand inside an expression) for its life;
    // ScriptError beyond the deepest nesting the reader takes, so that no script can exhaust the stack.
    class Nesting {
    public:
        explicit Nesting(ParserBase& parser);
        ~Nesting() { --parser_.depth_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        ParserBase& parser_;
    };

    // A node of the expression tree over Operands; ScriptError beyond the deepest expression the reader takes.
    std::unique_ptr<Expression> MakeNode(Expression::Form shape, SourcePlace place,
                                         std::vector<std::unique_ptr<Expression>> operands = {}) const;
    void SetOperands(Expression& node, std::vector<std::unique_ptr<Expression>> operands) const;
    static std::unique_ptr<Statement> MakeStatement(Statement::Form shape, SourcePlace place);
    // A Name (or Call) node for the name token, at its place.
    std::unique_ptr<Expression> MakeName(const Token& name, Expression::Form shape) const;
    // Owner followed by any ".field" accesses.
    std::unique_ptr<Expression> ParseFields(std::unique_ptr<Expression> owner);

    std::unique_ptr<Expression> ParseExpression();
    // Arguments in parentheses, the "(" being next.
    std::vector<std::unique_ptr<Expression>> ParseArguments();
    // Integer, String, Boolean, Variant and their synonyms; Named for another name when NamedAllowed.
    TypeName ParseType(bool namedAllowed);

    Dialect dialect_;
    std::string file_;

private:
    std::unique_ptr<Expression> ParseBinary(int lowest);
    std::unique_ptr<Expression> ParseUnary();
    std::unique_ptr<Expression> ParsePrimary();

    std::vector<Token> tokens_;
    size_t next_ = 0;
    int depth_ = 0;
};

} // namespace hostsim::script
