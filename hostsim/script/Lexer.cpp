/*
 * Turns script source into Tokens for either dialect in a single pass. Run skips blanks and
 * comments, then dispatches on the next character to Word, Number, StringLiteral or SymbolToken.
 * Each of these moves only through Advance, so line and column stay right for every token's place.
 * ClientBasic is line-based: a newline becomes a LineEnd token, a blank plus "_" at line end joins
 * two lines, and ' or Rem starts a comment. ClientPascal treats newlines as blanks, uses //, { }
 * and (* *) comments, and allows ' and # in strings. The token list always ends with End, preceded
 * in ClientBasic by a last LineEnd.
 */
#include "hostsim/script/Lexer.h"

#include "platform/AsciiText.h"

#include <array>
#include <limits>

namespace hostsim::script {

namespace {

// 2147483648 is allowed so that -2147483648 can be written.
constexpr int64_t LargestLiteral = int64_t{std::numeric_limits<int32_t>::max()} + 1;
// The largest code a # character code may give.
constexpr int64_t LargestCharacterCode = 255;
// Captured scripts hold a token for about every six characters; reserving for that spares the regrowth.
constexpr size_t CharactersPerToken = 6;

bool IsLetter(char c) {
    // The underscore counts as a letter, so names may contain and start with "_"; a line-joining
    // "_" is consumed by the blank skipping before Word sees it.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

class Lexer {
public:
    Lexer(std::string_view source, Dialect dialect, const std::string& file)
        : source_(source), dialect_(dialect), file_(file) {
        // Reserves about one token per six characters of source.
        tokens_.reserve(source.size() / CharactersPerToken);
    }

    std::vector<Token> Run() {
        while (SkipBlanksAndComments(), pos_ < source_.size()) {
            const SourcePlace place = Here();
            const char c = source_[pos_];
            // Only a ClientBasic newline gets here, since SkipBlanksAndComments treats a
            // ClientPascal newline as a blank.
            if (c == '\n') {
                Advance();
                if (Basic())
                    Push(TokenKind::LineEnd, "", place);
            } else if (IsLetter(c)) {
                Word(place);
            } else if (IsDigit(c)) {
                Number(place);
            } else if (c == '"' || (c == '\'' && !Basic()) || (c == '#' && !Basic())) {
                StringLiteral(place);
            } else {
                SymbolToken(place);
            }
        }
        // The final LineEnd ends the last statement even when the source has no trailing newline.
        if (Basic())
            Push(TokenKind::LineEnd, "", Here());
        Push(TokenKind::End, "", Here());
        return std::move(tokens_);
    }

private:
    bool Basic() const { return dialect_ == Dialect::ClientBasic; }
    // Past the end it answers '\0', which is no letter, digit, quote or symbol, so lookahead
    // checks stop there.
    char Peek(size_t ahead = 0) const { return pos_ + ahead < source_.size() ? source_[pos_ + ahead] : '\0'; }
    SourcePlace Here() const { return {line_, column_}; }

    void Advance() {
        // Columns count characters of the line, so a tab moves the column by one.
        if (source_[pos_] == '\n') {
            ++line_;
            column_ = 1;
        } else {
            ++column_;
        }
        ++pos_;
    }

    [[noreturn]] void Fail(SourcePlace place, const std::string& what) const { throw ScriptError(file_, place, what); }

    void Push(TokenKind kind, std::string text, SourcePlace place, int64_t number = 0) {
        Token token{kind, std::move(text), {}, number, place};
        if (kind == TokenKind::Word)
            token.Key = platform::AsciiLowerText(token.Text);
        tokens_.push_back(std::move(token));
    }

    void SkipToLineEnd() {
        while (pos_ < source_.size() && source_[pos_] != '\n')
            Advance();
    }

    // Skips to the text Close after a comment opened at Place.
    void SkipBlockComment(std::string_view close, SourcePlace place) {
        // The first occurrence of Close ends the comment; openings inside the comment are not
        // counted.
        while (pos_ < source_.size() && source_.substr(pos_, close.size()) != close)
            Advance();
        if (pos_ >= source_.size())
            Fail(place, "this comment is never closed with " + std::string(close));
        for (size_t i = 0; i < close.size(); ++i)
            Advance();
    }

    bool AtRemark() const {
        // Rem is a comment only at a statement's start and when not followed by a letter or digit:
        // `x = 1: Rem note` is a comment, while `Remark` is a name.
        if (!Basic() || platform::AsciiLower(Peek()) != 'r' || platform::AsciiLower(Peek(1)) != 'e' ||
            platform::AsciiLower(Peek(2)) != 'm')
            return false;
        const char after = Peek(3);
        const bool statementStart = tokens_.empty() || tokens_.back().Kind == TokenKind::LineEnd ||
                                    (tokens_.back().Kind == TokenKind::Symbol && tokens_.back().Text == ":");
        return statementStart && !IsLetter(after) && !IsDigit(after);
    }

    // A blank and "_" ending a ClientBasic line join it with the next one.
    bool AtContinuation() const {
        // The "_" must follow a blank and be followed only by blanks or "\r" before the newline or
        // the end, so `a_` stays part of a name.
        if (!Basic() || Peek() != '_' || pos_ == 0 || (source_[pos_ - 1] != ' ' && source_[pos_ - 1] != '\t'))
            return false;
        size_t next = pos_ + 1;
        while (next < source_.size() && (source_[next] == ' ' || source_[next] == '\t' || source_[next] == '\r'))
            ++next;
        return next >= source_.size() || source_[next] == '\n';
    }

    void SkipBlanksAndComments() {
        while (pos_ < source_.size()) {
            const char c = source_[pos_];
            const SourcePlace place = Here();
            if (c == ' ' || c == '\t' || c == '\r' || (c == '\n' && !Basic())) {
                Advance();
            } else if (AtContinuation()) {
                // The newline is consumed too, so no LineEnd separates the joined lines.
                SkipToLineEnd();
                if (pos_ < source_.size())
                    Advance();
            } else if ((Basic() && c == '\'') || AtRemark() || (!Basic() && c == '/' && Peek(1) == '/')) {
                SkipToLineEnd();
            } else if (!Basic() && c == '{') {
                SkipBlockComment("}", place);
            } else if (!Basic() && c == '(' && Peek(1) == '*') {
                // "(*" is consumed before the search starts, so in "(*)" the ")" does not close
                // the comment.
                Advance();
                Advance();
                SkipBlockComment("*)", place);
            } else {
                return;
            }
        }
    }

    void Word(SourcePlace place) {
        const size_t start = pos_;
        // After its first letter, a word continues through letters and digits.
        while (pos_ < source_.size() && (IsLetter(source_[pos_]) || IsDigit(source_[pos_])))
            Advance();
        Push(TokenKind::Word, std::string(source_.substr(start, pos_ - start)), place);
    }

    int64_t Digits(SourcePlace place) {
        int64_t value = 0;
        while (pos_ < source_.size() && IsDigit(source_[pos_])) {
            // The check after every digit keeps the value far below the int64_t limit: 2147483648
            // passes and 2147483649 fails.
            value = value * 10 + (source_[pos_] - '0');
            if (value > LargestLiteral)
                Fail(place, "this number is too large for a whole number of 32 bits");
            Advance();
        }
        return value;
    }

    void Number(SourcePlace place) {
        const int64_t value = Digits(place);
        // "1.5" fails, while "1." followed by a non-digit leaves the "." as a symbol of its own.
        if (Peek() == '.' && IsDigit(Peek(1)))
            Fail(place, "numbers with a fraction are not supported: scripts count in whole numbers");
        // "12abc" fails at the place of the letter.
        if (IsLetter(Peek()))
            Fail(Here(), "a number must not run into a name");
        Push(TokenKind::Integer, std::string(), place, value);
    }

    // One quoted piece; a doubled quote stands for the quote itself.
    void QuotedPiece(std::string& value) {
        const char quote = source_[pos_];
        const SourcePlace place = Here();
        Advance();
        for (;;) {
            // A string must close on its own line.
            if (pos_ >= source_.size() || source_[pos_] == '\n')
                Fail(place, std::string("this string is never closed with ") + quote + " on its line");
            const char c = source_[pos_];
            Advance();
            if (c != quote) {
                value += c;
            } else if (Peek() == quote) {
                value += quote;
                Advance();
            } else {
                return;
            }
        }
    }

    // ClientPascal joins quoted pieces and character codes (#10) written without anything between them.
    void StringLiteral(SourcePlace place) {
        std::string value;
        do {
            // In ClientPascal 'a'#10'b' gives a single token holding a, a line feed and b.
            if (source_[pos_] == '#') {
                const SourcePlace codePlace = Here();
                Advance();
                if (!IsDigit(Peek()))
                    Fail(codePlace, "# must be followed by a character code");
                const int64_t code = Digits(codePlace);
                if (code > LargestCharacterCode)
                    Fail(codePlace, "character codes go from 0 to 255");
                value += static_cast<char>(code);
            } else {
                QuotedPiece(value);
            }
        } while (!Basic() && (Peek() == '\'' || Peek() == '"' || Peek() == '#'));
        Push(TokenKind::String, std::move(value), place);
    }

    void SymbolToken(SourcePlace place) {
        static constexpr std::array<std::string_view, 4> Pairs = {"<>", "<=", ">=", ":="};
        for (std::string_view pair : Pairs) {
            // The two-character symbols are tried first, so "<=" is not split into "<" and "=".
            if (source_.substr(pos_, 2) == pair) {
                Advance();
                Advance();
                Push(TokenKind::Symbol, std::string(pair), place);
                return;
            }
        }
        static constexpr std::string_view Singles = "+-*/\\&=<>(),.;:";
        const char c = source_[pos_];
        if (Singles.find(c) == std::string_view::npos) {
            const auto code = static_cast<unsigned char>(c);
            // A printable character is shown as itself; any other is shown by its code.
            Fail(place, code < 32 || code > 126 ? "unexpected character (code " + std::to_string(code) + ")"
                                                : std::string("unexpected character ") + c);
        }
        Advance();
        Push(TokenKind::Symbol, std::string(1, c), place);
    }

    std::string_view source_;
    Dialect dialect_;
    const std::string& file_;
    size_t pos_ = 0;
    int line_ = 1;
    int column_ = 1;
    std::vector<Token> tokens_;
};

} // namespace

std::vector<Token> Tokenize(std::string_view source, Dialect dialect, const std::string& file) {
    return Lexer(source, dialect, file).Run();
}

} // namespace hostsim::script
