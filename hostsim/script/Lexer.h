// Splits a script into tokens. Both languages share the token kinds; they differ in comments, string literals and
// line ends: ClientBasic ends a statement at a line end (a blank and "_" at the end of a line continue it) and
// comments with "'" or Rem; ClientPascal ignores line ends and comments with "{ }", "(* *)" and "//".
#pragma once

#include "hostsim/script/Dialect.h"
#include "hostsim/script/ScriptError.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hostsim::script {

enum class TokenKind {
    Word,    // a name or a keyword
    Integer, // a whole decimal number
    String,  // a string literal, its quotes and character codes resolved
    Symbol,  // an operator or punctuation: + - * / \ & = <> < > <= >= := ( ) , . ; :
    LineEnd, // ClientBasic only: the end of a statement line
    End,     // the end of the script
};

struct Token {
    TokenKind Kind = TokenKind::End;
    std::string Text; // a word as written, a symbol, or a string literal's value
    std::string Key;  // a word in lower case, for comparing names and keywords
    int64_t Number = 0;
    SourcePlace Place;
};

// The tokens of Source, ending with one End token. ScriptError (naming File) for a character that starts no token,
// a string or comment that never ends, a number beyond 32 bits, or a character code beyond 255.
std::vector<Token> Tokenize(std::string_view source, Dialect dialect, const std::string& file);

} // namespace hostsim::script
