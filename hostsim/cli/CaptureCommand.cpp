// tessellon-sim capture SHEET ...: runs the Snapscribe command "CreateSchMacro" on a sheet, as a user would from the
// menu. The wizard is played from the flags (a dialog script built from them), from an answers file, or from the
// terminal; the region and the reference point the editor asks for come from the flags or the terminal. -o names the
// script the wizard proposes. With --run the host runs the script: its dialog takes the --set values, its location
// request the --at point. Prints the host's journal and the script written.
#include "hostsim/cli/Commands.h"
#include "hostsim/cli/HostSheet.h"
#include "hostsim/cli/PluginRun.h"
#include "hostsim/cli/ScriptAnswers.h"
#include "hostsim/cli/TerminalInput.h"
#include "hostsim/host/Host.h"
#include "hostsim/host/HostError.h"
#include "hostsim/host/ServerPlugin.h"
#include "hostsim/plexa/DocumentStore.h"
#include "hostsim/render/SheetRenderer.h"
#include "platform/Terminal.h"

#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string_view>

namespace hostsim {

namespace {

namespace fs = std::filesystem;

struct CaptureOptions {
    std::string Sheet;
    std::string Region;    // X1,Y1,X2,Y2
    std::string Reference; // X,Y
    std::string Language = "basic";
    std::optional<std::string> Script;
    bool View = false;
    bool Run = false;
    std::string Answers; // a dialog script, or "-" for the terminal
    std::string UserData;
    std::string Plugin;
    // For --run: how the script is answered, and where the sheet goes afterwards.
    std::vector<std::string> Sets;
    std::string At;
    std::string SheetOutput;
    std::string Picture;
};

// The capture command's parameter that names the script its wizard proposes.
constexpr std::string_view ScriptNameParameter = "MacroFileName";
// How the wizard reports the script it wrote, when it does not run it: an information box.
constexpr std::string_view CreatedBoxStart = "Tessellon Information: ";
constexpr std::string_view CreatedBoxEnd = " successfully created.";
// The captions of the boxes that tell why nothing was written: the kit's error box and the toolkit's.
constexpr std::string_view ErrorBoxStarts[] = {"Tessellon Error: ", "Error: "};

// The wizard played as the flags say: language, the two file names (confirming an existing script's overwrite),
// the region and point steps, the finish options, then OK on the boxes that report the outcome.
std::string FlagScript(const CaptureOptions& options, const fs::path& sheet, const fs::path& script) {
    std::ostringstream s;
    s << "click " << (options.Language == "pascal" ? "rbClientPascal" : "rbClientBasic") << "\n"
      << "click Button_Next\n"
      << "set ebSchematicFileName " << sheet.string() << "\n"
      << "set ebMacroFileName " << script.string() << "\n"
      << "click Button_Next\n";
    if (fs::is_regular_file(script)) // the wizard asks before it overwrites a file, nothing else
        s << "answer OK\n";
    s << "click Button_Next\n"
      << "click Button_Next\n"
      << "check cbLoadMacro " << (options.View ? "on" : "off") << "\n"
      << "check cbRunMacro " << (options.Run ? "on" : "off") << "\n"
      << "click Button_Next\n"
      << "answer OK\n"
      << "answer OK\n";
    return s.str();
}

// The script the wizard says it wrote: handed to the script runner (--run), or named in its closing box. The wizard
// says so only once the file is there.
std::optional<std::string> ReportedScript(const Journal& journal) {
    if (const auto run = journal.texts(JournalKind::MacroRun); !run.empty())
        return run.back();
    for (const std::string& box : journal.texts(JournalKind::BoxShown))
        if (box.starts_with(CreatedBoxStart) && box.ends_with(CreatedBoxEnd))
            return box.substr(CreatedBoxStart.size(), box.size() - CreatedBoxStart.size() - CreatedBoxEnd.size());
    return std::nullopt;
}

// What the error boxes said, in order.
std::vector<std::string> ErrorBoxTexts(const Journal& journal) {
    std::vector<std::string> texts;
    for (const std::string& box : journal.texts(JournalKind::BoxShown))
        for (std::string_view start : ErrorBoxStarts)
            if (box.starts_with(start)) {
                texts.push_back(box.substr(start.size()));
                break;
            }
    return texts;
}

// The line that says no script was written: the name asked for, and why when a box said it.
std::string NothingWritten(const Journal& journal, const std::optional<fs::path>& script) {
    std::string line = "No script written";
    if (script)
        line += ": " + script->string();
    for (const std::string& reason : ErrorBoxTexts(journal))
        line += ": " + reason;
    return line;
}

// A script name the wizard can be handed whole as a parameter of the command (the command line refuses empty values).
void CheckScriptName(const std::string& name) {
    if (name.find('|') != std::string::npos || name.front() == ' ' || name.back() == ' ')
        throw InputError("-o \"" + name + "\": a script name cannot hold \"|\" nor begin or end with a blank");
}

// The region and the reference point given as flags, in the order the editor asks for them (before the location of
// a script run with --run).
void QueueEditorAnswers(Host& host, const CaptureOptions& options) {
    if (!options.Region.empty()) {
        const auto r = ReadCoordinates(options.Region, 4, "--region");
        host.input().pushRegion({{r[0], r[1]}, {r[2], r[3]}});
    }
    if (!options.Reference.empty()) {
        const auto p = ReadCoordinates(options.Reference, 2, "--ref");
        host.input().pushPoint({p[0], p[1]});
    }
}

// Those not given are asked on the terminal when the editor asks for them. Once the script runs (--run), the
// location it asks for is the run's: asked by the source installed before.
void AskEditorRequests(Host& host, const CaptureOptions& options) {
    if (options.Region.empty())
        host.input().setRegionSource([] {
            return AskRegionOnTerminal("Drag the region to capture: X1,Y1,X2,Y2 (two opposite corners)", "region");
        });
    if (options.Reference.empty())
        host.input().setPointSource([&host, runLocation = host.input().pointSource()]() -> std::optional<SheetPoint> {
            if (!host.journal().texts(JournalKind::MacroRun).empty())
                return runLocation ? runLocation() : std::nullopt;
            return AskPointOnTerminal("Click the reference point: X,Y", "reference point");
        });
}

// After --run: the sheet with what the script placed. A script that stopped with an error fails the job.
int SaveRunSheet(Host& host, const CaptureOptions& options) {
    const std::vector<std::string> failures = host.journal().texts(JournalKind::MacroFailed);
    const Document* sheet = DocumentStore::instance().current();
    if (sheet != nullptr && !options.SheetOutput.empty())
        saveSheet(*sheet, options.SheetOutput);
    if (sheet != nullptr && !options.Picture.empty())
        writeOutput(options.Picture, renderSheet(*sheet));
    if (!failures.empty())
        throw JobError("the script stopped: " + failures.front());
    return ExitDone;
}

int RunCapture(const CaptureOptions& options) {
    if (options.Language != "basic" && options.Language != "pascal")
        throw InputError("--language: basic or pascal");
    if (options.Script)
        CheckScriptName(*options.Script);
    const bool asksEditor = options.Region.empty() || options.Reference.empty();
    if (asksEditor && !platform::StandardInputIsTerminal())
        throw InputError("--region and --ref are needed: the region dragged on the sheet and the reference point "
                         "clicked (at a terminal they are asked for)");
    // The flags play the wizard unless --answers does, or the terminal (where the editor's requests are asked).
    const bool wizardFromFlags = options.Answers.empty() && !asksEditor;
    if (wizardFromFlags && !options.Script)
        throw InputError("-o is needed: the script file (with --answers, or at a terminal, the wizard proposes the "
                         "sheet's name)");
    if (!options.Run &&
        (!options.Sets.empty() || !options.At.empty() || !options.SheetOutput.empty() || !options.Picture.empty()))
        throw InputError("--set, --at, --save-sheet and --svg go with --run");
    UseUserDataFolder(options.UserData);
    const fs::path sheet = fs::absolute(options.Sheet);
    const std::optional<fs::path> script = options.Script ? std::optional(fs::absolute(*options.Script)) : std::nullopt;

    Host host;
    QueueEditorAnswers(host, options);
    openSheetInHost(host, options.Sheet);
    const fs::path plugin = FindPlugin(host, "Snapscribe.dll", "capture", options.Plugin);

    std::unique_ptr<TemporaryDialogScript> flagScript;
    std::optional<std::string> dialogScript;
    if (!options.Answers.empty() && options.Answers != "-")
        dialogScript = fs::absolute(options.Answers).string();
    else if (wizardFromFlags) {
        flagScript = std::make_unique<TemporaryDialogScript>(FlagScript(options, sheet, *script));
        dialogScript = flagScript->path().string();
    }
    // Without a script the dialogs are played on the terminal.
    PlayDialogsFrom(dialogScript);
    std::unique_ptr<ScriptAnswers> scriptAnswers;
    if (options.Run)
        scriptAnswers = std::make_unique<ScriptAnswers>(
            host, ScriptAnswerOptions{options.Sets, options.Answers == "-" ? "-" : "", options.At});
    AskEditorRequests(host, options);

    // What happened so far comes before the wizard, which may show on the terminal.
    host.journal().print(std::cout);
    try {
        ServerPlugin& server = host.loadServer(plugin.string());
        host.launchCommand(server, "CreateSchMacro",
                           script ? std::string(ScriptNameParameter) + "=" + script->string() : std::string());
    } catch (const HostError& error) {
        host.journal().print(std::cout);
        throw JobError(error.what());
    }
    host.journal().print(std::cout);
    if (const auto error = DialogScriptError(host)) {
        const std::vector<std::string> failures = host.journal().texts(JournalKind::MacroFailed);
        throw InputError(failures.empty() ? "the dialog script stopped: " + *error
                                          : "the script stopped: " + failures.front());
    }
    const std::optional<std::string> written = ReportedScript(host.journal());
    if (!written) {
        std::cout << NothingWritten(host.journal(), script) << std::endl;
        return ExitFailed;
    }
    std::cout << "Script written: " << *written << std::endl;
    if (host.lastAreaSelection() == 0u)
        std::cerr << "tessellon-sim: warning: no object was captured: the region holds none, so the script places "
                     "nothing"
                  << std::endl;
    if (!options.Run)
        return ExitDone;
    scriptAnswers->checkUsed();
    return SaveRunSheet(host, options);
}

} // namespace

void addCaptureCommand(CommandLine& commandLine) {
    auto options = std::make_shared<CaptureOptions>();
    CLI::App& command = commandLine.add(
        "capture",
        "Capture a region of a sheet into a ClientBasic or ClientPascal script with the Snapscribe plug-in: the "
        "capture wizard is played from the flags (or from --answers), the editor's region and reference point come "
        "from --region and --ref. Prints what the host was asked to do; exit 0 when the script was written.",
        [options] { return RunCapture(*options); });
    command.add_option("SHEET", options->Sheet, "The sheet file (.sch)")->required();
    command.add_option("--region", options->Region, "The region dragged on the sheet: X1,Y1,X2,Y2");
    command.add_option("--ref", options->Reference, "The reference point clicked on the sheet: X,Y");
    command.add_option("--language", options->Language, "The script language: basic (default) or pascal");
    command.add_option("-o,--output", options->Script,
                       "The script file to write (the wizard's file name field starts with it); needed when the "
                       "flags play the wizard, otherwise the wizard proposes the sheet's name");
    command.add_flag("--view", options->View, "Open the script in the host afterwards");
    command.add_flag("--run", options->Run,
                     "Run the script afterwards: it places the circuit again on the sheet (see --at, --set)");
    command.add_option("--at", options->At,
                       "With --run: the location the script asks for, X,Y (without it the terminal is asked)");
    command.add_option("--set", options->Sets,
                       "With --run: NAME=VALUE typed into the script dialog's edit box NAME before OK (repeat)");
    command.add_option("--save-sheet", options->SheetOutput, "With --run: write the sheet afterwards here (.sch)");
    command.add_option("--svg", options->Picture, "With --run: write a picture of the sheet afterwards (.svg)");
    command
        .add_option("--answers", options->Answers,
                    "Play the wizard and boxes from this dialog script instead of the flags; - plays them on the "
                    "terminal (standard input), printing each dialog")
        ->check(dialogScriptFile());
    command.add_option("--user-data", options->UserData,
                       "The per-user data folder of the host and the plug-ins (recent filters, registry file), "
                       "instead of the user's own");
    command.add_option("--plugin", options->Plugin,
                       "The Snapscribe library (default: the one built with this program)");
}

} // namespace hostsim
