/*
 * Turns the run-script answer options into a dialog driver and a source of locations for the host.
 * The constructor picks a driver: the terminal for "-", an answers file, or actions built from the
 * --set values; it keeps that driver installed through driver_ and records how many scripted
 * actions are left at the start. The --at point is queued in the host's input, or the terminal is
 * asked later, or the run is refused. After the script has run, checkUsed compares the remaining
 * actions with that starting count to find --set values that no dialog consumed.
 */
#include "hostsim/cli/ScriptAnswers.h"

#include "hostsim/cli/CommandLine.h"
#include "hostsim/cli/TerminalInput.h"
#include "platform/Terminal.h"
#include "platform/forms/ConsoleDriver.h"
#include "platform/forms/ScriptedDriver.h"

#include <iostream>
#include <memory>

namespace hostsim {

namespace forms = platform::forms;

namespace {

// Used both for the error message and as the expected form given to readSheetCoordinate.
constexpr const char* PointForm = "--at takes X,Y: two sheet coordinates separated by a comma";

// Exactly one comma is required, so "1,2,3" is rejected here with the --at form rather than as a
// bad number.
SheetPoint ReadPoint(const std::string& text, const std::string& context) {
    const size_t comma = text.find(',');
    if (comma == std::string::npos || text.find(',', comma + 1) != std::string::npos)
        throw InputError(context + " \"" + text + "\": " + PointForm);
    return {readSheetCoordinate(text.substr(0, comma), context, PointForm),
            readSheetCoordinate(text.substr(comma + 1), context, PointForm)};
}

// The --set values typed into the dialog, then OK.
std::string FlagActions(const std::vector<std::string>& sets) {
    std::string actions;
    for (const std::string& set : sets) {
        const size_t equals = set.find('=');
        if (equals == std::string::npos || equals == 0)
            throw InputError("--set \"" + set + "\": NAME=VALUE, NAME an edit box of the script's dialog");
        actions += "set " + set.substr(0, equals) + " " + set.substr(equals + 1) + "\n";
    }
    return actions + "click OKButton\n";
}

// "-" plays the dialog on the terminal; otherwise an answers file wins, and without one the --set
// actions are played. Errors reading either script become InputError.
std::unique_ptr<forms::Driver> DriverFor(const ScriptAnswerOptions& options) {
    if (options.Answers == "-")
        return std::make_unique<forms::ConsoleDriver>(std::cin, std::cout);
    try {
        if (!options.Answers.empty())
            return std::make_unique<forms::ScriptedDriver>(forms::ScriptedDriver::FromFile(options.Answers));
        return std::make_unique<forms::ScriptedDriver>(FlagActions(options.Sets));
    } catch (const forms::ScriptError& error) {
        throw InputError("--answers " + options.Answers + ": " + error.what());
    }
}

} // namespace

ScriptAnswers::ScriptAnswers(Host& host, const ScriptAnswerOptions& options)
    : setsGiven_(!options.Sets.empty() && options.Answers.empty()), driver_(DriverFor(options)) {
    if (!options.Answers.empty() && !options.Sets.empty())
        throw InputError("--set and --answers cannot be used together: the answers file types the values");
    // The count of actions not yet played is the baseline that checkUsed compares against after
    // the run.
    if (auto* scripted = dynamic_cast<forms::ScriptedDriver*>(&forms::CurrentDriver()))
        flagActions_ = scripted->Remaining();
    // Chooses where the script's location comes from: the --at point, or the terminal when
    // standard input is one, or else the run is refused.
    if (!options.At.empty())
        host.input().pushPoint(ReadPoint(options.At, "--at"));
    else if (platform::StandardInputIsTerminal())
        host.input().setPointSource(
            [] { return AskPointOnTerminal("The script asks for a location on the sheet: X,Y", "location"); });
    else
        throw InputError("--at is needed: the point where the script places the circuit");
}

// If the scripted driver still has exactly as many actions left as at the start, no dialog took
// any --set value. An answers file or the terminal never triggers this error.
void ScriptAnswers::checkUsed() const {
    const auto* scripted = dynamic_cast<const forms::ScriptedDriver*>(&forms::CurrentDriver());
    if (setsGiven_ && scripted != nullptr && scripted->Remaining() == flagActions_)
        throw InputError("--set was given, but the script showed no dialog to take the values");
}

} // namespace hostsim
