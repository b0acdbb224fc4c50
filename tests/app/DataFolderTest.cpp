#include "app/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/engine/prefs/PreferenceStoreTestFolder.h"

namespace app::test {
namespace {

using engine::test::PreferenceStoreTestFolder;

TEST(DataFolder, WithoutAFolderGivenIsTheUsersOwnForTheGame) {
    PreferenceStoreTestFolder home;
    const char* before = std::getenv("XDG_DATA_HOME");
    const std::string saved = before ? before : "";
    setenv("XDG_DATA_HOME", home.Path().c_str(), 1);
    DataFolder::Choice choice = DataFolder::Pick("");
    before ? setenv("XDG_DATA_HOME", saved.c_str(), 1) : unsetenv("XDG_DATA_HOME");

    EXPECT_EQ(choice.error, "");
    EXPECT_EQ(choice.folder, home / "Quillmere/Rimshot/");
    EXPECT_TRUE(std::filesystem::is_directory(choice.folder));
}

TEST(DataFolder, AGivenFolderIsTakenAsItIsUnlessItIsNoFolder) {
    PreferenceStoreTestFolder folder;
    EXPECT_EQ(DataFolder::Pick(folder.Path()).folder, folder.Path());
    EXPECT_EQ(DataFolder::Pick(folder / "not/yet").folder, folder / "not/yet");
    EXPECT_FALSE(std::filesystem::exists(folder / "not")) << "picking creates nothing; the store does";

    const std::string path = folder / "file";
    PreferenceStoreTestFolder::Write(path, "x");
    DataFolder::Choice file = DataFolder::Pick(path);
    EXPECT_EQ(file.folder, "");
    EXPECT_NE(file.error.find(path + "' is a file"), std::string::npos) << file.error;
    EXPECT_NE(DataFolder::Pick("/dev/null").error.find("is not a folder"), std::string::npos);
}

} // namespace
} // namespace app::test
