#include "engine/prefs/CachedPreferenceStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/prefs/CountingPreferenceStore.h"

namespace engine {
namespace {

struct Cached {
    Cached() {
        auto owned = std::make_unique<test::CountingPreferenceStore>();
        counting = owned.get();
        counting->SetInt("coins", 7);
        counting->SetInt("zero", 0);
        counting->SetString("when", "20261226");
        counting->SetString("blank", "");
        counting->writes = 0;
        store = std::make_unique<CachedPreferenceStore>(std::move(owned));
    }
    test::CountingPreferenceStore* counting;
    std::unique_ptr<CachedPreferenceStore> store;
};

// A key answers as the store underneath would, for every kind of key and default, and
// asking again asks the store nothing.
TEST(CachedPreferenceStore, AnswersAsTheStoreAndAsksItOnce) {
    Cached c;
    struct Case {
        const char* key;
        int intDefault, asInt;
        const char* textDefault;
        const char* asText;
        bool present;
    };
    const std::vector<Case> cases{
        {"coins", -1, 7, "d", "d", true},   // an integer: its text reads as the default
        {"zero", 5, 0, "d", "d", true},     // an integer equal to a default is no absent key
        {"when", -1, 20261226, "d", "20261226", true},  // a whole number as text reads as one
        {"blank", 3, 3, "d", "", true},     // an empty text is held, not absent
        {"missing", 9, 9, "d", "d", false},
    };
    for (const Case& k : cases) {
        for (int pass = 0; pass < 2; ++pass) {
            EXPECT_EQ(c.store->GetInt(k.key, k.intDefault), k.asInt) << k.key;
            EXPECT_EQ(c.store->GetString(k.key, k.textDefault), k.asText) << k.key;
            EXPECT_EQ(c.store->HasKey(k.key), k.present) << k.key;
        }
        EXPECT_EQ(c.store->GetInt(k.key, k.intDefault + 100), k.present && k.asInt != k.intDefault ? k.asInt : k.intDefault + 100)
            << "another default, from memory: " << k.key;
    }
    const int asked = c.counting->reads;
    for (int i = 0; i < 100; ++i) c.store->GetInt("coins", 0), c.store->GetString("when", ""), c.store->HasKey("missing");
    EXPECT_EQ(c.counting->reads, asked) << "what was read is kept";
}

TEST(CachedPreferenceStore, WritesGoThroughAtOnceAndAreReadBack) {
    Cached c;
    EXPECT_EQ(c.store->GetInt("coins", 0), 7);
    c.store->SetInt("coins", 12);
    EXPECT_EQ(c.counting->writes, 1) << "written to the store before the setter returns";
    EXPECT_EQ(c.store->GetInt("coins", 0), 12);
    c.store->SetString("coins", "text now");
    EXPECT_EQ(c.store->GetInt("coins", -1), -1) << "the key holds a text now";
    EXPECT_EQ(c.store->GetString("coins", ""), "text now");
    c.store->DeleteKey("coins");
    EXPECT_FALSE(c.store->HasKey("coins"));
    EXPECT_EQ(c.store->GetString("coins", "gone"), "gone");
    EXPECT_EQ(c.store->GetString("when", ""), "20261226");
    c.store->DeleteAll();
    EXPECT_EQ(c.store->GetString("when", "gone"), "gone");
    EXPECT_FALSE(c.store->HasKey("zero"));
}

// A write the store could not keep is not shown as kept, and its report still reaches
// whoever watches this store.
TEST(CachedPreferenceStore, AFailedWriteLeavesTheOldValueAndIsReported) {
    Cached c;
    std::vector<std::string> told;
    c.store->ObserveWrites([&](std::string_view key, std::string_view value, PreferenceStore::WriteStage stage) {
        told.push_back(std::string(key) + "=" + std::string(value) + (stage == PreferenceStore::WriteStage::Failed ? " failed" : ""));
    });
    EXPECT_EQ(c.store->GetInt("coins", 0), 7);
    c.counting->refuseWrites = true;
    c.store->SetInt("coins", 99);
    EXPECT_EQ(c.store->GetInt("coins", 0), 7);
    EXPECT_EQ(told, (std::vector<std::string>{"coins=99", "coins=99 failed"}));
}

} // namespace
} // namespace engine
