// Wirewright's three options as the host program sees them: the flags that set them (with the ranges the options
// dialog takes), and Router.ini in the per-user data folder, read as the router reads it at load.
#pragma once

#include <CLI/CLI.hpp>

#include <optional>
#include <ostream>
#include <string>

namespace hostsim {

struct RouterFlags {
    std::optional<int> Clearance;
    std::optional<int> TimeOutSeconds;
    std::optional<int> Avoid;

    bool any() const { return Clearance || TimeOutSeconds || Avoid; }
};

// --clearance, --timeout and --avoid on Command; a value outside its range is bad usage naming the range. Purpose
// ends each flag's help ("for this run").
void addRouterFlags(CLI::App& command, RouterFlags& flags, const std::string& purpose);

struct RouterSettings {
    int TimeOutMilliseconds;
    int Clearance;
    int Avoid;
};

// Router.ini in the per-user data folder in force now.
std::string routerSettingsFile();

// The options the router takes from File: a missing file or key, or a value outside the router's range, gives the
// router's default.
RouterSettings readRouterSettings(const std::string& file);

// Writes the values Flags give into File, keeping the rest of it; false when the file cannot be written.
bool writeRouterFlags(const std::string& file, const RouterFlags& flags);

// The options in the user's words, one a line, each indented by two blanks: "Clearance: 5", "Time-out: 3 s" (as the
// options dialog shows it; a part of a second as a decimal), "Avoid wires: 1 of 10".
void printRouterSettings(std::ostream& out, const RouterSettings& settings);

} // namespace hostsim
