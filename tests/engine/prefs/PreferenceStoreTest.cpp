/*
 * Checks that the preference store gives the same answers whether it lives in memory or in a file.
 * The parameterised fixture opens one kind or the other before each of its tests, so every TEST_P
 * body runs once per kind. The plain tests cover what concerns the file: its path, and rows
 * written into it through SQLite directly, behind the store's back. Warnings are read from the
 * log, which outlives a single store, so a test that counts them clears it first.
 */
#include "engine/prefs/PreferenceStore.h"

#include "engine/platform/Log.h"
#include "tests/engine/prefs/PreferenceStoreTestFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

// Every behaviour of the values holds alike for the in-memory store and the file store.
class PreferenceStoreValues : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // The parameter is true for the file store, false for the one in memory.
        store = GetParam() ? PreferenceStore::OpenInFolder(folder.Path()) : PreferenceStore::InMemory();
        // A fatal failure here keeps the test body from running against the wrong kind of store.
        ASSERT_EQ(store->IsPersistent(), GetParam());
    }
    // Declared before the store, so it is destroyed after it: the folder is removed once the store
    // that uses its file is gone.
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
    // The length 6 counts a, the zero byte, b, the space and the two bytes of the last letter.
    // Without it the string would end at the zero byte and hold just "a".
    const std::string withNul("a\0b \xc3\xa9", 6);
    store->SetString("bytes", withNul);
    store->SetString("empty", "");
    // The empty string is a key like others. Line by line below, it is read back both as "" and as
    // a default string_view, whose data pointer is null.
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

// A key of the other type answers the default, once with a warning naming the key; a whole
// number stored as text is that number.
TEST_P(PreferenceStoreValues, AKeyOfTheOtherTypeAnswersTheDefaultButATextNumberIsANumber) {
    Log::Clear();
    store->SetInt("number", 5);
    store->SetString("text", "-5");
    EXPECT_EQ(store->GetString("number", "default"), "default");
    // The repeated read must give the same default but add no second warning.
    EXPECT_EQ(store->GetString("number", "default"), "default");
    EXPECT_EQ(store->GetInt("text", -1), -5);
    // Replaces the integer by a text under the same key. The new value earns a warning of its own
    // when read as an integer, which makes two in total; the "-5" read as a number adds none.
    store->SetString("number", "now a text");
    EXPECT_EQ(store->GetInt("number", -1), -1);
    EXPECT_EQ(store->GetString("number"), "now a text");
    std::vector<std::string> warnings;
    for (const Log::Line& line : Log::Lines())
        if (line.level == Log::Level::Warning) warnings.push_back(line.text);
    // Fatal on a mismatch, because the next checks index the first two warnings.
    ASSERT_EQ(warnings.size(), 2u) << "one per key and value";
    EXPECT_NE(warnings[0].find("'number' is the integer 5, not a text"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("'number' is the text \"now a text\", not a whole number"), std::string::npos) << warnings[1];
}

TEST_P(PreferenceStoreValues, DeletesOneKeyOrAll) {
    store->SetInt("a", 1);
    store->SetString("b", "two");
    store->DeleteKey("a");
    // Deleting a key that was not set is allowed and leaves the other keys alone.
    store->DeleteKey("never set");
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("a", -1), -1);
    EXPECT_EQ(store->GetString("b"), "two");
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("b"));
    // The store stays usable after DeleteAll, and a key deleted earlier can be set again.
    store->SetInt("a", 3);
    EXPECT_EQ(store->GetInt("a"), 3);
}

TEST_P(PreferenceStoreValues, KeysAreDataNotSql) {
    // Pasted into a statement, the quote would end the literal and the rest would run as SQL.
    // Reading both keys back shows that the rows outlast it.
    const std::string hostile = "x'); DELETE FROM preferences; --";
    store->SetInt("kept", 1);
    store->SetInt(hostile, 2);
    // As a pasted condition this would match every row; as a plain key it matches none, so nothing
    // is deleted.
    store->DeleteKey("' OR 1=1 --");
    EXPECT_EQ(store->GetInt(hostile), 2);
    EXPECT_EQ(store->GetInt("kept"), 1);
}

// Bool() supplies false and true; the lambda turns them into readable suffixes for the test names.
INSTANTIATE_TEST_SUITE_P(InMemoryAndFile, PreferenceStoreValues, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "File" : "InMemory"; });

TEST(PreferenceStore, PathIsTheFileOrEmptyInMemory) {
    test::PreferenceStoreTestFolder folder;
    EXPECT_EQ(PreferenceStore::OpenInFolder(folder.Path())->Path(), folder.StoreFile());
    EXPECT_EQ(PreferenceStore::InMemory()->Path(), "");
    EXPECT_FALSE(PreferenceStore::InMemory()->IsPersistent());
}

// A value written into the file by hand, as someone editing it might: wrong-typed values read
// as the default, each with one warning naming the key, and a whole number as text is one.
TEST(PreferenceStore, ATamperedValueAnswersTheDefaultWithAWarning) {
    struct Case {
        // Goes into the SQL as it stands, so its own quotes decide whether SQLite stores a text or
        // a number.
        const char* literal;
        int asInt;              // GetInt with the default 42
        const char* asString;   // GetString with the default "default"
        int warnings;           // over both reads, each made twice: one per key
    };
    // 2147483648 is one above INT_MAX and must not wrap; it fails both reads yet warns once. The
    // text '500' satisfies both reads, so it warns not at all. The text ' 5' is returned whole as
    // a string, but its leading space makes it no whole number, hence 42 and one warning.
    const Case cases[] = {{"2147483648", 42, "default", 1},  {"-2147483649", 42, "default", 1},
                          {"9223372036854775807", 42, "default", 1}, {"1.5", 42, "default", 1},
                          {"x'0102'", 42, "default", 1},     {"NULL", 42, "default", 1},
                          {"'text'", 42, "text", 1},         {"'500'", 500, "500", 0},
                          {"'-2147483648'", INT_MIN, "-2147483648", 0}, {"' 5'", 42, " 5", 1},
                          {"'2147483648'", 42, "2147483648", 1}};
    test::PreferenceStoreTestFolder folder;
    // Opening the store and dropping it at once leaves a file with the preferences table, which
    // the INSERT below needs.
    PreferenceStore::OpenInFolder(folder.Path()).reset();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.literal);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(folder.StoreFile().c_str(), &db), SQLITE_OK);
        const std::string sql = std::string("INSERT OR REPLACE INTO preferences VALUES ('k', ") + c.literal + ")";
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        // The hand-made connection is closed before the store opens the file, so the store finds
        // the row already there.
        sqlite3_close(db);

        // Drops the warnings of the previous case, which used the same key.
        Log::Clear();
        const auto store = PreferenceStore::OpenInFolder(folder.Path());
        EXPECT_TRUE(store->HasKey("k"));
        for (int read = 0; read < 2; ++read) {
            EXPECT_EQ(store->GetInt("k", 42), c.asInt);
            EXPECT_EQ(store->GetString("k", "default"), c.asString);
        }
        int warnings = 0;
        for (const Log::Line& line : Log::Lines())
            warnings += line.level == Log::Level::Warning && line.text.find("'k'") != std::string::npos;
        EXPECT_EQ(warnings, c.warnings);
    }
}

} // namespace
} // namespace engine
