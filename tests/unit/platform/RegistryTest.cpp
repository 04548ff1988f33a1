/*
 * Tests the registry store, which keeps keys and values in Registry.ini under the user data
 * folder; the fixture points that folder at a scratch folder for each test and clears it
 * afterwards. Strings and integers are kept apart, so reading a value as the other type gives
 * nullopt. Names match in any case, and erasing a key also takes its subkeys.
 */
#include "platform/Registry.h"
#include "platform/Folders.h"
#include "tests/unit/platform/ScratchFolder.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using tessellon::testing::ScratchFolder;

class RegistryStore : public ::testing::Test {
protected:
    void SetUp() override { SetUserDataFolderOverride(UserData.Path()); }
    void TearDown() override { SetUserDataFolderOverride(""); }

    ScratchFolder UserData;
    const std::string Key = "Software\\Korvane\\Tessellon\\Recent Snapscribe Filter Expressions";
};

TEST_F(RegistryStore, KeepsStringsAndIntegersApartUnderTheUserDataFolder) {
    // awkward holds leading and trailing blanks, a pipe, a backslash, CR LF and quotes. It checks
    // that nothing is trimmed, split or unquoted on the way through the file.
    const std::string awkward = "  a|b \\ c\r\nsecond line \"quoted\"  ";
    ASSERT_TRUE(RegistryWriteString(Key, "RecentExpression1", awkward));
    ASSERT_TRUE(RegistryWriteInteger(Key, "RecentExpressionCount", -7));

    EXPECT_EQ(RegistryReadString(Key, "recentexpression1"), awkward);
    EXPECT_EQ(RegistryReadInteger(Key, "RecentExpressionCount"), -7);
    EXPECT_EQ(RegistryReadInteger(Key, "RecentExpression1"), std::nullopt);
    EXPECT_EQ(RegistryReadString(Key, "RecentExpressionCount"), std::nullopt);
    EXPECT_EQ(RegistryReadString(Key, "Missing"), std::nullopt);
    EXPECT_EQ(RegistryValueNames(Key), (std::vector<std::string>{"RecentExpression1", "RecentExpressionCount"}));
    EXPECT_TRUE(std::filesystem::exists(UserData.File("Registry.ini")));
}

TEST_F(RegistryStore, AMissingUserDataFolderIsMadeWithTheFoldersAboveIt) {
    // The override may name a folder that does not exist yet; the first write creates it together
    // with every folder above it.
    SetUserDataFolderOverride(UserData.File("home/.config/Korvane"));
    ASSERT_TRUE(RegistryWriteInteger(Key, "Count", 3));
    EXPECT_EQ(RegistryReadInteger(Key, "Count"), 3);
}

TEST_F(RegistryStore, ErasingAKeyTakesItsSubkeysButNotItsSiblings) {
    ASSERT_TRUE(RegistryWriteString("Software\\A", "v", "1"));
    ASSERT_TRUE(RegistryWriteString("Software\\A\\Sub", "v", "2"));
    ASSERT_TRUE(RegistryWriteString("Software\\AB", "v", "3"));
    EXPECT_TRUE(RegistryKeyExists("Software"));

    // A lower-case path still matches. "Software\\AB" shares the text "Software\\A" but is a
    // sibling key, so it must survive the erase.
    ASSERT_TRUE(RegistryEraseKey("software\\a"));
    EXPECT_FALSE(RegistryKeyExists("Software\\A"));
    EXPECT_FALSE(RegistryKeyExists("Software\\A\\Sub"));
    EXPECT_EQ(RegistryReadString("Software\\AB", "v"), "3");
    // Erasing a key that was never written counts as success.
    EXPECT_TRUE(RegistryEraseKey("Software\\Never"));
}

} // namespace
} // namespace platform
