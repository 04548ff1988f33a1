// tessellon-sim options: shows Wirewright's options dialog as the schematic editor does; the flags become what a
// user does in it (type into the boxes, move the track bar, click OK). Prints the options in force afterwards.
#include "hostsim/cli/Commands.h"
#include "hostsim/cli/PluginRun.h"
#include "hostsim/cli/RouterSettings.h"
#include "hostsim/host/HostError.h"
#include "hostsim/host/RouterPlugin.h"
#include "platform/LastError.h"
#include "platform/Terminal.h"
#include "router/RouterErrors.h"

#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

namespace hostsim {

namespace {

namespace fs = std::filesystem;

// Filled in by the parser and read by RunOptions; shared in one object so both refer to the same
// values.
struct OptionsFlags {
    RouterFlags Values;
    std::string Answers;
    std::string UserData;
    std::string Plugin;
};

// The dialog played as the flags say: each value typed or moved, then OK, and OK on the error box of a save that
// fails.
std::string FlagScript(const RouterFlags& flags) {
    // Only flags that were given become lines, always in the order clearance, timeout, avoid. For
    // example, --clearance 10 alone gives "set ClearanceEditBox 10", "click OKButton" and "answer
    // OK".
    std::ostringstream script;
    if (flags.Clearance)
        script << "set ClearanceEditBox " << *flags.Clearance << "\n";
    if (flags.TimeOutSeconds)
        script << "set TimeOutEditBox " << *flags.TimeOutSeconds << "\n";
    if (flags.Avoid)
        script << "track AvoidWireFrequencyTrackBar " << *flags.Avoid << "\n";
    script << "click OKButton\n"
           << "answer OK\n";
    return script.str();
}

// When File was last written; nullopt when it does not exist.
std::optional<fs::file_time_type> WrittenAt(const std::string& file) {
    // The error_code overload turns a missing file into nullopt instead of an exception.
    std::error_code error;
    const fs::file_time_type time = fs::last_write_time(file, error);
    return error ? std::nullopt : std::optional(time);
}

int RunOptions(const OptionsFlags& flags) {
    // The flags and a script would both drive the same dialog, so only one may be used.
    if (!flags.Answers.empty() && flags.Values.any())
        throw InputError("--answers cannot be combined with --clearance, --timeout or --avoid");
    // Without flags or a script the dialog can only be answered at a terminal; on piped input the
    // job is refused as bad input.
    if (flags.Answers.empty() && !flags.Values.any() && !platform::StandardInputIsTerminal())
        throw InputError("give --clearance, --timeout, --avoid or --answers (or run it at a terminal)");
    // Set before the host is created and before the settings file's name is taken below.
    UseUserDataFolder(flags.UserData);

    Host host;
    std::unique_ptr<TemporaryDialogScript> flagScript;
    std::optional<std::string> dialogScript;
    // "-" leaves the script unset, so the dialog plays on the terminal; any other file is passed
    // in its absolute form.
    if (!flags.Answers.empty() && flags.Answers != "-")
        dialogScript = fs::absolute(flags.Answers).string();
    else if (flags.Values.any()) {
        // Owned until RunOptions returns, so the temporary file exists while the plug-in plays it
        // and is removed afterwards, also when an error is thrown.
        flagScript = std::make_unique<TemporaryDialogScript>(FlagScript(flags.Values));
        dialogScript = flagScript->path().string();
    }
    PlayDialogsFrom(dialogScript);

    const std::string file = routerSettingsFile();
    // Compared with the time after the dialog to tell whether the options were saved or only read.
    const std::optional<fs::file_time_type> before = WrittenAt(file);
    uint32_t outcome = 0;
    try {
        RouterPlugin& router = host.loadRouter(FindPlugin(host, "Wirewright.dll", "router", flags.Plugin).string());
        // Cleared first so that an error code left from earlier calls is not taken for the
        // dialog's outcome.
        platform::SetLastError(0);
        router.options();
        outcome = platform::GetLastError();
    } catch (const HostError& error) {
        throw JobError(error.what());
    }
    // A script that stopped is reported as bad input (exit 2) before the journal is printed and
    // before the outcome is checked.
    CheckDialogScriptPlayed(host);
    host.journal().print(std::cout);
    if (outcome != 0) {
        // Falls back to a generic message when the code has no text; either way the job exits 1
        // naming the settings file.
        const std::string_view reason = wirewright::RouterErrorText(outcome);
        throw JobError(std::string(reason.empty() ? "the options dialog failed" : reason) + " (" + file + ")");
    }

    const std::optional<fs::file_time_type> after = WrittenAt(file);
    // No file after the dialog means nothing was saved and the defaults are in force.
    if (!after)
        std::cout << "Router options: the defaults (" << file << " does not exist)\n";
    else
        std::cout << "Router options " << (after != before ? "saved in " : "read from ") << file << ":\n";
    printRouterSettings(std::cout, readRouterSettings(file));
    return ExitDone;
}

} // namespace

void addOptionsCommand(CommandLine& commandLine) {
    auto flags = std::make_shared<OptionsFlags>();
    CLI::App& command = commandLine.add(
        "options",
        "Show Wirewright's options dialog as the schematic editor does; the flags are typed into it and confirmed "
        "with OK (or --answers plays a dialog script; at a terminal without flags the dialog is shown there). Prints "
        "the options in force afterwards and the file they were read from or saved in; exit 1 when they could not "
        "be saved.",
        [flags] { return RunOptions(*flags); });
    // Clearance, timeout and avoid are bound into Values, which FlagScript turns into dialog
    // actions.
    addRouterFlags(command, flags->Values, "typed into the dialog");
    command
        .add_option("--answers", flags->Answers,
                    "Play the dialog from this dialog script instead of the flags; - plays it on the terminal")
        ->check(dialogScriptFile());
    command.add_option("--user-data", flags->UserData,
                       "The per-user data folder of the host and the plug-ins (Router.ini), instead of the user's own");
    command.add_option("--plugin", flags->Plugin, "The Wirewright library (default: the one built with this program)");
}

} // namespace hostsim
