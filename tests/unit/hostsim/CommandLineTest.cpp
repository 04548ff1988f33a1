// tessellon-sim render, inspect and generate as a user runs them: exit statuses, messages and output.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <sys/wait.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/ReadFile.h"
#include "tests/unit/hostsim/StoreFixture.h"

namespace hostsim::test {
namespace {

// The result of one run of the program: the exit code, or -1 when the process ended without
// exiting normally (for example, killed by a signal).
struct Outcome {
    int status;
    std::string output; // standard output and error together
};

// The arguments go to the shell unquoted, so a case may add its own redirections, as the
// ">/dev/full" case does. "2>&1" merges standard error into the captured text, which is how the
// error messages are found.
Outcome run(const std::string& arguments) {
    const std::string command = std::string(TESSELLON_SIM) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[4096];
    // Reads in 4096-byte blocks until fread returns 0 at end of input; pclose then waits for the
    // child and gives its wait status.
    for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        output.append(buffer, n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

class CommandLineTest : public ::testing::Test {
protected:
    // The folder is named after the running test, so tests never share files. TearDown deletes it
    // with everything the program wrote.
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("cli-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string at(const char* name) const { return (folder / name).string(); }
    std::filesystem::path folder;
};

// The table fixes the convention. Help and success exit 0. Bad usage or an unreadable input exits
// 2. An output that cannot be written exits 1.
TEST_F(CommandLineTest, ExitStatusesOfUsageInputAndJobFaults) {
    const std::string amplifier = example("amplifier.sch").string();
    struct Case {
        std::string arguments;
        int status;
        const char* says;
    };
    // A case with an empty "says" text matches any output, since find("") returns 0.
    for (const Case& c :
         {Case{"--help", 0, "render"}, Case{"render --help", 0, "--output"}, Case{"inspect --help", 0, "SHEET"},
          Case{"generate --help", 0, "--seed"}, Case{"", 2, "subcommand is required"},
          Case{"render " + amplifier, 2, "--output"}, Case{"render a.sch -o b.svg --frobnicate", 2, "--frobnicate"},
          Case{"generate --parts=0 -o x.sch", 2, "parts"},
          Case{"render " + at("missing.sch") + " -o " + at("x.svg"), 2, "missing.sch: cannot be opened"},
          Case{"render " + amplifier + " -o " + at("no/folder/x.svg"), 1, "x.svg: cannot be written"},
          Case{"render " + amplifier + " -o " + at("x.svg"), 0, ""}}) {
        const Outcome result = run(c.arguments);
        EXPECT_EQ(c.status, result.status) << c.arguments << "\n" << result.output;
        EXPECT_NE(std::string::npos, result.output.find(c.says)) << c.arguments << "\n" << result.output;
    }
    // Only the last case writes x.svg, so this check after the loop depends on that case running
    // and succeeding.
    EXPECT_NE(std::string::npos, testsupport::ReadFile(at("x.svg")).find("<svg"));
}

// Sheets no user writes, and outputs that are links or no files at all: clear errors, and nothing put in their place.
TEST_F(CommandLineTest, HostileSheetsAndOutputs) {
    const std::string amplifier = example("amplifier.sch").string();
    // The sheet nests 50,000 brackets, far past the 64-level limit named in the expected message.
    // The program must refuse it rather than recurse that deep.
    std::ofstream(at("deep.sch")) << "{\"objects\": " << std::string(50'000, '[') << std::string(50'000, ']') << "}";
    // The library path names a device, not a regular file, so the program must refuse to read it.
    std::ofstream(at("zero.sch")) << "{\"library\": \"/dev/zero\", \"objects\": []}";
    std::ofstream(at("real.svg")) << "old";
    // The target starts with owner read and write only. After the render through the link, the
    // check below expects these bits to be unchanged.
    std::filesystem::permissions(at("real.svg"),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // The link target is relative, so it resolves to real.svg in the same folder.
    std::filesystem::create_symlink("real.svg", at("link.svg"));
    ASSERT_EQ(0, mkfifo(at("pipe.svg").c_str(), 0600));
    std::filesystem::create_directory(at("folder.svg"));
    struct Case {
        std::string arguments;
        int status;
        const char* says;
    };
    for (const Case& c :
         {Case{"inspect " + at("deep.sch"), 2, "nested more than 64 levels deep"},
          Case{"render " + at("deep.sch") + " -o " + at("x.svg"), 2, "nested more than 64 levels deep"},
          Case{"inspect " + at("zero.sch"), 2, "/dev/zero: is not a regular file"},
          Case{"render " + amplifier + " -o " + at("link.svg"), 0, ""},
          Case{"render " + amplifier + " -o " + at("pipe.svg"), 1, "pipe.svg: is not a regular file"},
          Case{"render " + amplifier + " -o " + at("folder.svg"), 1, "folder.svg: is not a regular file"},
          // The report on the standard output lost (the message is lost with it here).
          Case{"generate --parts=2 -o " + at("made.sch") + " >/dev/full", 1, ""}}) {
        const Outcome result = run(c.arguments);
        EXPECT_EQ(c.status, result.status) << c.arguments << "\n" << result.output;
        EXPECT_NE(std::string::npos, result.output.find(c.says)) << c.arguments << "\n" << result.output;
    }
    // After the loop the link is still a link and its target holds the new picture with its
    // permissions kept. The fifo is still a fifo, so nothing replaced it.
    EXPECT_TRUE(std::filesystem::is_symlink(at("link.svg")));
    EXPECT_NE(std::string::npos, testsupport::ReadFile(at("real.svg")).find("<svg"));
    EXPECT_EQ(std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
              std::filesystem::status(at("real.svg")).permissions() & std::filesystem::perms::mask);
    EXPECT_TRUE(std::filesystem::is_fifo(at("pipe.svg")));
}

// Each line of inspect output is one JSON object per sheet object in sheet order, and the example
// sheet has 26.
TEST_F(CommandLineTest, InspectPrintsOneLinePerObject) {
    const Outcome result = run("inspect " + example("amplifier.sch").string());
    ASSERT_EQ(0, result.status) << result.output;
    std::istringstream lines(result.output);
    std::vector<nlohmann::json> objects;
    for (std::string line; std::getline(lines, line);)
        objects.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(26u, objects.size());
    const auto& opamp = objects[0];
    EXPECT_EQ(16, opamp["kind"]);
    EXPECT_EQ("part", opamp["name"]);
    EXPECT_EQ((std::vector<int>{400, 470, 460, 530}), opamp["bounds"].get<std::vector<int>>());
    EXPECT_EQ(false, opamp["selected"]);
    EXPECT_EQ((std::vector<int>{460, 500, 450, 500}), opamp["pins"][2].get<std::vector<int>>());
    const auto& wire = objects[6];
    EXPECT_EQ("wire", wire["name"]);
    EXPECT_EQ((std::vector<std::vector<int>>{{150, 490}, {220, 490}}),
              wire["vertices"].get<std::vector<std::vector<int>>>());
}

// The same seed must give byte-identical sheets and a different seed a different one. Inspect must
// then find exactly the 40 requested parts.
TEST_F(CommandLineTest, GenerateIsTheSameForTheSameSeed) {
    ASSERT_EQ(0, run("generate --parts=40 --seed 5 -o " + at("a.sch")).status);
    ASSERT_EQ(0, run("generate --parts=40 --seed 5 -o " + at("b.sch")).status);
    ASSERT_EQ(0, run("generate --parts=40 --seed 6 -o " + at("c.sch")).status);
    EXPECT_EQ(testsupport::ReadFile(at("a.sch")), testsupport::ReadFile(at("b.sch")));
    EXPECT_NE(testsupport::ReadFile(at("a.sch")), testsupport::ReadFile(at("c.sch")));
    const Outcome inspected = run("inspect " + at("a.sch"));
    ASSERT_EQ(0, inspected.status);
    size_t parts = 0;
    std::istringstream lines(inspected.output);
    for (std::string line; std::getline(lines, line);)
        parts += nlohmann::json::parse(line)["kind"] == 16;
    EXPECT_EQ(40u, parts);
}

} // namespace
} // namespace hostsim::test
