// The Windows implementations of the system services: environment, special folders and paths, temporary files
// and the user's registry.
#include "platform/Environment.h"
#include "platform/Folders.h"
#include "platform/Process.h"
#include "platform/Registry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace platform {
namespace {

// Writing an empty string keeps the variable present with an empty value, while writing nullopt
// removes it so that reading gives nullopt.
TEST(Environment, ValuesAreWrittenReadAndRemovedAndEmptyIsNotMissing) {
    const std::string name = "TESSELLON_PLATFORM_TEST";
    ASSERT_TRUE(WriteEnvironmentVariable(name, "a value with blanks"));
    EXPECT_EQ(ReadEnvironmentVariable(name), "a value with blanks");
    ASSERT_TRUE(WriteEnvironmentVariable(name, ""));
    EXPECT_EQ(ReadEnvironmentVariable(name), "");
    ASSERT_TRUE(WriteEnvironmentVariable(name, std::nullopt));
    EXPECT_EQ(ReadEnvironmentVariable(name), std::nullopt);
}

// The AppData folder comes back without a trailing delimiter, so the per-user folder is that path
// plus "\\Korvane".
TEST(Folders, SpecialFoldersAndPathsAreThoseOfWindows) {
    const std::string appData = GetSpecialFolder(AppDataFolder);
    ASSERT_FALSE(appData.empty());
    EXPECT_FALSE(EndsWithPathDelimiter(appData));
    EXPECT_TRUE(std::filesystem::is_directory(appData)) << appData;
    EXPECT_EQ(PerUserDataFolder(), appData + "\\Korvane");
    EXPECT_FALSE(WindowsFolder().empty());
    EXPECT_FALSE(SystemFolder().empty());

    EXPECT_EQ(JoinPath("C:\\a", "b.ini"), "C:\\a\\b.ini");
    // "C:" is a bare drive, so no backslash is added, which makes the path relative to that
    // drive's current folder.
    EXPECT_EQ(JoinPath("C:", "b.ini"), "C:b.ini");
    EXPECT_EQ(ExtractFileDir("C:\\a\\b.ini"), "C:\\a");
    // ExtractFileName splits on forward slashes as well as backslashes.
    EXPECT_EQ(ExtractFileName("C:/a/b.ini"), "b.ini");
    // The whole path is upper-cased, folder names included.
    EXPECT_EQ(SystemUpperCasePath("C:\\a\\Template.bas"), "C:\\A\\TEMPLATE.BAS");
}

TEST(Registry, ValuesKeepTheirTypeAndErasingTakesTheWholeKey) {
    // The process id in the key name keeps concurrent runs from touching each other's key in the
    // user's real registry.
    const std::string key = "Software\\Korvane\\PlatformTest" + std::to_string(CurrentProcessId());
    ASSERT_TRUE(RegistryWriteString(key + "\\Sub", "Name", "text"));
    ASSERT_TRUE(RegistryWriteInteger(key + "\\Sub", "Count", -7));
    EXPECT_EQ(RegistryReadString(key + "\\Sub", "name"), "text");
    // Key names and value names match in any case.
    EXPECT_EQ(RegistryReadInteger(key + "\\SUB", "Count"), -7);
    EXPECT_EQ(RegistryReadInteger(key + "\\Sub", "Name"), std::nullopt) << "a string is no integer";
    EXPECT_EQ(RegistryReadString(key + "\\Sub", "Missing"), std::nullopt);
    EXPECT_EQ(RegistryValueNames(key + "\\Sub").size(), 2u);

    // Erasing the parent key takes Sub with it, and erasing it a second time still succeeds.
    EXPECT_TRUE(RegistryEraseKey(key));
    EXPECT_FALSE(RegistryKeyExists(key + "\\Sub"));
    EXPECT_FALSE(RegistryKeyExists(key));
    EXPECT_TRUE(RegistryEraseKey(key)) << "a key that is gone counts as erased";
}

} // namespace
} // namespace platform
