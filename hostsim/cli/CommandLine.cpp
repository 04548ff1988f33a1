#include "hostsim/cli/CommandLine.h"

#include <algorithm>
#include <iostream>
#include <numeric>
#include <string>
#include <string_view>
#include <vector>

#include "hostsim/cli/HelpFormatter.h"
#include "hostsim/cli/SheetWarnings.h"
#include "hostsim/plexa/DocumentStore.h"
#include "hostsim/plexa/JsonFile.h"
#include "platform/forms/ActionScript.h"

namespace hostsim {

namespace {

constexpr const char* ProgramName = "tessellon-sim";

// A word that is no subcommand is taken for a misspelling of the nearest one when at most this many letters differ.
constexpr size_t MaxMisspeltLetters = 2;

// How many single-letter insertions, deletions or replacements turn A into B.
size_t editDistance(std::string_view a, std::string_view b) {
    std::vector<size_t> previous(b.size() + 1);
    std::iota(previous.begin(), previous.end(), size_t{0});
    for (size_t i = 1; i <= a.size(); ++i) {
        std::vector<size_t> current(b.size() + 1);
        current[0] = i;
        for (size_t j = 1; j <= b.size(); ++j)
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (a[i - 1] != b[j - 1])});
        previous = std::move(current);
    }
    return previous[b.size()];
}

// What to tell a user who typed Word where a subcommand goes: the nearest subcommand, or all of them.
std::string unknownCommand(const std::vector<std::string>& commands, const std::string& word) {
    std::string message = "unknown command \"" + word + "\"";
    const auto nearest = std::min_element(commands.begin(), commands.end(), [&word](const auto& a, const auto& b) {
        return editDistance(word, a) < editDistance(word, b);
    });
    if (nearest != commands.end() && editDistance(word, *nearest) <= MaxMisspeltLetters)
        return message + "; did you mean \"" + *nearest + "\"?";
    std::string list;
    for (const std::string& command : commands)
        list += (list.empty() ? "" : ", ") + command;
    return message + "; the commands are " + list;
}

// A parse error, with where to read about the right usage: the chosen subcommand's help, or the program's.
std::string usageFailure(const CLI::App* app, const CLI::Error& error) {
    const std::vector<CLI::App*> chosen = app->get_subcommands();
    const std::string command =
        chosen.empty() ? ProgramName : std::string(ProgramName) + " " + chosen.front()->get_name();
    return std::string(ProgramName) + ": " + error.what() + "\nRun \"" + command + " --help\" for more information.\n";
}

// An empty value is no file name and no value of any option: a variable the shell found empty.
const CLI::Validator
    NotEmpty([](std::string& value) { return value.empty() ? std::string("the value is empty") : std::string(); }, "");

} // namespace

CommandLine::CommandLine()
    : app_("A simulated Tessellon host: sheets, pictures, and the plug-ins at work.", ProgramName) {
    app_.formatter(std::make_shared<HelpFormatter>());
    app_.failure_message(usageFailure);
    app_.set_version_flag("--version", std::string(ProgramName) + " " + TESSELLON_VERSION,
                          "Print the version and exit");
    app_.require_subcommand(1);
    app_.footer(std::string("Run \"") + ProgramName +
                " SUBCOMMAND --help\" for what a subcommand does and its options.");
    // Options are written --name on every system: a path such as /work/sheet.sch stays a path on Windows too.
    app_.allow_windows_style_options(false);
}

CLI::App& CommandLine::add(const std::string& name, const std::string& description, std::function<int()> action) {
    CLI::App* command = app_.add_subcommand(name, description);
    command->footer(""); // the program's pointer to the subcommands' help
    command->callback([this, action = std::move(action)] { chosen_ = action; });
    return *command;
}

int CommandLine::run(int argc, char** argv) {
    std::vector<std::string> commands;
    for (CLI::App* command : app_.get_subcommands({})) {
        commands.push_back(command->get_name());
        for (CLI::Option* option : command->get_options())
            if (option->get_type_size() != 0)
                option->check(NotEmpty);
    }
    if (argc > 1 && argv[1][0] != '-' && std::find(commands.begin(), commands.end(), argv[1]) == commands.end()) {
        std::cerr << ProgramName << ": " << unknownCommand(commands, argv[1]) << "\n";
        return ExitBadInput;
    }
    try {
        app_.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help and version are answered with 0, everything else is bad usage.
        return app_.exit(error) == 0 ? ExitDone : ExitBadInput;
    }
    if (!chosen_)
        return ExitBadInput;
    int status = ExitFailed;
    try {
        status = chosen_();
    } catch (const InputError& error) {
        std::cerr << ProgramName << ": " << error.what() << "\n";
        status = ExitBadInput;
    } catch (const std::exception& error) {
        std::cerr << ProgramName << ": " << error.what() << "\n";
    }
    // What the job printed is part of its output: a job whose report was lost is not done.
    if (!std::cout.flush()) {
        std::cerr << ProgramName << ": the standard output cannot be written\n";
        return status == ExitDone ? ExitFailed : status;
    }
    return status;
}

CLI::Validator dialogScriptFile() {
    return CLI::Validator(
        [](std::string& file) {
            if (file == "-")
                return std::string();
            try {
                platform::forms::ActionScript::FromFile(file);
                return std::string();
            } catch (const platform::forms::ScriptError& error) {
                return std::string(error.what());
            }
        },
        "");
}

Document& openSheet(const std::filesystem::path& file) {
    DocumentStore& store = DocumentStore::instance();
    Document* document = nullptr;
    try {
        document = &store.open(file);
    } catch (const SheetError& error) {
        throw InputError(error.what());
    }
    store.setCurrent(document);
    for (const std::string& warning : undrawablePartWarnings(*document, file))
        std::cerr << ProgramName << ": warning: " << warning << "\n";
    return *document;
}

void saveSheet(const Document& sheet, const std::filesystem::path& file) {
    try {
        DocumentStore::instance().save(sheet, file);
    } catch (const SheetError& error) {
        throw JobError(error.what());
    }
}

void writeOutput(const std::filesystem::path& file, const std::string& text) {
    try {
        writeTextFile(file, text);
    } catch (const SheetError& error) {
        throw JobError(error.what());
    }
}

} // namespace hostsim
