/*
 * Checks how a stored skin index becomes an entry of the catalogue. The static functions read and
 * write the raw index in the preferences, while the manager instance checks it against its own
 * list and falls back to the first entry. The first manager created stays the instance, and later
 * ones remove themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/CharacterManager.h"
#include "engine/core/Ref.h"
#include "engine/core/Runtime.h"
#include "engine/headless/HeadlessHarness.h"
#include "engine/prefs/Preferences.h"

namespace {

// A catalogue of three entries in a scene of its own.
class CharacterManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness.LoadFixture([this](engine::Runtime& runtime) {
            // The list is filled before it is assigned to the manager, and the tests later compare
            // the selected skin with these same pointers.
            for (const char* name : {"A", "B", "C"}) entries.push_back(&runtime.CreateTemplate(name));
            runtime.Create("CharacterManager").AddComponent<CharacterManager>().characters = entries;
        });
    }
    static CharacterManager& Skins() { return *CharacterManager::Instance(); }

    engine::HeadlessHarness harness;
    std::vector<engine::SceneObject*> entries;
};

TEST_F(CharacterManagerTest, TheSelectedIndexIsStoredAndFlushedAndReadBack) {
    EXPECT_EQ(CharacterManager::SelectedIndex(), 0) << "nothing stored";
    CharacterManager::SetSelectedIndex(2);
    EXPECT_EQ(engine::Preferences::Current().GetInt("QUILLMERE_CURRENT_CHARACTER", -1), 2);
    EXPECT_EQ(Skins().SelectedCharacter(), entries[2]);
    EXPECT_FALSE(harness.LogContains("not in the catalogue"));
}

TEST_F(CharacterManagerTest, AnIndexOutsideTheCatalogueUsesTheFirstSkinWithAWarning) {
    // 3 is the first index past a catalogue of three, 1000 is far past it and -1 lies before it.
    for (int stored : {3, 1000, -1}) {
        // Ensures that the warning found below was caused by this index and not by the one before.
        engine::Log::Clear();
        CharacterManager::SetSelectedIndex(stored);
        EXPECT_EQ(Skins().SelectedInCatalogue(), 0) << stored;
        EXPECT_EQ(Skins().SelectedCharacter(), entries[0]) << stored;
        EXPECT_TRUE(harness.LogContains("the selected skin " + std::to_string(stored) + " is not in the catalogue of 3"))
            << stored;
        EXPECT_EQ(CharacterManager::SelectedIndex(), stored) << "the store is left as it is";
    }
    // The store still holds -1 from the last pass, and now there is no first entry to fall back
    // to.
    Skins().characters.clear();
    EXPECT_EQ(Skins().SelectedCharacter(), nullptr) << "an empty catalogue has no skin";
}

TEST_F(CharacterManagerTest, TheFirstCatalogueServesTheWholeRun) {
    CharacterManager& first = Skins();
    engine::SceneObject& later = harness.GetRuntime().Create("Later");
    // Turns false once its object is destroyed, so the removal can be checked without touching the
    // later reference again.
    engine::Ref<engine::SceneObject> newcomer(&later);
    later.AddComponent<CharacterManager>();
    EXPECT_FALSE(newcomer) << "a newcomer removes itself at once";
    EXPECT_EQ(CharacterManager::Instance(), &first);
    EXPECT_TRUE(first.Object().SurvivesLoads());
}

} // namespace
