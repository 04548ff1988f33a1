// Files on disk: existence, folders, the checked reading of outside files and safe replacement of a file's content.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The outcome of reading or writing a file: success, or why not in words that follow the file's name in a message
// ("cannot be opened: No such file or directory").
struct FileResult {
    std::string error; // empty on success

    explicit operator bool() const { return error.empty(); }
};

// The largest file any reader takes, far above any real sheet, library, script or settings file (a generated sheet of
// ten thousand parts is a few megabytes): a bigger or endless file is refused instead of filling the memory.
constexpr std::uintmax_t MaxReadableFileSize = std::uintmax_t{256} << 20; // 256 MiB

// True when a file (not a folder) exists at Path.
bool FileExistsOnDisk(const std::string& path);

// True when a folder exists at Path.
bool FolderExists(const std::string& path);

// Creates one folder level (its parent must exist); true when the folder exists afterwards.
bool CreateFolder(const std::string& path);

// Creates the folder and every missing folder above it; fails (saying why) unless the folder exists afterwards.
FileResult CreateFolderChain(const std::string& path);

// Reads a whole file as bytes. Only a regular file (or a link to one) of at most MaxReadableFileSize bytes is read:
// a device, a pipe or a folder is refused before anything is read from it. Contents is unchanged on failure.
FileResult ReadWholeFile(const std::string& path, std::string& contents);

// The lines of a text file's contents without their line ends (LF or CR LF); a final line end starts no further
// line.
std::vector<std::string> SplitLines(std::string_view text);

// Replaces the file at Path by Contents: written under a temporary name in the same folder, then moved over the
// old file, so a failed write (full disk, no permission, missing folder) leaves the previous file as it was. A
// symbolic link at Path stays: the file it leads to is replaced, and a replaced file keeps its permissions. Only
// regular files are replaced: a device, a pipe or a folder at Path is refused and left alone.
FileResult WriteFileReplacing(const std::string& path, const std::string& contents);

// Deletes a file; true when it no longer exists.
bool DeleteFileAt(const std::string& path);

// Stand-in control (host program and tests): while set, every WriteFileReplacing fails as on a full disk.
void SimulateFullDisk(bool on);

} // namespace platform
