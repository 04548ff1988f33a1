// A folder of its own for each test (tests run in parallel processes), removed with everything in it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/TestFolderName.h"

namespace snapscribe::test {

class TScratchFolder {
public:
    TScratchFolder()
        : path_(std::filesystem::temp_directory_path() / testsupport::CurrentTestFolderName("generator-")) {
        // Clears whatever an earlier run left under the same name, so each test starts from an
        // empty folder.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TScratchFolder() { std::filesystem::remove_all(path_); }
    // Copies are refused because each copy's destructor would remove the one shared folder.
    TScratchFolder(const TScratchFolder&) = delete;
    TScratchFolder& operator=(const TScratchFolder&) = delete;

    const std::string& Path() const { return text_; }
    std::string PathOf(const std::string& name) const { return (path_ / name).string(); }

    void Write(const std::string& name, const std::string& contents) const {
        // Binary mode writes the bytes as given, with no line-end translation.
        std::ofstream(PathOf(name), std::ios::binary) << contents;
    }

    static std::string Contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    std::filesystem::path path_;
    // Built from path_, so it must stay declared after path_, which members initialize first.
    std::string text_ = path_.string();
};

} // namespace snapscribe::test
