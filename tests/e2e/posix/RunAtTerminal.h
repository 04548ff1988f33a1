// Running a program at a terminal, as a user types into it (posix systems only).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace e2e {

// Runs Program with Arguments in Folder (the caller's working folder when empty) at a pseudo-terminal of its own:
// Input is typed (then the end of input), and everything the program writes to the terminal, both streams, ends in
// Transcript. Returns the exit status, -1 when the program did not exit normally. std::runtime_error when it cannot
// be started.
int RunProgramAtTerminal(const std::string& program, const std::vector<std::string>& arguments,
                         const std::filesystem::path& folder, const std::string& input, std::string& transcript);

} // namespace e2e
