#include "engine/prefs/PreferenceStore.h"

#include "tests/engine/prefs/PreferenceStoreTestFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <memory>

namespace engine {
namespace {

// Every behaviour of the values holds alike for the in-memory store and the file store.
class PreferenceStoreValues : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        store = GetParam() ? PreferenceStore::OpenInFolder(folder.Path()) : PreferenceStore::InMemory();
        ASSERT_EQ(store->IsPersistent(), GetParam());
    }
    test::PreferenceStoreTestFolder folder;
    std::unique_ptr<PreferenceStore> store;
};

TEST_P(PreferenceStoreValues, AbsentKeysAnswerTheDefault) {
    EXPECT_EQ(store->GetInt("HIGHESTSTATE"), 0);
    EXPECT_EQ(store->GetInt("MusicPreference", 1), 1);
    EXPECT_EQ(store->GetString("QUILLMEREGAMES_DAILY_REWARD_TIME"), "");
    EXPECT_EQ(store->GetString("name", "fallback"), "fallback");
    EXPECT_FALSE(store->HasKey("HIGHESTSTATE"));
}

TEST_P(PreferenceStoreValues, KeepsTheLastValueSetOfEachType) {
    store->SetInt("QUILLMERE_COINS", 10);
    store->SetInt("QUILLMERE_COINS", 25);
    store->SetInt("low", INT_MIN);
    store->SetInt("high", INT_MAX);
    store->SetString("QUILLMEREGAMES_DAILY_REWARD_TIME", "first");
    store->SetString("QUILLMEREGAMES_DAILY_REWARD_TIME", "637891234567890000");
    const std::string withNul("a\0b \xc3\xa9", 6);
    store->SetString("bytes", withNul);
    store->SetString("empty", "");
    store->SetInt("", 7);

    EXPECT_EQ(store->GetInt("QUILLMERE_COINS", -1), 25);
    EXPECT_EQ(store->GetInt("low"), INT_MIN);
    EXPECT_EQ(store->GetInt("high"), INT_MAX);
    EXPECT_EQ(store->GetString("QUILLMEREGAMES_DAILY_REWARD_TIME"), "637891234567890000");
    EXPECT_EQ(store->GetString("bytes"), withNul);
    EXPECT_EQ(store->GetString("empty", "default"), "");
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetInt(""), 7);
    EXPECT_EQ(store->GetInt(std::string_view()), 7);
}

TEST_P(PreferenceStoreValues, AKeyOfTheOtherTypeAnswersTheDefault) {
    store->SetInt("number", 5);
    store->SetString("text", "5");
    EXPECT_EQ(store->GetString("number", "default"), "default");
    EXPECT_EQ(store->GetInt("text", -1), -1);
    store->SetString("number", "now a text");
    EXPECT_EQ(store->GetInt("number", -1), -1);
    EXPECT_EQ(store->GetString("number"), "now a text");
}

TEST_P(PreferenceStoreValues, DeletesOneKeyOrAll) {
    store->SetInt("a", 1);
    store->SetString("b", "two");
    store->DeleteKey("a");
    store->DeleteKey("never set");
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("a", -1), -1);
    EXPECT_EQ(store->GetString("b"), "two");
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("b"));
    store->SetInt("a", 3);
    EXPECT_EQ(store->GetInt("a"), 3);
}

TEST_P(PreferenceStoreValues, KeysAreDataNotSql) {
    const std::string hostile = "x'); DELETE FROM preferences; --";
    store->SetInt("kept", 1);
    store->SetInt(hostile, 2);
    store->DeleteKey("' OR 1=1 --");
    EXPECT_EQ(store->GetInt(hostile), 2);
    EXPECT_EQ(store->GetInt("kept"), 1);
}

INSTANTIATE_TEST_SUITE_P(InMemoryAndFile, PreferenceStoreValues, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "File" : "InMemory"; });

TEST(PreferenceStore, PathIsTheFileOrEmptyInMemory) {
    test::PreferenceStoreTestFolder folder;
    EXPECT_EQ(PreferenceStore::OpenInFolder(folder.Path())->Path(), folder.StoreFile());
    EXPECT_EQ(PreferenceStore::InMemory()->Path(), "");
    EXPECT_FALSE(PreferenceStore::InMemory()->IsPersistent());
}

// A value written into the file by hand, as someone editing it might.
TEST(PreferenceStore, ATamperedValueAnswersTheDefault) {
    struct Case {
        const char* literal;
        bool readsAsText;
    };
    const Case cases[] = {{"2147483648", false}, {"-2147483649", false}, {"9223372036854775807", false},
                          {"1.5", false},        {"x'0102'", false},     {"NULL", false},
                          {"'text'", true}};
    test::PreferenceStoreTestFolder folder;
    PreferenceStore::OpenInFolder(folder.Path()).reset();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.literal);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(folder.StoreFile().c_str(), &db), SQLITE_OK);
        const std::string sql = std::string("INSERT OR REPLACE INTO preferences VALUES ('k', ") + c.literal + ")";
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);

        const auto store = PreferenceStore::OpenInFolder(folder.Path());
        EXPECT_TRUE(store->HasKey("k"));
        EXPECT_EQ(store->GetInt("k", 42), 42);
        EXPECT_EQ(store->GetString("k", "default"), c.readsAsText ? "text" : "default");
    }
}

} // namespace
} // namespace engine
