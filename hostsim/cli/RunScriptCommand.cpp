// tessellon-sim run-script SCRIPT --into SHEET --at X,Y ...: runs a ClientBasic or ClientPascal script against a
// sheet, as the host runs a macro: its processes place objects on the sheet, its dialog is played from --set values
// (or --answers, or the terminal), its request for a location gets --at. Prints what the host was asked to do.
#include "hostsim/cli/Commands.h"
#include "hostsim/cli/HostSheet.h"
#include "hostsim/cli/PluginRun.h"
#include "hostsim/cli/ScriptAnswers.h"
#include "hostsim/host/Host.h"
#include "hostsim/render/SheetRenderer.h"
#include "hostsim/script/ScriptReader.h"
#include "hostsim/script/ScriptRun.h"

#include <iostream>
#include <memory>

namespace hostsim {

namespace {

struct RunScriptOptions {
    std::string Script;
    std::string Sheet;
    ScriptAnswerOptions Answers;
    std::string Output;
    std::string Picture;
};

int RunScriptJob(const RunScriptOptions& options) {
    script::Program program;
    try {
        program = script::ReadScriptFile(options.Script);
    } catch (const script::ScriptError& error) {
        throw InputError(error.what());
    }

    Host host;
    Document* sheet = &openSheetInHost(host, options.Sheet);
    const ScriptAnswers answers(host, options.Answers);
    const size_t before = sheet->objects().size();
    try {
        script::RunScript(host, program);
    } catch (const std::exception& error) {
        // A dialog script that does not fit the dialog is bad input, as any other answer.
        const bool answersFailed = DialogScriptError(host).has_value();
        host.journal().print(std::cout);
        if (answersFailed)
            throw InputError(error.what());
        throw JobError(error.what());
    }
    answers.checkUsed();
    host.journal().print(std::cout);

    saveSheet(*sheet, options.Output);
    if (!options.Picture.empty())
        writeOutput(options.Picture, renderSheet(*sheet));
    std::cout << sheet->objects().size() - before << " objects placed; sheet written: " << options.Output << std::endl;
    return ExitDone;
}

} // namespace

void addRunScriptCommand(CommandLine& commandLine) {
    auto options = std::make_shared<RunScriptOptions>();
    CLI::App& command = commandLine.add(
        "run-script",
        "Run a ClientBasic (.bas) or ClientPascal (.trp, .pas) script against a sheet, as the host runs a macro: "
        "its processes place objects on the sheet, its dialog takes the --set values and OK (or --answers), its "
        "request for a location gets --at. Prints what the host was asked to do; exit 0 when the script ran to its "
        "end, 1 when it stopped with an error (file, line and column named), 2 for a script that cannot be read.",
        [options] { return RunScriptJob(*options); });
    command.add_option("SCRIPT", options->Script, "The script file (.bas, .trp or .pas)")->required();
    command.add_option("--into", options->Sheet, "The sheet the script places its objects on (.sch)")->required();
    command.add_option("--at", options->Answers.At,
                       "The location the script asks for: X,Y (without it the terminal is asked)");
    command.add_option("--set", options->Answers.Sets,
                       "NAME=VALUE: type VALUE into the dialog's edit box NAME before OK (repeat)");
    command
        .add_option("--answers", options->Answers.Answers,
                    "Play the script's dialog from this dialog script instead of --set; - plays it on the terminal")
        ->check(dialogScriptFile());
    command.add_option("-o,--output", options->Output, "Write the sheet after the run here (.sch)")->required();
    command.add_option("--svg", options->Picture, "Write a picture of the sheet after the run (.svg)");
}

} // namespace hostsim
