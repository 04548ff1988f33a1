/*
 * Tests the helpers that turn captured values into script text. FormatReal writes a real as a
 * fixed 23-character exponent field. DoubleQuotedLiteral writes a text as a Basic or Pascal string
 * literal, and SingleQuotedLiteral as a single-quoted Pascal one. Both are kept within the bound
 * MaxQuotedLiteralLength gives for the text's length. ScriptIdentifier turns a name into an
 * identifier the script can use.
 */
#include "capture/Sch2ScptFormats.h"
#include "capture/SchAPITypes.h"

#include <gtest/gtest.h>

namespace snapscribe {
namespace {

// The field is a sign slot (a space when not negative), one digit, a point, fourteen digits, E, an
// exponent sign and four exponent digits: 1+1+1+14+1+1+4 = 23. So -45.5 gives
// -4.55000000000000E+0001.
TEST(FormatReal, WritesTheRuntimesTwentyThreeCharacterField) {
    const struct {
        double Value;
        const char* Text;
    } cases[] = {
        {90, " 9.00000000000000E+0001"},      {0, " 0.00000000000000E+0000"},
        {-45.5, "-4.55000000000000E+0001"},   {1.0 / 3, " 3.33333333333333E-0001"},
        {0.00125, " 1.25000000000000E-0003"}, {359.99999999999, " 3.59999999999990E+0002"},
        {1.5e38, " 1.50000000000000E+0038"},  {2.9e-39, " 2.90000000000000E-0039"},
    };
    for (const auto& c : cases) {
        // Streaming the value names the case that failed.
        EXPECT_EQ(FormatReal(c.Value), c.Text) << c.Value;
        EXPECT_EQ(FormatReal(c.Value).size(), 23u) << c.Value;
    }
}

TEST(ScriptLiterals, PlainTextsStayAsTheyAre) {
    // Text without quotes or control characters gives the same literal in both languages;
    // apostrophes, dollar signs and ampersands need nothing inside double quotes.
    for (const bool isPascal : {false, true}) {
        EXPECT_EQ(DoubleQuotedLiteral("10k", isPascal), "\"10k\"");
        EXPECT_EQ(DoubleQuotedLiteral("", isPascal), "\"\"");
        EXPECT_EQ(DoubleQuotedLiteral("it's $5 & more", isPascal), "\"it's $5 & more\"");
    }
    EXPECT_EQ(SingleQuotedLiteral("10k"), "'10k'");
    EXPECT_EQ(SingleQuotedLiteral(""), "''");
}

// A quote, a line break or another control character must not end the string or the line of the script early.
TEST(ScriptLiterals, QuotesAndControlCharactersCannotEndTheString) {
    // A quote is doubled inside the string. Each control character, DEL (0x7f) included, leaves
    // the string and is joined on as Chr(n) with & in Basic or as #n with + in Pascal. A text that
    // starts or ends with one gets no empty "" piece, so "\n" alone is just Chr(10).
    const struct {
        const char* Text;
        const char* Basic;
        const char* Pascal;
    } cases[] = {
        {"say \"hi\"", "\"say \"\"hi\"\"\"", "\"say \"\"hi\"\"\""},
        {"\"", "\"\"\"\"", "\"\"\"\""},
        {"a\r\nb", "\"a\" & Chr(13) & Chr(10) & \"b\"", "\"a\" + #13 + #10 + \"b\""},
        {"\tx", "Chr(9) & \"x\"", "#9 + \"x\""},
        {"x\n", "\"x\" & Chr(10)", "\"x\" + #10"},
        {"\n", "Chr(10)", "#10"},
        {"a\x7f", "\"a\" & Chr(127)", "\"a\" + #127"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DoubleQuotedLiteral(c.Text, false), c.Basic) << c.Text;
        EXPECT_EQ(DoubleQuotedLiteral(c.Text, true), c.Pascal) << c.Text;
    }
    // Only apostrophes are doubled here; double quotes stay as they are, and a control character
    // is joined in the Pascal form, as in '''' + #13.
    EXPECT_EQ(SingleQuotedLiteral("it's"), "'it''s'");
    EXPECT_EQ(SingleQuotedLiteral("'\r"), "'''' + #13");
    EXPECT_EQ(SingleQuotedLiteral("say \"hi\""), "'say \"hi\"'");
}

// The statement writer makes room for a literal by its bound before writing it: no text may take more.
TEST(ScriptLiterals, NeverExceedTheirBound) {
    // Quotes, which double, alternate with DEL, which becomes a joined code, so one text at the
    // full SchTextMaxLength mixes both kinds of growth.
    std::string alternating;
    for (int i = 0; i < SchTextMaxLength; ++i)
        alternating += i % 2 == 0 ? '"' : '\x7f';
    const std::string texts[] = {"",
                                 "10k",
                                 std::string(SchTextMaxLength, '"'),
                                 std::string(SchTextMaxLength, '\x7f'),
                                 alternating,
                                 "a\x7f" + alternating};
    for (const std::string& text : texts) {
        for (const bool isPascal : {false, true})
            EXPECT_LE(DoubleQuotedLiteral(text, isPascal).size(), MaxQuotedLiteralLength(text.size())) << text;
        EXPECT_LE(SingleQuotedLiteral(text).size(), MaxQuotedLiteralLength(text.size())) << text;
    }
    // A negative real with a two-digit negative exponent still fills exactly RealLength
    // characters.
    EXPECT_EQ(FormatReal(-1.5e-38).size(), RealLength);
}

// Each byte outside letters, digits and underscore becomes one underscore, so the two non-ASCII
// bytes give two. A one-letter name or xor in any case gets a trailing underscore, while xx and
// xor1 stay as they are.
TEST(ScriptIdentifier, MakesAValidIdentifierThatClashesWithNothing) {
    const struct {
        const char* Name;
        const char* Identifier;
    } cases[] = {
        {"xR1", "xR1"},    {"xR_1", "xR_1"},     {"xR-1", "xR_1"}, {"xR 1.5", "xR_1_5"},
        {"x\"')", "x___"}, {"x\xC4\xB5", "x__"}, {"x", "x_"},      {"X", "X_"},
        {"xor", "xor_"},   {"XOR", "XOR_"},      {"xor1", "xor1"}, {"xx", "xx"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScriptIdentifier(c.Name), c.Identifier) << c.Name;
}

} // namespace
} // namespace snapscribe
