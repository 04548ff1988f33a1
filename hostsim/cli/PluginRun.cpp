/*
 * Finds the plug-in library to load, sets the per-user data folder and the dialog script the
 * plug-ins' dialogs read, and reports whether that script stopped. A command calls
 * UseUserDataFolder and PlayDialogsFrom before the plug-in runs, then CheckDialogScriptPlayed
 * after the call, which first moves the plug-in's notes into the host's journal.
 * TemporaryDialogScript writes a script to a file that lasts as long as the object.
 */
#include "hostsim/cli/PluginRun.h"

#include "hostsim/cli/CommandLine.h"
#include "platform/Environment.h"
#include "platform/Folders.h"
#include "platform/Module.h"
#include "platform/forms/Driver.h"

#include <fstream>
#include <random>

namespace hostsim {

namespace fs = std::filesystem;

fs::path FindPlugin(const Host& host, const std::string& fileName, const std::string& area,
                    const std::string& explicitFile) {
    if (!explicitFile.empty()) {
        std::error_code error;
        if (!fs::is_regular_file(explicitFile, error))
            throw InputError("--plugin " + explicitFile + ": no such file");
        return fs::absolute(explicitFile);
    }
    const std::string systemName = platform::SystemModuleName(fileName);
    const fs::path program = host.programFolder();
    // The program's folder is tried first, then Area two levels up. For example, program folder
    // /b/hostsim/cli gives /b/router/libWirewright.so.
    for (const fs::path& candidate : {program / systemName, program.parent_path().parent_path() / area / systemName})
        if (fs::exists(candidate))
            return candidate;
    throw JobError(systemName + " not found next to the program; name it with --plugin");
}

void UseUserDataFolder(const std::string& folder) {
    if (folder.empty())
        return;
    std::error_code error;
    fs::create_directories(folder, error);
    // Covers both a folder that could not be created and a path that exists but is no folder.
    if (error || !fs::is_directory(folder))
        throw InputError("--user-data " + folder + ": not a folder that can be used");
    platform::SetUserDataFolderOverride(fs::absolute(folder).string());
}

void PlayDialogsFrom(const std::optional<std::string>& script) {
    platform::WriteEnvironmentVariable(platform::forms::DialogScriptVariable, script);
}

std::optional<std::string> DialogScriptError(Host& host) {
    // The plug-in's notes reach the journal only through this call, so a failure of the script is
    // seen only after it; only the first failure is reported.
    host.collectSystemRequests();
    const std::vector<std::string> errors = host.journal().texts(JournalKind::DialogScriptFailed);
    return errors.empty() ? std::nullopt : std::optional(errors.front());
}

void CheckDialogScriptPlayed(Host& host) {
    if (const auto error = DialogScriptError(host))
        throw InputError("the dialog script stopped: " + *error);
}

TemporaryDialogScript::TemporaryDialogScript(const std::string& text) {
    std::random_device random;
    // A random number in the name keeps scripts of different runs apart in the shared temporary
    // folder.
    path_ = fs::temp_directory_path() / ("tessellon-dialog-" + std::to_string(random()) + ".txt");
    std::ofstream out(path_, std::ios::binary);
    out << text;
    // The flush shows whether the whole text reached the file, so a plug-in is never handed a
    // script cut short.
    if (!out.flush())
        throw JobError("cannot write the dialog script " + path_.string());
}

TemporaryDialogScript::~TemporaryDialogScript() {
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing when the file is already gone.
    fs::remove(path_, ignored);
}

} // namespace hostsim
