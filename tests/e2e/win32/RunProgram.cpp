#include "RunProgram.h"

#include <windows.h>

#include <stdexcept>

namespace e2e {

namespace {

// One argument of a command line as the C runtime of the started program splits it again: quoted when it is empty
// or holds blanks or quotes; a quote and the backslashes before a quote (or before the closing quote) escaped.
std::string Quoted(const std::string& argument) {
    if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string::npos)
        return argument;
    std::string quoted = "\"";
    size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(2 * backslashes, '\\');
    return quoted + "\"";
}

// A handle the started program inherits, closed with this object.
class InheritedHandle {
public:
    InheritedHandle(const std::filesystem::path& file, DWORD access, DWORD disposition) {
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        // Shared for deleting too: the caller removes the output files while a process the program started may
        // still hold the handles it inherited.
        handle_ = CreateFileW(file.c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherit,
                              disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle_ == INVALID_HANDLE_VALUE)
            throw std::runtime_error("cannot open " + file.string() + " (system error " +
                                     std::to_string(GetLastError()) + ")");
    }
    ~InheritedHandle() { CloseHandle(handle_); }
    InheritedHandle(const InheritedHandle&) = delete;
    InheritedHandle& operator=(const InheritedHandle&) = delete;
    HANDLE get() const { return handle_; }

private:
    HANDLE handle_;
};

} // namespace

int RunProgram(const std::string& program, const std::vector<std::string>& arguments,
               const std::filesystem::path& folder, const std::filesystem::path& out,
               const std::filesystem::path& err) {
    std::string commandLine = Quoted(program);
    for (const std::string& argument : arguments)
        commandLine += " " + Quoted(argument);

    const InheritedHandle input("NUL", GENERIC_READ, OPEN_EXISTING);
    const InheritedHandle output(out, GENERIC_WRITE, CREATE_ALWAYS);
    const InheritedHandle errors(err, GENERIC_WRITE, CREATE_ALWAYS);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input.get();
    startup.hStdOutput = output.get();
    startup.hStdError = errors.get();
    PROCESS_INFORMATION process{};
    const std::string workingFolder = folder.string();
    if (!CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                        workingFolder.empty() ? nullptr : workingFolder.c_str(), &startup, &process))
        throw std::runtime_error(program + ": cannot be started (system error " + std::to_string(GetLastError()) + ")");
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 0;
    const bool exited = GetExitCodeProcess(process.hProcess, &exitCode) != FALSE;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return exited ? static_cast<int>(exitCode) : -1;
}

} // namespace e2e
