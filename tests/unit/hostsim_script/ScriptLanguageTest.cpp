// The two script languages as the templates and the capture write them and as a user edits them: each case runs a
// small script and reads the processes it ran with their parameters.
#include "ScriptFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace hostsim::script {
namespace {

using ::testing::ElementsAreArray;

// One script, its dialect, and every process line it must record, in order.
struct LanguageCase {
    const char* Name;
    Dialect Language;
    const char* Source;
    // Each entry has the form that RunRecorded logs: the name, then the parameters joined by " |
    // ".
    std::vector<std::string> Processes;
};

std::ostream& operator<<(std::ostream& out, const LanguageCase& c) {
    return out << c.Name;
}

// With the asked point at (100, 200), the placement is -40+100=60 and 150+200=350. In Basic, *
// binds before \: 2*3=6, 7\6=1, 10 Mod 4=2, so 1+2+1=4. In Pascal, evaluation runs left to right:
// 7 div 2=3, 3*3=9, 9+2=11, 11+1=12. In Basic, "12"+1 turns the text into 13. For ByVal,
// K=Twice(3)=6; Place raises its own copy to 7 twice while K stays 6, and Twice(6)+1=13. A Dim
// inside the While keeps its value from pass to pass, which gives P1, P12, P123.
const LanguageCase Cases[] = {
    {"BasicPlacesAroundTheAskedPoint",
     Dialect::ClientBasic,
     R"(
Dim X As Long
Dim Y As Long
Dim S As String
Sub Main
    Call ResetParameters
    Call RunProcess("Sch:AskForXYLocation")
    Call GetStringParameter("Result", S)
    If S <> "True" Then Exit Sub
    Call GetIntegerParameter("LocationX", X)
    Call GetIntegerParameter("LocationY", Y)
    Call ResetParameters 
    Call AddIntegerParameter("Location.X",-40 + X) 
    Call AddIntegerParameter("Location.Y",150 + Y) 
    Call RunProcess("Sch:PlaceJunction") 
End Sub
)",
     {"Sch:AskForXYLocation", "Sch:PlaceJunction Location.X=60 | Location.Y=350"}},
    {"PascalPlacesAroundTheAskedPoint",
     Dialect::ClientPascal,
     R"(
Var
    X : Integer;
    Y : Integer;
    S : String;
Procedure PlaceCircuit;
Begin
    ResetParameters;
    AddIntegerParameter("Location.X",-40 + X);
    AddIntegerParameter("Location.Y",150 + Y);
    RunProcess("Sch:PlaceJunction");
End;
Begin
    ResetParameters;
    RunProcess('Sch:AskForXYLocation');
    GetStringParameter('Result', S);
    If S = 'True' Then
    Begin
        GetIntegerParameter('LocationX', X);
        GetIntegerParameter('LocationY', Y);
        PlaceCircuit;
    End;
End.
)",
     {"Sch:AskForXYLocation", "Sch:PlaceJunction Location.X=60 | Location.Y=350"}},
    {"BasicStringsDoubleTheirQuotesAndJoinCharacterCodes",
     Dialect::ClientBasic,
     R"(
Sub Main
    Call AddStringParameter("S", "say ""hi""" & Chr(13) & Chr(10) & "it's | a=b")
    Call RunProcess("Sch:PlaceNetLabel")
End Sub
)",
     {"Sch:PlaceNetLabel S=say \"hi\"\r\nit's | a=b"}},
    {"PascalStringsDoubleTheirQuotesAndJoinCharacterCodes",
     Dialect::ClientPascal,
     R"(
Begin
    AddStringParameter('S', 'it''s "x"'#13#10 + "q""q" + #9);
    RunProcess("Sch:PlaceNetLabel");
End.
)",
     {"Sch:PlaceNetLabel S=it's \"x\"\r\nq\"q\t"}},
    {"BasicArithmeticBindsMultiplicationBeforeWholeDivision",
     Dialect::ClientBasic,
     R"(
Sub Main
    Call AddIntegerParameter("N", 7 \ 2 * 3 + 10 Mod 4 - -1)
    Call AddIntegerParameter("M", "12" + 1)
    Call AddStringParameter("T", 5 & "")
    Call RunProcess("P")
End Sub
)",
     {"P N=4 | M=13 | T=5"}},
    {"PascalArithmeticBindsLeftToRight",
     Dialect::ClientPascal,
     R"(
Begin
    AddIntegerParameter('N', 7 div 2 * 3 + 10 mod 4 - -1);
    AddIntegerParameter('M', -2147483647 - 1);
    RunProcess('P');
End.
)",
     {"P N=12 | M=-2147483648"}},
    {"BasicBlockAndOneLineIfTakeTheirBranches",
     Dialect::ClientBasic,
     R"(
Sub Main
    Dim N As Long
    N = 2
    If N = 1 Then
        Call RunProcess("One")
    ElseIf N = 2 And Not N = 3 Then
        Call RunProcess("Two")
    Else
        Call RunProcess("Other")
    End If
    If N > 5 Then Call RunProcess("Big") Else Call RunProcess("Small") : Call RunProcess("Still small")
End Sub
)",
     {"Two", "Small", "Still small"}},
    {"PascalIfElseWithCompoundStatements",
     Dialect::ClientPascal,
     R"(
Var N : Integer;
Begin
    N := 2;
    If (N = 1) or (N > 5) Then RunProcess('Outside') Else
    Begin
        RunProcess('Inside');
        If not (N = 2) Then RunProcess('Never');
    End;
End.
)",
     {"Inside"}},
    {"BasicSubsAndFunctionsTakeArgumentsByValue",
     Dialect::ClientBasic,
     R"(
Function Twice(ByVal N As Long) As Long
    Twice = N * 2
End Function
Sub Place(Name As String, N As Long)
    Call ResetParameters
    N = N + 1
    Call AddIntegerParameter("N", N)
    Call RunProcess(Name)
End Sub
Sub Main
    Dim K As Long
    K = Twice(3)
    Place "Sch:First", K
    Call Place("Sch:Second", K)
    Place("Sch:Third"), Twice(K)
End Sub
)",
     {"Sch:First N=7", "Sch:Second N=7", "Sch:Third N=13"}},
    {"PascalFunctionsAnswerThroughResultOrTheirName",
     Dialect::ClientPascal,
     R"(
Function Twice(N : Integer) : Integer;
Begin
    Result := N * 2;
End;
Function Named(Prefix : String; N : Integer) : String;
Var Joined : String;
Begin
    Joined := Prefix + IntToStr(N);
    Named := Joined;
End;
Begin
    AddStringParameter('S', Named('R', Twice(21)));
    RunProcess('P');
End.
)",
     {"P S=R42"}},
    {"PascalConstantsAndInitialisedVariables",
     Dialect::ClientPascal,
     R"(
Program Placing;
Const
    Base = 10;
    Step : Integer = 5;
Var
    xR1 : ShortString = '10k';
    Count, Other : Integer;
Begin
    Step := Step + Base;
    AddIntegerParameter('Step', Step);
    AddStringParameter('PartType', xR1);
    RunProcess('P');
End.
)",
     {"P Step=15 | PartType=10k"}},
    {"WhileLoopsRepeatUntilTheirConditionFailsKeepingTheirVariables",
     Dialect::ClientBasic,
     R"(
Const Last = 3
Sub Main
    Dim I As Long
    I = 1
    While I <= Last
        Dim Name As String
        Name = Name & I
        Call RunProcess("P" & Name)
        I = I + 1
    Wend
End Sub
)",
     {"P1", "P12", "P123"}},
    {"BasicCommentsRemarksAndContinuedLines",
     Dialect::ClientBasic,
     R"(
' a comment
Rem a remark
Sub Main ' after a statement
    Call AddStringParameter("S", _
                            "joined")
    REM another
    Call RunProcess("P") : Rem and after a colon
End Sub
)",
     {"P S=joined"}},
    {"PascalCommentsOfThreeKinds",
     Dialect::ClientPascal,
     R"(
{ braces }
(* round
   and starred *)
// to the line end
BEGIN
    RunProcess('P'); { $Place Circuit Code }
END.
this text after the end is not read
)",
     {"P"}},
    {"NamesIgnoreCase",
     Dialect::ClientBasic,
     R"(
DIM counter AS LONG
SUB MAIN
    COUNTER = 4
    CALL addintegerparameter("N", Counter)
    call runprocess("P")
END SUB
)",
     {"P N=4"}},
};

class ScriptLanguage : public ::testing::TestWithParam<LanguageCase> {};

// The whole log is compared, so a missing process, an extra one or one out of order fails the
// case.
TEST_P(ScriptLanguage, RunsTheProcessesItsStatementsSay) {
    const LanguageCase& c = GetParam();
    EXPECT_THAT(RunRecorded(c.Source, c.Language), ElementsAreArray(c.Processes));
}

// Each case's Name becomes its gtest name, so the names must stay unique identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, ScriptLanguage, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace hostsim::script
