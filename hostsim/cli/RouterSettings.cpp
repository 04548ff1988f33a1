/*
 * Keeps the router's three options, clearance, time-out and wire avoidance, in step across the
 * command-line flags, Router.ini in the per-user data folder and the text shown to the user. The
 * flags take the time-out in seconds, while the file holds it in milliseconds, which
 * readRouterSettings returns and printRouterSettings turns back into seconds.
 * RouterSettingsForOneRun copies the user's Router.ini into a fresh temporary folder, writes the
 * given flags over the copy and points the per-user data folder override there. Whatever loads the
 * router while that object lives reads the copy, and its destructor puts the previous override
 * back and deletes the folder.
 */
#include "hostsim/cli/RouterSettings.h"

#include "hostsim/cli/CommandLine.h"
#include "platform/Folders.h"
#include "platform/Profile.h"
#include "router/Options.h"

#include <charconv>
#include <filesystem>
#include <random>

namespace hostsim {

namespace {

namespace fs = std::filesystem;

// The options dialog takes whole numbers from 1 to 99 in its boxes (the time-out in seconds) and the avoidance level
// on a track bar from 1 to 10.
constexpr int LowestValue = 1;
// The upper bound for clearance and time-out flags; avoidance uses the router's own maximum
// instead.
constexpr int HighestBoxValue = 99;
// Converts the --timeout seconds into the milliseconds Router.ini holds, and back again for
// printing.
constexpr int MillisecondsPerSecond = 1000;

// The section and keys the router reads; the avoidance key contains spaces.
const char* const Section = "Options";
const char* const TimeOutKey = "TimeOut";
const char* const ClearanceKey = "Clearance";
const char* const AvoidKey = "Avoid Wires Position";

// The check rejects anything that from_chars does not consume in full, so "5x", " 5" and "+5" all
// fail, and so does 0. Returning an empty string tells CLI11 the value passed, and RANGE, e.g. "1
// to 99", is the validator's description.
CLI::Validator InRange(int highest) {
    const std::string range = std::to_string(LowestValue) + " to " + std::to_string(highest);
    return CLI::Validator(
        [highest, range](std::string& text) -> std::string {
            int value = 0;
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (error != std::errc() || end != text.data() + text.size() || value < LowestValue || value > highest)
                return "\"" + text + "\" is outside the range " + range;
            return {};
        },
        range);
}

// The key's value when it is a whole number from 1 to Highest, else Fallback.
int ReadSetting(const platform::ProfileFile& file, const char* key, int highest, int fallback) {
    const std::string text = file.Read(Section, key, "");
    const char* first = text.data() + (text.starts_with('+') ? 1 : 0);
    int value = 0;
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < LowestValue || value > highest)
        return fallback;
    return value;
}

} // namespace

// Avoidance is bounded by the router's maximum, not by HighestBoxValue.
void addRouterFlags(CLI::App& command, RouterFlags& flags, const std::string& purpose) {
    command.add_option("--clearance", flags.Clearance, "Clearance around obstacles, 1 to 99, " + purpose)
        ->check(InRange(HighestBoxValue));
    command.add_option("--timeout", flags.TimeOutSeconds, "Search time-out in whole seconds, 1 to 99, " + purpose)
        ->check(InRange(HighestBoxValue));
    command
        .add_option("--avoid", flags.Avoid,
                    "Wire avoidance, 1 (crossing wires costs nothing extra) to 10 (strongest), " + purpose)
        ->check(InRange(wirewright::TRouteOptions::MaxAvoidWiresPosition));
}

std::string routerSettingsFile() {
    return (fs::path(platform::PerUserDataFolder()) / "Router.ini").string();
}

// The initialiser order matches the fields of RouterSettings: time-out in milliseconds, then
// clearance, then avoidance.
RouterSettings readRouterSettings(const std::string& file) {
    using wirewright::TRouteOptions;
    const platform::ProfileFile profile(file);
    return {
        ReadSetting(profile, TimeOutKey, TRouteOptions::MaxTimeOut, TRouteOptions::DefaultTimeOut),
        ReadSetting(profile, ClearanceKey, TRouteOptions::MaxClearance, TRouteOptions::DefaultClearance),
        ReadSetting(profile, AvoidKey, TRouteOptions::MaxAvoidWiresPosition, TRouteOptions::DefaultAvoidWiresPosition)};
}

// Only flags that were given are written, so other values in the file stay as they are; --timeout
// 3 writes "3000". The result is whatever Save reports.
bool writeRouterFlags(const std::string& file, const RouterFlags& flags) {
    platform::ProfileFile profile(file);
    if (flags.TimeOutSeconds)
        profile.Write(Section, TimeOutKey, std::to_string(*flags.TimeOutSeconds * MillisecondsPerSecond));
    if (flags.Clearance)
        profile.Write(Section, ClearanceKey, std::to_string(*flags.Clearance));
    if (flags.Avoid)
        profile.Write(Section, AvoidKey, std::to_string(*flags.Avoid));
    return profile.Save();
}

// Without any flag folder_ stays empty, and the destructor then changes nothing.
RouterSettingsForOneRun::RouterSettingsForOneRun(const RouterFlags& flags) {
    if (!flags.any())
        return;
    const std::string userFile = routerSettingsFile();
    std::error_code error;
    // The random number in the name keeps runs that happen at the same time out of each other's
    // folders.
    folder_ = fs::temp_directory_path(error) / ("tessellon-router-" + std::to_string(std::random_device()()));
    fs::create_directories(folder_, error);
    const fs::path runFile = folder_ / "Router.ini";
    // The user's file is copied only if it exists; its values not covered by flags then reach the
    // router unchanged.
    if (!error && fs::exists(userFile))
        fs::copy_file(userFile, runFile, error);
    // On any failure the half-made folder is removed before the throw, and the override has not
    // been changed yet at that point.
    if (error || !writeRouterFlags(runFile.string(), flags)) {
        fs::remove_all(folder_, error);
        throw JobError("cannot write the router options for this run in " + runFile.string());
    }
    // Saved before the switch so that the destructor can put back exactly the override that was in
    // force.
    userOverride_ = platform::UserDataFolderOverride();
    platform::SetUserDataFolderOverride(folder_.string());
}

// Restores the override before deleting the folder, so the per-user data folder never points at a
// deleted directory.
RouterSettingsForOneRun::~RouterSettingsForOneRun() {
    if (folder_.empty())
        return;
    platform::SetUserDataFolderOverride(userOverride_);
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

// Example: 2500 ms gives whole 2 and part 500; "1500" without its first digit is "500", which
// trimmed is "5", so "2.5 s". 1050 gives "1.05 s" and 3000 gives "3 s".
void printRouterSettings(std::ostream& out, const RouterSettings& settings) {
    const int whole = settings.TimeOutMilliseconds / MillisecondsPerSecond;
    const int part = settings.TimeOutMilliseconds % MillisecondsPerSecond;
    std::string seconds = std::to_string(whole);
    if (part != 0) {
        // Adding 1000 before formatting keeps leading zeros: part 50 becomes "1050", then "050".
        std::string fraction = std::to_string(MillisecondsPerSecond + part).substr(1); // three digits
        fraction.erase(fraction.find_last_not_of('0') + 1);
        seconds += "." + fraction;
    }
    out << "  Clearance: " << settings.Clearance << "\n"
        << "  Time-out: " << seconds << " s\n"
        << "  Avoid wires: " << settings.Avoid << " of " << wirewright::TRouteOptions::MaxAvoidWiresPosition << "\n";
}

} // namespace hostsim
