/*
 * Follows Preferences::Current() through its changes: an in-memory store that stays the same
 * between calls, then the store handed to Use, then an empty one again after Use(nullptr).
 */
#include "engine/prefs/Preferences.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Preferences, CurrentIsAnInMemoryStoreUntilOneIsUsed) {
    Preferences::Use(nullptr);
    PreferenceStore& lazy = Preferences::Current();
    EXPECT_FALSE(lazy.IsPersistent());
    lazy.SetInt("a", 1);
    EXPECT_EQ(&Preferences::Current(), &lazy);
    EXPECT_EQ(Preferences::Current().GetInt("a"), 1);

    auto given = PreferenceStore::InMemory();
    // Kept so the write can be seen below the cache; valid until Use replaces the store.
    PreferenceStore* underneath = given.get();
    Preferences::Use(std::move(given));
    EXPECT_FALSE(Preferences::Current().HasKey("a"));
    Preferences::Current().SetInt("b", 2);
    EXPECT_EQ(underneath->GetInt("b"), 2) << "the store given is the current one, read through a cache";

    Preferences::Use(nullptr);
    EXPECT_FALSE(Preferences::Current().HasKey("a"));
}

} // namespace
} // namespace engine
