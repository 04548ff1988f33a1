/*
 * Starts a program with posix_spawn, with standard input read from /dev/null and output and errors
 * written to two files, then waits for it and returns its exit status. Redirection gathers the
 * file actions the spawn applies in the child, and its destructor frees them after the call.
 */
#include "RunProgram.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace e2e {

namespace {

struct Redirection {
    posix_spawn_file_actions_t Actions;
    Redirection(const std::string& out, const std::string& err, const std::string& folder) {
        posix_spawn_file_actions_init(&Actions);
        posix_spawn_file_actions_addopen(&Actions, 0, "/dev/null", O_RDONLY, 0);
        // Both files are created or truncated with mode 0644, less the umask.
        posix_spawn_file_actions_addopen(&Actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&Actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // File actions run in order, so relative Out and Err paths are opened from the caller's
        // folder before the change of folder.
        if (!folder.empty())
            posix_spawn_file_actions_addchdir_np(&Actions, folder.c_str());
    }
    ~Redirection() { posix_spawn_file_actions_destroy(&Actions); }
};

} // namespace

int RunProgram(const std::string& program, const std::vector<std::string>& arguments,
               const std::filesystem::path& folder, const std::filesystem::path& out,
               const std::filesystem::path& err) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    Redirection redirection(out.string(), err.string(), folder.string());
    pid_t child = 0;
    const int failed = posix_spawn(&child, program.c_str(), &redirection.Actions, nullptr, argv.data(), environ);
    if (failed != 0)
        throw std::runtime_error(program + ": cannot be started: " + std::strerror(failed));
    int status = 0;
    // The wait is retried when a signal interrupts it; -1 means the program did not exit normally.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace e2e
