// What every fuzz target shares: its input as text or as a file, and a check that stops the run with a message.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>

namespace fuzzsupport {

inline std::string InputText(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// A folder of this process's own (so parallel runs never share files), removed when the process ends.
class ScratchFolder {
public:
    ScratchFolder() : Path_(Base() / ("tessellon-fuzz-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(Path_);
        std::filesystem::create_directories(Path_);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(Path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return Path_; }

    // Writes Text as the file Name in the folder; answers its path.
    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        const std::filesystem::path file = Path_ / name;
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        return file;
    }

private:
    // Memory-backed where the system has it: a file written per input costs milliseconds on a disk.
    static std::filesystem::path Base() {
        const std::filesystem::path memory = "/dev/shm";
        std::error_code error;
        return std::filesystem::is_directory(memory, error) ? memory : std::filesystem::temp_directory_path();
    }

    std::filesystem::path Path_;
};

inline const ScratchFolder& Scratch() {
    static const ScratchFolder folder;
    return folder;
}

// A property every input must keep; a broken one ends the run as a crash, so libFuzzer keeps the input.
inline void Require(bool holds, const char* property) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", property);
        std::abort();
    }
}

} // namespace fuzzsupport
