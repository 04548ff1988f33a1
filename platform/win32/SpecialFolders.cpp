#include "platform/AsciiText.h"
#include "platform/Environment.h"
#include "platform/Folders.h"

#include <windows.h>

#include <shlobj.h>

namespace platform {

namespace {

// Every module (the host program and each plug-in DLL) links its own copy of this library, so the override lives in
// the process's environment, which they all share.
constexpr const char* UserDataOverrideVariable = "TESSELLON_USER_DATA";

std::string FromBuffer(const char* buffer, UINT length) {
    return length > 0 && length < MAX_PATH ? std::string(buffer, length) : std::string();
}

} // namespace

std::string GetSpecialFolder(int number) {
    char path[MAX_PATH + 1] = {};
    if (!SHGetSpecialFolderPathA(nullptr, path, number, FALSE)) {
        return {};
    }
    return path;
}

std::string WindowsFolder() {
    char path[MAX_PATH + 1];
    return FromBuffer(path, GetWindowsDirectoryA(path, MAX_PATH));
}

std::string SystemFolder() {
    char path[MAX_PATH + 1];
    return FromBuffer(path, GetSystemDirectoryA(path, MAX_PATH));
}

std::string UserDataFolderOverride() {
    return ReadEnvironmentVariable(UserDataOverrideVariable).value_or("");
}

void SetUserDataFolderOverride(const std::string& folder) {
    WriteEnvironmentVariable(UserDataOverrideVariable,
                             folder.empty() ? std::nullopt : std::optional<std::string>(folder));
}

std::string SystemUpperCasePath(const std::string& path) {
    return AsciiUpperText(path);
}

} // namespace platform
