// A fresh folder for one test, removed with everything in it afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace tessellon::testing {

// Owns one randomly named folder for its whole lifetime. Copying is deleted so that only one
// object ever removes the folder.
class ScratchFolder {
public:
    // In Base, the system's temporary folder unless named.
    explicit ScratchFolder(const std::filesystem::path& base = std::filesystem::temp_directory_path()) {
        std::random_device random;
        // The random suffix keeps concurrent tests out of each other's folders. create_directories
        // throws if the folder cannot be made.
        Path_ = base / ("tessellon-test-" + std::to_string(random()));
        std::filesystem::create_directories(Path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        // The error_code overload keeps cleanup failures silent, so the destructor never throws.
        std::filesystem::remove_all(Path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string Path() const { return Path_.string(); }
    std::string File(const std::string& name) const { return (Path_ / name).string(); }

    std::string Write(const std::string& name, const std::string& contents) const {
        // The stream is a temporary, so it is flushed and closed before the path is returned.
        // Binary mode writes CR LF exactly as given.
        std::ofstream(File(name), std::ios::binary) << contents;
        return File(name);
    }

    std::string Read(const std::string& name) const {
        std::ifstream in(File(name), std::ios::binary);
        // Binary mode returns the bytes unchanged, so tests can compare line ends. A missing file
        // reads as an empty string.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    std::filesystem::path Path_;
};

} // namespace tessellon::testing
