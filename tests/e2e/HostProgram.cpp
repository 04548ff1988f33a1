#include "HostProgram.h"
#include "tests/ReadFile.h"
#include "tests/TestFolderName.h"

#include "RunProgram.h"
#include "platform/Environment.h"
#include "platform/Process.h"
#include "platform/forms/Driver.h"


namespace e2e {

namespace {

// What the program wrote to a standard stream, its lines ended as the tests compare them: the streams are text
// streams, which end lines with CR LF on Windows.
std::string ProgramText(const std::filesystem::path& file) {
    std::string text = testsupport::ReadFile(file);
    std::string::size_type kept = 0;
    for (std::string::size_type i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            text[kept++] = text[i];
    text.resize(kept);
    return text;
}

// Where the dialogs shown as real windows (Windows) save their pictures: one folder per run of the host program,
// PICTURES/Suite.Test/N. Nothing elsewhere.
void AskForPictures(int number) {
    const std::filesystem::path pictures = TESSELLON_PICTURES_FOLDER;
    if (pictures.empty())
        return;
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string testName = test != nullptr ? std::string(test->test_suite_name()) + "." + test->name() : "";
    const std::filesystem::path folder = pictures / testName / std::to_string(number);
    std::filesystem::create_directories(folder);
    platform::WriteEnvironmentVariable(platform::forms::DialogPicturesVariable, folder.string());
}

} // namespace

ProgramRun RunHostProgram(const std::vector<std::string>& arguments, const std::filesystem::path& folder) {
    const std::filesystem::path outputs = std::filesystem::temp_directory_path();
    // Each run its own files: a removed file may linger while another process holds it.
    static int runs = 0;
    const int number = ++runs;
    const std::string tag =
        "tessellon_e2e_" + std::to_string(platform::CurrentProcessId()) + "_" + std::to_string(number);
    const std::filesystem::path out = outputs / (tag + ".out");
    const std::filesystem::path err = outputs / (tag + ".err");
    AskForPictures(number);
    ProgramRun run;
    run.ExitCode = RunProgram(HostProgramFile().string(), arguments, folder, out, err);
    run.Out = ProgramText(out);
    run.Err = ProgramText(err);
    std::error_code ignored; // a file left in the temporary folder harms nothing
    std::filesystem::remove(out, ignored);
    std::filesystem::remove(err, ignored);
    return run;
}

std::filesystem::path HostProgramFile() {
    return TESSELLON_SIM_PROGRAM;
}

std::filesystem::path SnapscribeFile() {
#ifdef TESSELLON_PLUGIN_Snapscribe
    return TESSELLON_PLUGIN_Snapscribe;
#else
    return {};
#endif
}

std::filesystem::path WirewrightFile() {
#ifdef TESSELLON_PLUGIN_Wirewright
    return TESSELLON_PLUGIN_Wirewright;
#else
    return {};
#endif
}

std::filesystem::path DataFolder() {
    return TESSELLON_DATA_FOLDER;
}
std::filesystem::path FixturesFolder() {
    return TESSELLON_FIXTURES_FOLDER;
}

void TestFolder::SetUp() {
    folder = std::filesystem::temp_directory_path() /
             testsupport::CurrentTestFolderName("tessellon_e2e_" + std::to_string(platform::CurrentProcessId()) + "_");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
}

void TestFolder::TearDown() {
    std::filesystem::remove_all(folder);
}

void PluginTestFolder::SetUp() {
    TestFolder::SetUp();
    for (const auto plugin : plugins_)
        if (plugin().empty())
            GTEST_SKIP() << "a plug-in the test needs is not part of this build";
    platform::WriteEnvironmentVariable("XDG_CONFIG_HOME", (folder / "user").string());
}

void PluginTestFolder::TearDown() {
    platform::WriteEnvironmentVariable("XDG_CONFIG_HOME", std::nullopt);
    TestFolder::TearDown();
}

std::ostream& operator<<(std::ostream& out, const ProgramRun& run) {
    return out << "exit " << run.ExitCode << "\n--- out\n" << run.Out << "--- err\n" << run.Err;
}

} // namespace e2e
