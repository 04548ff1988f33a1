// Runs a parsed script: ClientPascal's main block, or ClientBasic's Sub Main after the module's declarations.
// The host's routines and the standard ones are builtins that the caller defines by name. A script that runs more
// steps than its budget, or calls routines deeper than the limit, stops with an error.
#pragma once

#include "hostsim/script/Ast.h"
#include "hostsim/script/Value.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace hostsim::script {

struct Variable {
    TypeName Type;
    Value Content;
    bool Constant = false;
};

class Interpreter;

// One call of a builtin: the values of its arguments and, for the arguments it writes, their variables.
struct BuiltinCall {
    Interpreter& Script;
    SourcePlace Place;
    std::vector<Value> Arguments;
    std::vector<Variable*> Variables; // per argument: its variable where the builtin writes it, else nullptr
};

struct Builtin {
    size_t MinArguments = 0;
    size_t MaxArguments = 0;
    unsigned WrittenArguments = 0; // bit i set: argument i must name a variable, which the builtin sets
    std::function<Value(BuiltinCall&)> Run;
};

// The limits of one run, nested macro runs included.
struct RunLimits {
    uint64_t Steps = 10'000'000; // statements and calls, and the work on long texts
    int CallDepth = 64;          // routine calls in progress
    // Statements and expressions being run inside each other: bounds the stack that evaluating takes.
    int EvaluationDepth = 2000;
    int MacroNesting = 8;         // scripts run by scripts (Macro:RunMacro)
    size_t TextLength = 1 << 20;  // characters of one text; the host's largest text buffer is 64000
    size_t TextBytesPerStep = 64; // work on texts is charged as a step per this many characters
};

// What a run has used of its limits; nested runs share their caller's.
struct RunBudget {
    RunLimits Limits;
    uint64_t Steps = 0;
    int Calls = 0;
    int Depth = 0;
    int Macros = 0;
};

class Interpreter {
public:
    explicit Interpreter(const Program& program, RunLimits limits = {});
    // A run inside another (a macro run by a script): the budget is shared and outlives the interpreter.
    Interpreter(const Program& program, RunBudget& budget);

    // Makes Name (any case) call Builtin; a routine of the script of the same name comes first.
    void Define(std::string_view name, Builtin builtin);

    // Runs the script once. ScriptError (file, line, column) for anything that goes wrong while it runs,
    // errors of builtins included.
    void Run();

    Dialect Language() const { return program_.Language; }
    const std::string& File() const { return program_.File; }

    // For builtins: the variable a name (any case) stands for where the script is now, or nullptr.
    Variable* FindVariable(std::string_view name);
    // Sets a variable as an assignment would (converting to its type); ScriptError at Place when it cannot.
    void Assign(Variable& variable, const Value& value, SourcePlace place);
    // The value of an expression of the script where it is now (a dialog definition's geometry and texts).
    Value Evaluate(const Expression& expression);
    // Charges the work on a text and refuses one beyond the longest text, at Place.
    void CheckText(const std::string& text, SourcePlace place);
    // Conversions for builtins; ScriptError at Place when the value does not convert.
    int64_t IntegerArgument(const BuiltinCall& call, size_t index) const;
    std::string TextArgument(const BuiltinCall& call, size_t index) const;
    [[noreturn]] void Fail(SourcePlace place, const std::string& what) const;

private:
    enum class Flow { Next, Exit };
    struct Frame {
        const Routine* Called = nullptr;
        std::unordered_map<std::string, Variable> Locals;
        std::vector<std::shared_ptr<const DialogDefinition>> Dialogs;
        // The Dim statements run in this call: a Dim met again (in a loop) keeps its variable.
        std::unordered_set<const Declaration*> Declared;
    };

    void Declare(std::unordered_map<std::string, Variable>& scope, const Declaration& declaration);
    std::shared_ptr<const DialogDefinition> FindDialogType(const std::string& key, SourcePlace place) const;
    const Routine* FindRoutine(const std::string& key) const;
    void Step(SourcePlace place);
    // Counts one level of evaluation for its life; ScriptError beyond the run's evaluation depth.
    class Level {
    public:
        Level(Interpreter& script, SourcePlace place);
        ~Level() { --budget_.Depth; }
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;

    private:
        RunBudget& budget_;
    };

    // The truth of the condition of Statement ("If", "While").
    bool Condition(const Expression& condition, std::string_view statement);
    Flow ExecuteBlock(const StatementList& body);
    Flow Execute(const Statement& statement);
    Value EvaluateNode(const Expression& expression);
    Value EvaluateName(const Expression& expression);
    std::string& FieldOf(const Expression& field);
    Variable& VariableOf(const Expression& name);
    Value Call(const Expression& call);
    Value CallRoutine(const Routine& routine, const Expression& call);
    Value CallBuiltin(const Builtin& builtin, const Expression& call);

    const Program& program_;
    RunBudget ownBudget_;
    RunBudget& budget_;
    const RunLimits& limits_;
    std::unordered_map<std::string, Builtin> builtins_;
    std::unordered_map<std::string, const Routine*> routines_;
    std::unordered_map<std::string, Variable> globals_;
    std::vector<Frame> frames_; // reserved for the call depth, so that variables never move
};

} // namespace hostsim::script
