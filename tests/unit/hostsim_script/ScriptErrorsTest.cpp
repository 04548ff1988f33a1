// Scripts that break the language or fail while they run: each stops with an error that names the file, the line
// and the column, and says what is wrong.
#include "ScriptFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace hostsim::script {
namespace {

using ::testing::StartsWith;

// One faulty script and the start of the error it must raise. Comparing only the start lets the
// message go on past the part that is checked.
struct ErrorCase {
    const char* Name;
    Dialect Language;
    const char* Source;
    const char* Error; // the start of the error text
};

std::ostream& operator<<(std::ostream& out, const ErrorCase& c) {
    return out << c.Name;
}

// Lines and columns count from 1. In "  If 1 = 1 Exit Sub", Exit starts in column 12. Arithmetic
// faults point at their operator, as in column 35 for the "/" in BasicRealDivision and column 10
// for the "+" in the overflow case. A block that is never ended is reported where it opens, at
// 1:1. A missing ";" is reported at the next statement. The nesting case points at column 77, the
// 64th of the inner parentheses.
const ErrorCase Cases[] = {
    {"BasicIfWithoutThen", Dialect::ClientBasic, "Sub Main\n  If 1 = 1 Exit Sub\nEnd Sub\n",
     "test.bas:2:12: expected Then after the condition of If, found Exit"},
    {"BasicStringNotClosedOnItsLine", Dialect::ClientBasic, "Sub Main\n  Call RunProcess(\"Sch:PlaceWire)\nEnd Sub\n",
     "test.bas:2:19: this string is never closed with \" on its line"},
    {"BasicSubNeverEnded", Dialect::ClientBasic, "Sub Main\n  Call ResetParameters\n",
     "test.bas:1:1: this block is never ended"},
    {"BasicStatementOutsideASub", Dialect::ClientBasic, "Call ResetParameters\n",
     "test.bas:1:1: expected Dim, Const, Sub, Function or Begin Dialog outside a Sub"},
    {"BasicWithoutMain", Dialect::ClientBasic, "Sub Other\nEnd Sub\n", "test.bas:1:1: the script has no Sub Main"},
    {"BasicUnknownRoutine", Dialect::ClientBasic, "Sub Main\n    Call RunProces(\"Sch:PlaceWire\")\nEnd Sub\n",
     "test.bas:2:10: RunProces is neither declared nor a known routine"},
    {"BasicTextThatIsNoNumber", Dialect::ClientBasic, "Sub Main\n  Dim N As Long\n  N = \"ten\"\nEnd Sub\n",
     "test.bas:3:7: type mismatch: String where a whole number is needed"},
    {"BasicDialogFieldThatDoesNotExist", Dialect::ClientBasic, R"(Sub Main
    Begin Dialog DlgType 0, 0, 100, 40, "T"
        TextBox 10, 10, 70, 12, .xR1
    End Dialog
    Dim Dlg As DlgType
    Dlg.xR2 = "1"
End Sub
)",
     "test.bas:6:9: the dialog DlgType has no TextBox .xR2"},
    {"BasicUnexpectedCharacter", Dialect::ClientBasic, "Sub Main\n  N = 1 ? 2\nEnd Sub\n",
     "test.bas:2:9: unexpected character ?"},
    {"BasicRealDivision", Dialect::ClientBasic, "Sub Main\n  Call AddIntegerParameter(\"N\", 1 / 2)\nEnd Sub\n",
     "test.bas:2:35: \"/\" divides real numbers"},
    {"PascalMissingSemicolon", Dialect::ClientPascal, "Begin\n  ResetParameters\n  RunProcess('P');\nEnd.\n",
     "test.trp:3:3: expected \";\" between statements, found RunProcess"},
    {"PascalCommentNeverClosed", Dialect::ClientPascal, "Begin\n  { open\nEnd.\n",
     "test.trp:2:3: this comment is never closed with }"},
    {"PascalAssignmentWithEquals", Dialect::ClientPascal, "Var N : Integer;\nBegin\n  N = 1;\nEnd.\n",
     "test.trp:3:5: expected \":=\" to assign"},
    {"PascalWithoutMainBlock", Dialect::ClientPascal, "Var N : Integer;\n",
     "test.trp:2:1: expected Var, Const, Procedure, Function or the main Begin"},
    {"PascalDoesNotConvertNumbersToTexts", Dialect::ClientPascal, "Var S : String;\nBegin\n  S := 5;\nEnd.\n",
     "test.trp:3:8: type mismatch: Integer where a String is needed"},
    {"PascalCharacterCodeBeyond255", Dialect::ClientPascal, "Begin\n  AddStringParameter('S', #256);\nEnd.\n",
     "test.trp:2:27: character codes go from 0 to 255"},
    {"PascalConstantAssigned", Dialect::ClientPascal, "Const N = 1;\nBegin\n  N := 2;\nEnd.\n",
     "test.trp:3:3: N is a constant"},
    {"PascalDivisionByZero", Dialect::ClientPascal, "Var N : Integer;\nBegin\n  N := 1 div N;\nEnd.\n",
     "test.trp:3:10: division by zero"},
    {"PascalOverflowBeyond32Bits", Dialect::ClientPascal,
     "Var N : Integer;\nBegin\n  N := 2147483647;\n  N := N + 1;\nEnd.\n",
     "test.trp:4:10: overflow: 2147483648 does not fit in a whole number of 32 bits"},
    {"PascalWrongArgumentCount", Dialect::ClientPascal, "Begin\n  AddStringParameter('S');\nEnd.\n",
     "test.trp:2:3: AddStringParameter takes 2 arguments, not 1"},
    {"PascalResultIntoAConstant", Dialect::ClientPascal,
     "Const S = 'x';\nBegin\n  GetStringParameter('Result', S);\nEnd.\n", "test.trp:3:32: S is a constant"},
    {"RecursionWithoutEnd", Dialect::ClientBasic, "Sub Main\n  Main\nEnd Sub\n",
     "test.bas:2:3: stopped: routines call each other more than 64 deep"},
    {"NestingBeyondTheReadersDepth", Dialect::ClientPascal,
     "Begin\n  RunProcess(((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((('P'"
     ")))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))))));\nEnd.\n",
     "test.trp:2:77: nested more than 64 levels deep"},
};

class ScriptErrors : public ::testing::TestWithParam<ErrorCase> {};

// ErrorOf runs each script with default limits and no dialog actions.
TEST_P(ScriptErrors, NameTheFileLineAndColumn) {
    const ErrorCase& c = GetParam();
    EXPECT_THAT(ErrorOf(c.Source, c.Language), StartsWith(c.Error));
}

INSTANTIATE_TEST_SUITE_P(Cases, ScriptErrors, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(ScriptSteps, ARunawayLoopStopsAtTheStepBudgetWhereItLoops) {
    const char* loop = "Var N : Integer;\nBegin\n  While True Do\n    N := N + 0;\nEnd.\n";
    EXPECT_THAT(ErrorOf(loop, Dialect::ClientPascal, RunLimits{1000, 64}),
                StartsWith("test.trp:3:3: stopped after 1000 steps"));
    // A budget of three steps still lets a script with a single RunProcess call finish, so a small
    // budget does not refuse a short script.
    EXPECT_EQ(ErrorOf("Begin\n  RunProcess('P');\nEnd.\n", Dialect::ClientPascal, RunLimits{3, 64}), "");
}

} // namespace
} // namespace hostsim::script
