// Hostile scripts, as a user could write or edit them: each is refused or stopped with an error naming its place, or
// runs through, and none exhausts the stack, the memory or the time.
#include "ScriptFixture.h"

#include "hostsim/script/ScriptReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace hostsim::script {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::StartsWith;

// "Sub Main" around Body.
std::string BasicMain(const std::string& body) {
    return "Sub Main\n" + body + "End Sub\n";
}

// "0+0+...+0": Operands zeros joined by "+".
std::string Chain(size_t operands) {
    std::string chain = "0";
    for (size_t i = 1; i < operands; ++i)
        chain += "+0";
    return chain;
}

struct LimitCase {
    const char* Name;
    Dialect Language;
    std::function<std::string()> Source;
    RunLimits Limits;
    const char* Error; // the whole text up to the reason's end, or its start where it ends in a number
};

std::ostream& operator<<(std::ostream& out, const LimitCase& c) {
    return out << c.Name;
}

// In "  N = 0+0+..." on line 3, the 256th "+" makes the 257th level: the first "+" is in column 8, each next two
// further.
constexpr const char* ChainRefused =
    "test.bas:3:518: this expression has more than 256 levels of operators and operands; split it";

const LimitCase Cases[] = {
    {"AnOperatorChainOf120KBIsRefusedWhereItGrowsTooDeep",
     Dialect::ClientBasic,
     [] { return BasicMain("  Dim N\n  N = " + Chain(60'000) + "\n"); },
     {},
     ChainRefused},
    {"AnOperatorChainOf600KBIsRefusedWithoutCrashing",
     Dialect::ClientBasic,
     [] { return BasicMain("  Dim N\n  N = " + Chain(300'000) + "\n"); },
     {},
     ChainRefused},
    {"APascalChainInArgumentsIsRefusedToo",
     Dialect::ClientPascal,
     [] { return "Begin\n  RunProcess(" + Chain(1'000) + ");\nEnd.\n"; },
     {},
     "test.trp:2:525: this expression has more than 256 levels of operators and operands; split it"},
    {"AScriptBeyondTheLongestIsRefusedBeforeItIsRead",
     Dialect::ClientBasic,
     [] { return std::string(LongestScript + 1, ' '); },
     {},
     "test.bas:1:1: the script has 1048577 characters, more than the 1048576 a script may have"},
    {"ATextThatDoublesStopsAtTheLongestText",
     Dialect::ClientBasic,
     [] { return BasicMain("  Dim S\n  S = \"x\"\n  While 1\n    S = S & S\n  Wend\n"); },
     {},
     "test.bas:5:11: a text of 2097152 characters is longer than the 1048576 a script may make"},
    {"ATextGrownByCharactersIsChargedForItsLength", Dialect::ClientBasic,
     [] { return BasicMain("  Dim S\n  S = \"\"\n  While Len(S) < 20000\n    S = S & \"x\"\n  Wend\n"); },
     RunLimits{.Steps = 100'000}, "test.bas:4:13: stopped after 100000 steps: the script works too long on long texts"},
    {"DeepExpressionsInDeepRecursionStopBeforeTheStackEnds",
     Dialect::ClientBasic,
     [] {
         return "Function F(N)\n  If N > 0 Then F = F(N - 1) + " + Chain(250) + "\nEnd Function\n" +
                BasicMain("  Call F(60)\n");
     },
     {},
     "test.bas:2:77: stopped: statements and expressions are being run more than 2000 levels inside each other"},
};

class ScriptLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(ScriptLimits, StopTheScriptWithAnErrorAtItsPlace) {
    const LimitCase& c = GetParam();
    EXPECT_THAT(ErrorOf(c.Source(), c.Language, c.Limits), StartsWith(c.Error));
}

INSTANTIATE_TEST_SUITE_P(Cases, ScriptLimits, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

// As many ElseIf parts as fit in a script (they nested one statement per part, and this many ran out of stack).
TEST(ScriptLimits, SeventyFourThousandElseIfPartsRunTheOneThatHolds) {
    constexpr int Branches = 74'000;
    std::string body = "  If 0 Then\n";
    for (int i = 1; i < Branches; ++i)
        body += "ElseIf 0 Then\n";
    body += "ElseIf 1 Then\n    Call RunProcess(\"Last\")\n  End If\n";
    EXPECT_THAT(RunRecorded(BasicMain(body), Dialect::ClientBasic), ElementsAre("Last"));
}

} // namespace
} // namespace hostsim::script
