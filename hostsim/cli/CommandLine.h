// The command line of tessellon-sim: subcommands registered by name, each with its own --help, --version, and the
// exit status every job answers: 0 done, 1 the job failed, 2 bad usage or bad input. Errors and warnings go to the
// standard error stream, each line starting with the program's name.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include <CLI/CLI.hpp>

#include "hostsim/cli/CommandErrors.h"
#include "hostsim/cli/SheetCoordinate.h"
#include "hostsim/plexa/Document.h"

namespace hostsim {

class CommandLine {
public:
    CommandLine();

    // Adds a subcommand; its action runs when the subcommand was chosen and answers the exit status.
    CLI::App& add(const std::string& name, const std::string& description, std::function<int()> action);

    // Parses the arguments and runs the chosen action; messages go to the standard error stream. No option takes an
    // empty value, and a word that is no subcommand is answered with the nearest one.
    int run(int argc, char** argv);

private:
    CLI::App app_;
    std::function<int()> chosen_;
};

// For --answers: "-" (the terminal), or a dialog script that can be read and holds only known actions.
CLI::Validator dialogScriptFile();

// A sheet file opened as a document of the store and made current (InputError naming File as given when it cannot
// be read); warns about the parts its library cannot draw.
Document& openSheet(const std::filesystem::path& file);

// Writes the sheet to a sheet file (JobError when it cannot be written).
void saveSheet(const Document& sheet, const std::filesystem::path& file);

// Writes a text file in one step (JobError when it cannot be written).
void writeOutput(const std::filesystem::path& file, const std::string& text);

} // namespace hostsim
