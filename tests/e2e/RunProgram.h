// Starting a program the way the end-to-end tests do, on the system they run on.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace e2e {

// Runs Program with Arguments (no shell involved) in Folder (the caller's working folder when empty), standard input
// empty, standard output and error written to the files Out and Err (files, not pipes: a program that writes much to
// both streams cannot block on a full pipe). Returns the exit status, -1 when the program did not exit normally.
// std::runtime_error when it cannot be started.
int RunProgram(const std::string& program, const std::vector<std::string>& arguments,
               const std::filesystem::path& folder, const std::filesystem::path& out, const std::filesystem::path& err);

} // namespace e2e
