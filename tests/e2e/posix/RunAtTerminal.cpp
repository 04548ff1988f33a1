// A program at a terminal of its own: a pseudo-terminal whose echo is off, so that the transcript holds only what
// the program wrote.
#include "RunAtTerminal.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace e2e {

namespace {

// Sent right after the input; in the terminal's line mode, this byte at the start of a line makes
// the program's next read return end of file.
constexpr char EndOfInput = '\x04'; // Ctrl+D at the start of a line

void CheckCall(bool succeeded, const char* what) {
    if (!succeeded)
        throw std::runtime_error(std::string("pseudo-terminal: ") + what + " failed");
}

} // namespace

int RunProgramAtTerminal(const std::string& program, const std::vector<std::string>& arguments,
                         const std::filesystem::path& folder, const std::string& input, std::string& transcript) {
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    // The other side can be opened only after grantpt and unlockpt both succeed; any failed step
    // throws, through the short-circuit.
    CheckCall(terminal >= 0 && grantpt(terminal) == 0 && unlockpt(terminal) == 0, "opening");
    const std::string side = ptsname(terminal);
    const int programSide = open(side.c_str(), O_RDWR | O_NOCTTY);
    termios settings{};
    CheckCall(programSide >= 0 && tcgetattr(programSide, &settings) == 0, "setting up");
    // Echo belongs to the terminal, not to this descriptor, so turning it off before the fork also
    // holds for the child's own open; otherwise the typed input would reappear in the transcript.
    settings.c_lflag &= ~tcflag_t(ECHO);
    CheckCall(tcsetattr(programSide, TCSANOW, &settings) == 0, "turning the echo off");

    // The pointers point into program and arguments, which outlive execv.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    CheckCall(child >= 0, "starting the program");
    if (child == 0) {
        // A new session has no controlling terminal, so opening the side without O_NOCTTY makes it
        // the program's controlling terminal.
        setsid();
        const int own = open(side.c_str(), O_RDWR); // the program's controlling terminal
        // Any failed setup step or a failed execv ends the child with 127, which the caller gets
        // back as the exit status and not as an exception.
        if (own < 0 || dup2(own, 0) < 0 || dup2(own, 1) < 0 || dup2(own, 2) < 0 ||
            (!folder.empty() && chdir(folder.c_str()) != 0))
            _exit(127);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    // With this copy closed, the reads below end (EIO or zero) once the program and everything it
    // started have closed the terminal.
    close(programSide);
    const std::string typed = input + EndOfInput;
    CheckCall(write(terminal, typed.data(), typed.size()) == ssize_t(typed.size()), "typing");
    char buffer[4096];
    for (;;) {
        const ssize_t read = ::read(terminal, buffer, sizeof buffer);
        if (read > 0)
            transcript.append(buffer, size_t(read));
        else if (read == 0 || errno != EINTR)
            break; // EIO: the program's side is closed
    }
    close(terminal);
    int status = 0;
    // The wait is retried when a signal interrupts it; a program ended by a signal yields -1.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace e2e
