// The Windows implementations of the system services: environment, special folders and paths, temporary files
// and the user's registry.
#include "platform/Environment.h"
#include "platform/Folders.h"
#include "platform/Process.h"
#include "platform/Registry.h"
#include "platform/TempFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace platform {
namespace {

TEST(Environment, ValuesAreWrittenReadAndRemovedAndEmptyIsNotMissing) {
    const std::string name = "TESSELLON_PLATFORM_TEST";
    ASSERT_TRUE(WriteEnvironmentVariable(name, "a value with blanks"));
    EXPECT_EQ(ReadEnvironmentVariable(name), "a value with blanks");
    ASSERT_TRUE(WriteEnvironmentVariable(name, ""));
    EXPECT_EQ(ReadEnvironmentVariable(name), "");
    ASSERT_TRUE(WriteEnvironmentVariable(name, std::nullopt));
    EXPECT_EQ(ReadEnvironmentVariable(name), std::nullopt);
}

TEST(Folders, SpecialFoldersAndPathsAreThoseOfWindows) {
    const std::string appData = GetSpecialFolder(AppDataFolder);
    ASSERT_FALSE(appData.empty());
    EXPECT_FALSE(EndsWithPathDelimiter(appData));
    EXPECT_TRUE(std::filesystem::is_directory(appData)) << appData;
    EXPECT_EQ(PerUserDataFolder(), appData + "\\Korvane");
    EXPECT_FALSE(WindowsFolder().empty());
    EXPECT_FALSE(SystemFolder().empty());

    EXPECT_EQ(JoinPath("C:\\a", "b.ini"), "C:\\a\\b.ini");
    EXPECT_EQ(JoinPath("C:", "b.ini"), "C:b.ini");
    EXPECT_EQ(ExtractFileDir("C:\\a\\b.ini"), "C:\\a");
    EXPECT_EQ(ExtractFileName("C:/a/b.ini"), "b.ini");
    EXPECT_EQ(SystemUpperCasePath("C:\\a\\Template.bas"), "C:\\A\\TEMPLATE.BAS");
}

TEST(TempFiles, EachFileIsNewEmptyAndInTheFolderAsked) {
    const std::string folder = TempFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_FALSE(EndsWithPathDelimiter(folder));
    const std::string first = CreateTempFile(folder, "Tessellon");
    const std::string second = CreateTempFile(folder, "Tessellon");
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second);
    EXPECT_EQ(ExtractFileDir(first), folder);
    EXPECT_EQ(ExtractFileName(first).substr(0, 3), "Tes");
    EXPECT_EQ(std::filesystem::file_size(first), 0u);
    std::filesystem::remove(first);
    std::filesystem::remove(second);
    EXPECT_EQ(CreateTempFile("Z:\\no\\such\\folder", "Tes"), "");
}

TEST(Registry, ValuesKeepTheirTypeAndErasingTakesTheWholeKey) {
    const std::string key = "Software\\Korvane\\PlatformTest" + std::to_string(CurrentProcessId());
    ASSERT_TRUE(RegistryWriteString(key + "\\Sub", "Name", "text"));
    ASSERT_TRUE(RegistryWriteInteger(key + "\\Sub", "Count", -7));
    EXPECT_EQ(RegistryReadString(key + "\\Sub", "name"), "text");
    EXPECT_EQ(RegistryReadInteger(key + "\\SUB", "Count"), -7);
    EXPECT_EQ(RegistryReadInteger(key + "\\Sub", "Name"), std::nullopt) << "a string is no integer";
    EXPECT_EQ(RegistryReadString(key + "\\Sub", "Missing"), std::nullopt);
    EXPECT_EQ(RegistryValueNames(key + "\\Sub").size(), 2u);

    EXPECT_TRUE(RegistryEraseKey(key));
    EXPECT_FALSE(RegistryKeyExists(key + "\\Sub"));
    EXPECT_FALSE(RegistryKeyExists(key));
    EXPECT_TRUE(RegistryEraseKey(key)) << "a key that is gone counts as erased";
}

} // namespace
} // namespace platform
