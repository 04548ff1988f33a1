// What every fuzz target shares: its input as text, a scratch folder for the files it reads and writes, and a check
// that stops the run with a message.
#pragma once

#include "platform/Folders.h"
#include "tests/unit/platform/ScratchFolder.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace fuzzsupport {

inline std::string InputText(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// This process's folder, memory-backed where the system has one: a file written per input costs milliseconds on a
// disk. Removed when the process ends.
inline const tessellon::testing::ScratchFolder& Scratch() {
    static const tessellon::testing::ScratchFolder folder = [] {
        const std::filesystem::path memory = "/dev/shm";
        std::error_code error;
        return std::filesystem::is_directory(memory, error) ? tessellon::testing::ScratchFolder(memory)
                                                            : tessellon::testing::ScratchFolder();
    }();
    return folder;
}

// Settings and other per-user files go to the scratch folder, never to the user's own.
inline void KeepUserDataInScratch() {
    static const bool kept = [] {
        platform::SetUserDataFolderOverride(Scratch().Path());
        return true;
    }();
    (void)kept;
}

// A property every input must keep; a broken one ends the run as a crash, so libFuzzer keeps the input.
inline void Require(bool holds, const char* property) {
    if (!holds) {
        std::fprintf(stderr, "property broken: %s\n", property);
        std::abort();
    }
}

} // namespace fuzzsupport
