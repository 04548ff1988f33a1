#include "platform/Files.h"
#include "platform/FileAccess.h"
#include "platform/Folders.h"

#include <atomic>
#include <filesystem>
#include <random>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

namespace {

std::atomic<bool> fullDisk{false};

// Links followed from an output's name to its file before the chain counts as a loop (the system's own limit).
constexpr int MaxLinkHops = 40;

// The file a write to Path lands in: the end of the chain of symbolic links that starts at Path (Path itself when
// it is no link). A link may lead to a file that does not exist yet.
FileResult FollowLinks(fs::path& path) {
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error)))
            return {};
        const fs::path target = fs::read_symlink(path, error);
        if (error)
            return {"cannot be written: " + error.message()};
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return {"cannot be written: too many levels of symbolic links"};
}

// A name next to Path that no other writer picks.
std::string TemporaryNameBeside(const std::string& path) {
    static std::mt19937_64 random{std::random_device{}()};
    return path + ".~" + std::to_string(random() % 1000000000ULL);
}

} // namespace

bool FileExistsOnDisk(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::is_regular_file(path, error);
}

bool FolderExists(const std::string& path) {
    std::error_code error;
    return !path.empty() && fs::is_directory(path, error);
}

bool CreateFolder(const std::string& path) {
    std::error_code error;
    fs::create_directory(path, error);
    return FolderExists(path);
}

FileResult CreateFolderChain(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (FolderExists(path))
        return {};
    return {"cannot be created: " + (error ? error.message() : std::string("a file of that name is in the way"))};
}

FileResult ReadWholeFile(const std::string& path, std::string& contents) {
    return ReadRegularFile(path, MaxReadableFileSize, contents);
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.emplace_back(line);
        start = end + 1;
    }
    return lines;
}

FileResult WriteFileReplacing(const std::string& path, const std::string& contents) {
    if (fullDisk)
        return {"cannot be written: No space left on device"};
    std::error_code unknown; // a status that cannot be had is taken as no file: the write then says why
    // What the name leads to, through any links: a device or a pipe (/dev/stdout) is never replaced by a file.
    const fs::file_status existing = fs::status(path, unknown);
    std::error_code error;
    const bool exists = fs::exists(existing);
    if (exists && !fs::is_regular_file(existing))
        return {NotRegularFile};
    fs::path file = path;
    if (FileResult followed = FollowLinks(file); !followed)
        return followed;
    const std::string temporary = TemporaryNameBeside(file.string());
    if (FileResult written = WriteNewFile(temporary, contents); !written)
        return written;
    if (exists)
        fs::permissions(temporary, existing.permissions(), fs::perm_options::replace, error);
    if (!error)
        fs::rename(temporary, file, error);
    if (error) {
        const std::string reason = "cannot be written: " + error.message();
        fs::remove(temporary, error);
        return {reason};
    }
    return {};
}

bool DeleteFileAt(const std::string& path) {
    std::error_code error;
    fs::remove(path, error);
    return !FileExistsOnDisk(path);
}

void SimulateFullDisk(bool on) {
    fullDisk = on;
}

} // namespace platform
