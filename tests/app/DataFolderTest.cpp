#include "app/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/engine/prefs/PreferenceStoreTestFolder.h"

namespace app::test {
namespace {

using engine::test::PreferenceStoreTestFolder;

// Sets an environment variable for the test's lifetime (null: unset), restoring it after.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        const char* before = std::getenv(name);
        if (before) saved_ = before;
        had_ = before != nullptr;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedVariable() { had_ ? setenv(name_, saved_.c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::string saved_;
    bool had_ = false;
};

// The XDG base directory rules: an absolute XDG_DATA_HOME, else $HOME/.local/share; an
// empty or relative value counts as unset. Without either there is no folder, never one at
// the root of the file system or under the folder the game was started from.
TEST(DataFolder, WithoutAFolderGivenIsTheUsersOwnByTheXdgRules) {
    struct Case {
        const char* xdgDataHome;
        const char* home;
        const char* folder;  // empty: none, with a warning
    };
    const Case cases[] = {
        {"/data/xdg", "/home/p", "/data/xdg/Quillmere/Rimshot/"},
        {nullptr, "/home/p", "/home/p/.local/share/Quillmere/Rimshot/"},
        {"", "/home/p", "/home/p/.local/share/Quillmere/Rimshot/"},
        {"relative/share", "/home/p", "/home/p/.local/share/Quillmere/Rimshot/"},
        {"", "", ""},
        {nullptr, nullptr, ""},
        {nullptr, "home/p", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("XDG_DATA_HOME=") + (c.xdgDataHome ? c.xdgDataHome : "(unset)") +
                     " HOME=" + (c.home ? c.home : "(unset)"));
        ScopedVariable xdg("XDG_DATA_HOME", c.xdgDataHome), home("HOME", c.home);
        const DataFolder::Choice choice = DataFolder::Pick("");
        EXPECT_EQ(choice.folder, c.folder);
        EXPECT_EQ(choice.error, "");
        EXPECT_EQ(choice.warning.empty(), *c.folder != '\0') << choice.warning;
    }
    EXPECT_FALSE(std::filesystem::exists("/data/xdg")) << "picking creates nothing; the store does";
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
    const std::string odd = folder / "a\x1b[31m\nb";
    PreferenceStoreTestFolder::Write(odd, "x");
    EXPECT_NE(DataFolder::Pick(odd).error.find("/a\\x1b[31m\\x0ab' is a file"), std::string::npos) << "one line of plain text";
}

} // namespace
} // namespace app::test
