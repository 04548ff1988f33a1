/*
 * Runs a parsed program in a fresh interpreter that has the standard routines, the host's
 * processes and the dialog routines defined on it. A thread-local pointer marks the budget of the
 * outermost run. A script started from inside a running script therefore shares that budget and
 * adds one level of macro nesting. An outermost run makes its own budget from its limits and
 * clears the pointer when it ends.
 */
#include "hostsim/script/ScriptRun.h"

#include "hostsim/host/Host.h"
#include "hostsim/script/HostBindings.h"
#include "hostsim/script/ScriptDialogs.h"
#include "hostsim/script/ScriptReader.h"
#include "hostsim/script/StandardRoutines.h"

namespace hostsim::script {

namespace {

// The run in progress on this thread: a macro that a script runs (Macro:RunMacro) shares its budget.
thread_local RunBudget* currentRun = nullptr;

void RunWithBudget(Host& host, const Program& program, RunBudget& budget) {
    Interpreter interpreter(program, budget);
    DefineStandardRoutines(interpreter);
    HostBindings processes([&host](std::string_view name, const ParameterEntries& parameters) {
        return host.runScriptProcess(name, ParameterText(parameters));
    });
    processes.Bind(interpreter);
    ScriptDialogs dialogs;
    dialogs.Bind(interpreter);
    interpreter.Run();
}

} // namespace

void RunScript(Host& host, const Program& program, RunLimits limits) {
    if (currentRun != nullptr) {
        RunBudget& budget = *currentRun;
        // A nested run ignores its own limits argument and checks the count of open nested runs
        // against the first run's MacroNesting.
        if (budget.Macros >= budget.Limits.MacroNesting)
            throw ScriptError(program.File, {1, 1},
                              "not run: macros run each other more than " + std::to_string(budget.Limits.MacroNesting) +
                                  " deep (a macro that runs itself?)");
        ++budget.Macros;
        // The destructor lowers the count again even when the nested run throws, so a failed macro
        // leaves the nesting count as it was.
        struct Leave {
            int& Macros;
            ~Leave() { --Macros; }
        } leave{budget.Macros};
        RunWithBudget(host, program, budget);
        return;
    }
    RunBudget budget{limits};
    currentRun = &budget;
    // The pointer is reset on every exit, thrown errors included, so the next run on this thread
    // starts as an outermost run with fresh limits.
    struct Leave {
        ~Leave() { currentRun = nullptr; }
    } leave;
    RunWithBudget(host, program, budget);
}

void RunScriptFile(Host& host, const std::filesystem::path& file, RunLimits limits) {
    RunScript(host, ReadScriptFile(file), limits);
}

} // namespace hostsim::script
