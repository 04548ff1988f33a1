#include "platform/Files.h"
#include "platform/FileAccess.h"
#include "tests/unit/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace platform {
namespace {

using tessellon::testing::ScratchFolder;

TEST(WriteFileReplacing, ReplacesWholeOrNotAtAll) {
    ScratchFolder folder;
    const std::string path = folder.Write("a.txt", "old");
    ASSERT_TRUE(WriteFileReplacing(path, "new"));
    EXPECT_EQ(folder.Read("a.txt"), "new");

    SimulateFullDisk(true);
    EXPECT_FALSE(WriteFileReplacing(path, "lost"));
    SimulateFullDisk(false);
    EXPECT_EQ(folder.Read("a.txt"), "new");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << "no temporary left";

    // A folder in the file's place cannot be replaced: the write fails and the folder stays.
    std::filesystem::create_directory(folder.File("dir"));
    EXPECT_FALSE(WriteFileReplacing(folder.File("dir"), "x"));
    EXPECT_TRUE(FolderExists(folder.File("dir")));
}

// A device, a pipe or a folder would be read without end, block, or fail midway: refused before anything is read.
TEST(ReadWholeFile, ReadsOnlyRegularFilesUpToTheLimit) {
    ScratchFolder folder;
    folder.Write("small.txt", "content");
    ASSERT_EQ(mkfifo(folder.File("pipe").c_str(), 0600), 0);
    std::filesystem::create_directory(folder.File("folder"));
    std::filesystem::create_symlink(folder.File("small.txt"), folder.File("link"));
    folder.Write("huge", "");
    std::filesystem::resize_file(folder.File("huge"), MaxReadableFileSize + 1); // sparse: nothing is written
    struct Case {
        std::string path;
        const char* error; // empty: read
    };
    for (const Case& c :
         {Case{folder.File("small.txt"), ""}, Case{folder.File("link"), ""}, Case{"/dev/zero", "is not a regular file"},
          Case{folder.File("pipe"), "is not a regular file"}, Case{folder.File("folder"), "is not a regular file"},
          Case{folder.File("huge"), "is larger than 256 MiB"},
          Case{folder.File("missing"), "cannot be opened: No such file"}}) {
        std::string contents = "before";
        const FileResult result = ReadWholeFile(c.path, contents);
        EXPECT_EQ(result.error.find(c.error), 0u) << c.path << ": " << result.error;
        EXPECT_EQ(contents, *c.error ? "before" : "content") << c.path;
    }
}

// A pipe that takes the name of a file between a check of the name and the open would block the reader until some
// writer came: what opened is checked instead, so the reader never waits. Here the name flips between a file and a
// pipe while it is read; a reader caught waiting on the pipe is let go by opening the pipe for writing.
TEST(ReadWholeFile, NeverWaitsOnAPipeSwappedInAtTheName) {
    ScratchFolder folder;
    const std::string path = folder.File("flipping");
    const std::string file = folder.Write("file", "content");
    const std::string pipe = folder.File("pipe");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    constexpr int Flips = 20000;
    std::atomic<bool> flipping{true};
    std::atomic<bool> reading{true};
    std::thread reader([&] {
        while (flipping) {
            std::string contents;
            (void)ReadWholeFile(path, contents);
        }
        reading = false;
    });
    for (int i = 0; i < Flips; ++i) {
        const std::string next = folder.File("next");
        ASSERT_EQ(link((i % 2 == 0 ? pipe : file).c_str(), next.c_str()), 0);
        ASSERT_EQ(rename(next.c_str(), path.c_str()), 0);
    }
    flipping = false;
    // A reader that is not waiting ends its last read at once; one caught on the pipe waits until a writer comes.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (reading && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const bool waited = reading;
    while (reading) {
        if (const int writer = open(pipe.c_str(), O_WRONLY | O_NONBLOCK); writer >= 0)
            close(writer);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    reader.join();
    EXPECT_FALSE(waited) << "the reader opened a pipe it had taken for a file";
}

// The temporary file of a write is made new: a link planted at its name, or a file there, is refused and what it
// leads to is left as it was.
TEST(WriteNewFile, MakesOnlyAFileThatWasNotThere) {
    ScratchFolder folder;
    const std::string victim = folder.Write("victim.txt", "kept");
    std::filesystem::create_symlink(victim, folder.File("planted"));
    std::filesystem::create_symlink(folder.File("nowhere"), folder.File("dangling"));
    struct Case {
        std::string path;
        const char* error; // empty: written
    };
    for (const Case& c : {Case{folder.File("planted"), "cannot be written: File exists"},
                          Case{folder.File("dangling"), "cannot be written: File exists"},
                          Case{victim, "cannot be written: File exists"}, Case{folder.File("new.txt"), ""}}) {
        EXPECT_EQ(WriteNewFile(c.path, "written").error, c.error) << c.path;
    }
    EXPECT_EQ(folder.Read("victim.txt"), "kept");
    EXPECT_FALSE(std::filesystem::exists(folder.File("nowhere")));
    EXPECT_EQ(folder.Read("new.txt"), "written");
}

// A replaced file stays what it was to the user: reached through the same links, with the same permissions; what is
// no regular file is never replaced by one.
TEST(WriteFileReplacing, WritesThroughLinksKeepingPermissionsAndRegularFilesOnly) {
    ScratchFolder folder;
    const auto permissions = [](const std::string& path) {
        return std::filesystem::status(path).permissions() & std::filesystem::perms::mask;
    };
    const std::string real = folder.Write("real.txt", "old");
    std::filesystem::permissions(real, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::filesystem::create_symlink("real.txt", folder.File("link"));
    std::filesystem::create_symlink("link", folder.File("link-to-link"));
    ASSERT_TRUE(WriteFileReplacing(folder.File("link-to-link"), "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.File("link-to-link")));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.File("link")));
    EXPECT_EQ(folder.Read("real.txt"), "new");
    EXPECT_EQ(permissions(real), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    std::filesystem::create_symlink("later.txt", folder.File("dangling"));
    ASSERT_TRUE(WriteFileReplacing(folder.File("dangling"), "made"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.File("dangling")));
    EXPECT_EQ(folder.Read("later.txt"), "made");

    std::filesystem::create_symlink("loop", folder.File("loop"));
    EXPECT_FALSE(WriteFileReplacing(folder.File("loop"), "x"));

    ASSERT_EQ(mkfifo(folder.File("pipe").c_str(), 0600), 0);
    const FileResult pipe = WriteFileReplacing(folder.File("pipe"), "x");
    EXPECT_EQ(pipe.error, "is not a regular file (a folder, a device or a pipe)");
    EXPECT_TRUE(std::filesystem::is_fifo(folder.File("pipe")));
}

TEST(CreateFolder, MakesOneLevel) {
    ScratchFolder folder;
    EXPECT_TRUE(CreateFolder(folder.File("one")));
    EXPECT_TRUE(CreateFolder(folder.File("one")));
    EXPECT_FALSE(CreateFolder(folder.File("two/three")));
}

} // namespace
} // namespace platform
