/*
 * Runs a parsed Program by walking its statement and expression trees. Run declares the globals
 * and then runs either the ClientPascal main block in the base frame or ClientBasic's Sub Main as
 * a call. Execute and Evaluate recurse into each other, and each holds a Level for its life that
 * bounds nesting. Each statement, call, ElseIf test and loop turn charges Step against a RunBudget
 * that nested runs share. Names resolve through the innermost Frame's Locals, then globals_, then
 * true and false, then script routines, then builtins. Every error leaves through Fail as a
 * ScriptError carrying the program's file and a source place.
 */
#include "hostsim/script/Interpreter.h"

#include "platform/AsciiText.h"

namespace hostsim::script {

namespace {

// Key under which a ClientPascal function keeps its result; FindVariable maps the function's own
// name to it inside that function.
constexpr std::string_view PascalResult = "result";

} // namespace

// limits_ is bound to ownBudget_.Limits by the delegated constructor, so setting Limits afterwards
// still reaches every check.
Interpreter::Interpreter(const Program& program, RunLimits limits) : Interpreter(program, ownBudget_) {
    ownBudget_.Limits = limits;
}

Interpreter::Interpreter(const Program& program, RunBudget& budget)
    : program_(program), budget_(budget), limits_(budget.Limits) {
    // Routines are keyed by their lower-case Key; with two routines of the same key, emplace keeps
    // the first.
    for (const auto& routine : program_.Routines)
        routines_.emplace(routine->Key, routine.get());
}

void Interpreter::Define(std::string_view name, Builtin builtin) {
    // A later Define of the same name, in any case, replaces the earlier builtin.
    builtins_.insert_or_assign(platform::AsciiLowerText(name), std::move(builtin));
}

void Interpreter::Fail(SourcePlace place, const std::string& what) const {
    throw ScriptError(program_.File, place, what);
}

void Interpreter::Step(SourcePlace place) {
    // With Steps at 10, ten steps pass and the eleventh fails, since the count is raised before it
    // is compared.
    if (++budget_.Steps > limits_.Steps)
        Fail(place, "stopped after " + std::to_string(limits_.Steps) +
                        " steps: the script runs too long (a loop that never ends?)");
}

void Interpreter::CheckText(const std::string& text, SourcePlace place) {
    if (text.size() > limits_.TextLength)
        Fail(place, "a text of " + std::to_string(text.size()) + " characters is longer than the " +
                        std::to_string(limits_.TextLength) + " a script may make");
    // A 640-character text at 64 characters per step charges 10 steps; a text under 64 characters
    // charges nothing extra.
    budget_.Steps += text.size() / limits_.TextBytesPerStep;
    if (budget_.Steps > limits_.Steps)
        Fail(place,
             "stopped after " + std::to_string(limits_.Steps) + " steps: the script works too long on long texts");
}

Interpreter::Level::Level(Interpreter& script, SourcePlace place) : budget_(script.budget_) {
    // The depth is lowered again before failing, because a throwing constructor never runs the
    // destructor that would lower it.
    if (++budget_.Depth > budget_.Limits.EvaluationDepth) {
        --budget_.Depth;
        script.Fail(place, "stopped: statements and expressions are being run more than " +
                               std::to_string(budget_.Limits.EvaluationDepth) + " levels inside each other");
    }
}

void Interpreter::Run() {
    // Clearing frames and globals lets Run be called again from a fresh start.
    frames_.clear();
    // The base frame plus at most CallDepth routine frames, since CallRoutine refuses before
    // pushing once Calls reaches CallDepth.
    frames_.reserve(static_cast<size_t>(limits_.CallDepth) + 1);
    globals_.clear();
    // The base frame has no Called routine and holds the main-level locals and dialogs.
    frames_.emplace_back();
    for (const Declaration& declaration : program_.Globals)
        Declare(globals_, declaration);
    if (program_.Language == Dialect::ClientPascal) {
        ExecuteBlock(program_.Main);
        return;
    }
    const Routine* main = FindRoutine("main");
    // ClientBasic needs a Sub (not a Function) named Main that takes no parameters.
    if (main == nullptr || main->IsFunction || !main->Parameters.empty())
        Fail({1, 1}, "the script has no Sub Main without parameters to start with");
    // A call expression with no operands, so CallRoutine's argument count matches Main's zero
    // parameters.
    Expression call;
    call.Shape = Expression::Form::Call;
    call.Place = main->Place;
    CallRoutine(*main, call);
}

void Interpreter::Declare(std::unordered_map<std::string, Variable>& scope, const Declaration& declaration) {
    Variable variable{declaration.Type, InitialValue(declaration.Type), declaration.Constant};
    // A Named type is a dialog: its record gets one empty text field per textbox item of the
    // dialog.
    if (declaration.Type.Kind == TypeKind::Named) {
        auto record = std::make_shared<DialogRecord>();
        record->Type = FindDialogType(declaration.Type.Key, declaration.Place);
        for (const DialogItem& item : record->Type->Items)
            if (item.Kind == "textbox")
                record->Fields.emplace_back(item.Field, std::string());
        variable.Content = std::move(record);
    }
    // The initial value is evaluated before the variable enters the scope, so an initializer
    // cannot see its own variable.
    if (declaration.Initial) {
        const Value initial = Evaluate(*declaration.Initial);
        try {
            variable.Content = ConvertTo(initial, declaration.Type, Language());
        } catch (const ValueError& error) {
            Fail(declaration.Initial->Place, error.what());
        }
    }
    // A key declared twice in the same scope fails; a local may still shadow a global because they
    // live in separate maps.
    if (!scope.emplace(declaration.Key, std::move(variable)).second)
        Fail(declaration.Place, declaration.Name + " is declared twice");
}

std::shared_ptr<const DialogDefinition> Interpreter::FindDialogType(const std::string& key, SourcePlace place) const {
    // Dialog types are searched from the innermost frame out through its callers, then among the
    // program's dialogs; within one frame the first definition wins.
    for (auto frame = frames_.rbegin(); frame != frames_.rend(); ++frame)
        for (const auto& dialog : frame->Dialogs)
            if (dialog->Key == key)
                return dialog;
    for (const auto& dialog : program_.Dialogs)
        if (dialog->Key == key)
            return dialog;
    Fail(place, "no dialog named " + key + " is defined before this point");
}

const Routine* Interpreter::FindRoutine(const std::string& key) const {
    auto found = routines_.find(key);
    return found == routines_.end() ? nullptr : found->second;
}

Variable* Interpreter::FindVariable(std::string_view name) {
    // The key is lower-cased here, so callers may pass either a Name or a Key.
    std::string key = platform::AsciiLowerText(name);
    Frame& frame = frames_.back();
    // Inside a function its own name stands for its result.
    if (frame.Called != nullptr && frame.Called->IsFunction && key == frame.Called->Key &&
        program_.Language == Dialect::ClientPascal)
        key = PascalResult;
    // Only the innermost frame's locals are visible; a caller's locals are not.
    if (auto local = frame.Locals.find(key); local != frame.Locals.end())
        return &local->second;
    if (auto global = globals_.find(key); global != globals_.end())
        return &global->second;
    return nullptr;
}

void Interpreter::Assign(Variable& variable, const Value& value, SourcePlace place) {
    try {
        // The value is converted to the variable's declared type, and a ValueError becomes a
        // ScriptError at Place.
        variable.Content = ConvertTo(value, variable.Type, Language());
    } catch (const ValueError& error) {
        Fail(place, error.what());
    }
}

int64_t Interpreter::IntegerArgument(const BuiltinCall& call, size_t index) const {
    try {
        return AsInteger(call.Arguments.at(index), Language());
    } catch (const ValueError& error) {
        Fail(call.Place, "argument " + std::to_string(index + 1) + ": " + error.what());
    }
}

std::string Interpreter::TextArgument(const BuiltinCall& call, size_t index) const {
    try {
        return AsText(call.Arguments.at(index), Language());
    } catch (const ValueError& error) {
        Fail(call.Place, "argument " + std::to_string(index + 1) + ": " + error.what());
    }
}

// The condition is evaluated first, then converted to a boolean; the statement name makes the
// message say which statement failed.
bool Interpreter::Condition(const Expression& condition, std::string_view statement) {
    const Value value = Evaluate(condition);
    try {
        return AsBoolean(value, Language());
    } catch (const ValueError& error) {
        Fail(condition.Place, "the condition of " + std::string(statement) + ": " + error.what());
    }
}

// An Exit stops the rest of the block and passes up through enclosing blocks to the routine call,
// which ends there.
Interpreter::Flow Interpreter::ExecuteBlock(const StatementList& body) {
    for (const auto& statement : body)
        if (Execute(*statement) == Flow::Exit)
            return Flow::Exit;
    return Flow::Next;
}

Interpreter::Flow Interpreter::Execute(const Statement& statement) {
    // The Level is taken before the step, so the depth is counted even when the step limit fails.
    const Level level(*this, statement.Place);
    Step(statement.Place);
    switch (statement.Shape) {
    case Statement::Form::Assign: {
        const Value value = Evaluate(*statement.Value);
        // A field assignment stores the value as text in the dialog record; neither a constant
        // check nor a type check applies to the owning variable.
        if (statement.Target->Shape == Expression::Form::Field) {
            try {
                FieldOf(*statement.Target) = AsText(value, Language());
            } catch (const ValueError& error) {
                Fail(statement.Value->Place, error.what());
            }
            return Flow::Next;
        }
        Variable& variable = VariableOf(*statement.Target);
        if (variable.Constant)
            Fail(statement.Target->Place, statement.Target->Name + " is a constant");
        // A whole dialog cannot be assigned; only its fields can.
        if (variable.Type.Kind == TypeKind::Named)
            Fail(statement.Target->Place, statement.Target->Name + " is a dialog: set its fields");
        Assign(variable, value, statement.Value->Place);
        return Flow::Next;
    }
    case Statement::Form::Call:
        Call(*statement.Value);
        return Flow::Next;
    case Statement::Form::If:
        // Only the block of the first true condition runs; each ElseIf tested charges a step of
        // its own.
        if (Condition(*statement.Value, "If"))
            return ExecuteBlock(statement.Body);
        for (const ConditionalBranch& branch : statement.Branches) {
            Step(branch.Place);
            if (Condition(*branch.Condition, "ElseIf"))
                return ExecuteBlock(branch.Body);
        }
        return ExecuteBlock(statement.ElseBody);
    case Statement::Form::While:
        // A step is charged after every turn, so even `While True` with an empty body stops at the
        // step limit.
        while (Condition(*statement.Value, "While")) {
            if (ExecuteBlock(statement.Body) == Flow::Exit)
                return Flow::Exit;
            Step(statement.Place);
        }
        return Flow::Next;
    case Statement::Form::Block:
        return ExecuteBlock(statement.Body);
    case Statement::Form::Exit:
        return Flow::Exit;
    case Statement::Form::Declare:
        // The Declared set is keyed by the Declaration's address, so a Dim met again in a loop
        // declares only once per call, keeping its value and not tripping the duplicate check.
        for (const Declaration& declaration : statement.Declared)
            if (frames_.back().Declared.insert(&declaration).second)
                Declare(frames_.back().Locals, declaration);
        return Flow::Next;
    case Statement::Form::Dialog:
        // The dialog type becomes visible to FindDialogType from here on, including in routines
        // called later from this frame.
        frames_.back().Dialogs.push_back(statement.DialogType);
        return Flow::Next;
    }
    // Reached only for a Shape outside the listed forms.
    return Flow::Next;
}

Variable& Interpreter::VariableOf(const Expression& name) {
    Variable* variable = FindVariable(name.Key);
    if (variable == nullptr)
        Fail(name.Place, name.Name + " is not declared");
    return *variable;
}

std::string& Interpreter::FieldOf(const Expression& field) {
    const Expression& owner = *field.Operands.front();
    // Only a plain name can own a field: `dlg.Text1` works, while a field of a field or of a call
    // does not.
    if (owner.Shape != Expression::Form::Name)
        Fail(field.Place, "only a dialog variable has fields");
    Variable& variable = VariableOf(owner);
    // A variable holds a DialogRecord only when it was declared with a Named type.
    auto* record = std::get_if<std::shared_ptr<DialogRecord>>(&variable.Content);
    if (record == nullptr)
        Fail(field.Place, owner.Name + " is no dialog and has no field " + field.Name);
    // Field answers nullptr for a key that is not one of the dialog's textbox fields.
    std::string* text = (*record)->Field(field.Key);
    if (text == nullptr)
        Fail(field.Place, "the dialog " + (*record)->Type->Name + " has no TextBox ." + field.Name);
    return *text;
}

Value Interpreter::Evaluate(const Expression& expression) {
    const Level level(*this, expression.Place);
    Value value = EvaluateNode(expression);
    // Every text result is checked and charged, including intermediate results inside a larger
    // expression.
    if (const auto* text = std::get_if<std::string>(&value))
        CheckText(*text, expression.Place);
    return value;
}

Value Interpreter::EvaluateNode(const Expression& expression) {
    switch (expression.Shape) {
    case Expression::Form::Integer:
        return expression.Number;
    case Expression::Form::String:
        return expression.Text;
    case Expression::Form::Name:
        return EvaluateName(expression);
    case Expression::Form::Field:
        return FieldOf(expression);
    case Expression::Form::Call:
        return Call(expression);
    case Expression::Form::Unary: {
        const Value operand = Evaluate(*expression.Operands[0]);
        try {
            return ApplyUnary(expression.Op, operand, Language());
        } catch (const ValueError& error) {
            Fail(expression.Place, error.what());
        }
    }
    case Expression::Form::Binary: {
        const Value left = Evaluate(*expression.Operands[0]);
        const Value right = Evaluate(*expression.Operands[1]);
        try {
            return ApplyBinary(expression.Op, left, right, Language());
        } catch (const ValueError& error) {
            Fail(expression.Place, error.what());
        }
    }
    }
    Fail(expression.Place, "an expression of no known form");
}

Value Interpreter::EvaluateName(const Expression& expression) {
    // A variable comes first, so a variable named true shadows the literal; any other unknown name
    // is tried as a call without arguments.
    if (Variable* variable = FindVariable(expression.Key))
        return variable->Content;
    if (expression.Key == "true" || expression.Key == "false")
        return expression.Key == "true";
    return Call(expression);
}

Value Interpreter::Call(const Expression& call) {
    // The call's step is charged before the name is looked up.
    Step(call.Place);
    // Script routines are looked up first, so a Sub or Function named like a builtin replaces it.
    if (const Routine* routine = FindRoutine(call.Key))
        return CallRoutine(*routine, call);
    if (auto builtin = builtins_.find(call.Key); builtin != builtins_.end())
        return CallBuiltin(builtin->second, call);
    Fail(call.Place, call.Name + " is neither declared nor a known routine");
}

Value Interpreter::CallRoutine(const Routine& routine, const Expression& call) {
    // The argument count must match the parameters exactly.
    if (call.Operands.size() != routine.Parameters.size())
        Fail(call.Place, routine.Name + " takes " + std::to_string(routine.Parameters.size()) + " arguments, not " +
                             std::to_string(call.Operands.size()));
    // Calls lives in the shared budget, so routine calls of enclosing macro runs count towards
    // this depth too.
    if (budget_.Calls >= limits_.CallDepth)
        Fail(call.Place, "stopped: routines call each other more than " + std::to_string(limits_.CallDepth) +
                             " deep (a routine that calls itself without end?)");
    Frame frame;
    frame.Called = &routine;
    for (size_t i = 0; i < routine.Parameters.size(); ++i) {
        const Declaration& parameter = routine.Parameters[i];
        // Arguments are evaluated while the caller's frame is still innermost, then converted to
        // each parameter's type.
        const Value argument = Evaluate(*call.Operands[i]);
        Variable variable{parameter.Type, {}, false};
        try {
            variable.Content = ConvertTo(argument, parameter.Type, Language());
        } catch (const ValueError& error) {
            Fail(call.Operands[i]->Place, error.what());
        }
        frame.Locals.emplace(parameter.Key, std::move(variable));
    }
    if (routine.IsFunction) {
        const std::string resultKey = Language() == Dialect::ClientPascal ? std::string(PascalResult) : routine.Key;
        // ClientBasic keys the result by the function's own name, so assigning to that name sets
        // the value returned.
        frame.Locals.emplace(resultKey, Variable{routine.Result, InitialValue(routine.Result), false});
    }
    frames_.push_back(std::move(frame));
    ++budget_.Calls;
    // Leave pops the frame and lowers Calls both on return and when a ScriptError passes through,
    // keeping frames_ and the budget balanced.
    struct Leave {
        std::vector<Frame>& Frames;
        int& Calls;
        ~Leave() {
            Frames.pop_back();
            --Calls;
        }
    } leave{frames_, budget_.Calls};
    // Locals are declared after the frame is pushed, so their initializers can read the
    // parameters.
    for (const Declaration& local : routine.Locals)
        Declare(frames_.back().Locals, local);
    // The Flow is discarded: an Exit simply ends the routine here.
    ExecuteBlock(routine.Body);
    if (!routine.IsFunction)
        return std::monostate{};
    const std::string resultKey = Language() == Dialect::ClientPascal ? std::string(PascalResult) : routine.Key;
    // The result is copied before Leave's destructor pops the frame that holds it.
    return frames_.back().Locals.at(resultKey).Content;
}

Value Interpreter::CallBuiltin(const Builtin& builtin, const Expression& call) {
    const size_t count = call.Operands.size();
    // For a builtin taking exactly 2 arguments the message reads "takes 2 arguments, not 3"; for
    // one taking 1 to 3 it reads "takes 1 to 3".
    if (count < builtin.MinArguments || count > builtin.MaxArguments) {
        const std::string wanted =
            builtin.MinArguments == builtin.MaxArguments
                ? std::to_string(builtin.MinArguments)
                : std::to_string(builtin.MinArguments) + " to " + std::to_string(builtin.MaxArguments);
        Fail(call.Place, call.Name + " takes " + wanted + " arguments, not " + std::to_string(count));
    }
    // Variables starts as one nullptr per argument; only written arguments get a variable.
    BuiltinCall arguments{*this, call.Place, {}, std::vector<Variable*>(count, nullptr)};
    arguments.Arguments.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const Expression& argument = *call.Operands[i];
        // Bit i of WrittenArguments marks argument i; for example, bit 1 marks the second
        // argument.
        if ((builtin.WrittenArguments >> i) & 1u) {
            if (argument.Shape != Expression::Form::Name)
                Fail(argument.Place,
                     "argument " + std::to_string(i + 1) + " of " + call.Name + " must name a variable, which it sets");
            Variable& variable = VariableOf(argument);
            if (variable.Constant)
                Fail(argument.Place, argument.Name + " is a constant");
            arguments.Variables[i] = &variable;
            // A written argument passes the variable's current content without evaluating it, so
            // no text check or charge applies.
            arguments.Arguments.push_back(variable.Content);
        } else {
            arguments.Arguments.push_back(Evaluate(argument));
        }
    }
    return builtin.Run(arguments);
}

} // namespace hostsim::script
