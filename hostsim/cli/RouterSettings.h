// Wirewright's three options as the host program sees them: the flags that set them (with the ranges the options
// dialog takes), and Router.ini in the per-user data folder, read as the router reads it at load.
#pragma once

#include <CLI/CLI.hpp>

#include <filesystem>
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

// Router options for one run: while an object lives, the per-user data folder is a temporary one holding the user's
// Router.ini with the flags' values written over it, so that a router loaded meanwhile takes them; the user's own
// file is not touched. Without flags nothing changes.
class RouterSettingsForOneRun {
public:
    // JobError when the temporary settings cannot be written.
    explicit RouterSettingsForOneRun(const RouterFlags& flags);
    ~RouterSettingsForOneRun();
    RouterSettingsForOneRun(const RouterSettingsForOneRun&) = delete;
    RouterSettingsForOneRun& operator=(const RouterSettingsForOneRun&) = delete;

private:
    std::filesystem::path folder_; // empty without flags
    std::string userOverride_;     // the per-user folder override to put back
};

// The options in the user's words, one a line, each indented by two blanks: "Clearance: 5", "Time-out: 3 s" (as the
// options dialog shows it; a part of a second as a decimal), "Avoid wires: 1 of 10".
void printRouterSettings(std::ostream& out, const RouterSettings& settings);

} // namespace hostsim
