/*
 * Checks how the StateManager counts stages, keeps the best stage in the preferences and announces
 * changes. Each test loads a scene, which creates the manager, and then reaches it through
 * Instance. The best is read from the store on loading and on ResetState, so a test that presets
 * it writes the key before one of those.
 */
#include "game/StateManager.h"

#include "engine/core/EngineContext.h"
#include "engine/core/Runtime.h"
#include "engine/headless/ManualClock.h"
#include "engine/prefs/Preferences.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace QuillmereGames {
namespace {

// A gameplay scene holding only the progress store, loaded headless on a fresh store.
class StateManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Gives each test an empty store before any manager is loaded from it.
        engine::EngineContext::Reset();
        runtime.RegisterScene("Gameplay", [](engine::Runtime& r) {
            r.Create("StateManager").AddComponent<StateManager>();
        });
    }
    void TearDown() override { engine::EngineContext::Reset(); }
    void LoadGameplay() {
        runtime.LoadNow("Gameplay");
        runtime.Frame(1.0f / 60);
    }
    // Both events go into one list, so their order can be compared too. Called after loading, it
    // records only what the test itself causes.
    void RecordEvents() {
        StateManager::StateUpdated.Subscribe(this, [this](int v) { events.push_back("state " + std::to_string(v)); });
        StateManager::HighestStateUpdated.Subscribe(&events, [this](int v) { events.push_back("best " + std::to_string(v)); });
    }
    static engine::PreferenceStore& Store() { return engine::Preferences::Current(); }

    engine::Runtime runtime{std::make_unique<engine::ManualClock>()};
    std::vector<std::string> events;
};

TEST_F(StateManagerTest, FirstStageOnAnEmptyStoreIsStoredAsTheBest) {
    LoadGameplay();
    StateManager& store = *StateManager::Instance();
    EXPECT_EQ(store.HighestState(), 0);
    // Reading a missing best gives 0 but does not write the key.
    EXPECT_FALSE(Store().HasKey("HIGHESTSTATE"));
    RecordEvents();

    store.AddState(1);

    EXPECT_EQ(store.CurrentState(), 1);
    EXPECT_EQ(Store().GetInt("HIGHESTSTATE", -1), 1);
    EXPECT_TRUE(store.HasNewBestState());
    EXPECT_EQ(events, (std::vector<std::string>{"state 1", "best 1"}));
}

TEST_F(StateManagerTest, TheStoredBestIsLoadedBeforeTheFirstFrameAndOnlyGrows) {
    Store().SetInt("HIGHESTSTATE", 5);
    LoadGameplay();
    StateManager& store = *StateManager::Instance();
    ASSERT_EQ(store.HighestState(), 5);
    RecordEvents();

    store.AddState(3);
    store.AddState(2);  // reaches the best exactly
    EXPECT_FALSE(store.HasNewBestState());
    // Adding 0 still raises the stage event, hence the second "state 5", while UpdateHighState
    // with a value not above the best raises nothing.
    store.AddState(0);
    store.UpdateHighState(5);
    store.UpdateHighState(4);
    EXPECT_EQ(Store().GetInt("HIGHESTSTATE"), 5);
    EXPECT_EQ(events, (std::vector<std::string>{"state 3", "state 5", "state 5"}));

    store.AddState(1);
    EXPECT_TRUE(store.HasNewBestState());
    EXPECT_EQ(Store().GetInt("HIGHESTSTATE"), 6);
    store.AddState(-2);
    // The new-best flag follows the current stage: back at 4 it is false, though the best remains
    // 6.
    EXPECT_FALSE(store.HasNewBestState());
    EXPECT_EQ(store.HighestState(), 6);
}

TEST_F(StateManagerTest, ResetStateRereadsTheBestAndRaisesNothing) {
    LoadGameplay();
    StateManager& store = *StateManager::Instance();
    store.AddState(4);
    // Changes the store behind the manager, which still holds 4, so the 9 below can only come from
    // rereading.
    Store().SetInt("HIGHESTSTATE", 9);
    RecordEvents();

    store.ResetState();

    EXPECT_EQ(store.CurrentState(), 0);
    EXPECT_EQ(store.HighestState(), 9);
    EXPECT_FALSE(store.HasNewBestState());
    EXPECT_TRUE(events.empty());
}

TEST_F(StateManagerTest, TheFirstStoreSurvivesReloadsAndLaterOnesDestroyThemselves) {
    LoadGameplay();
    StateManager* first = StateManager::Instance();
    first->AddState(3);

    LoadGameplay();
    LoadGameplay();

    std::vector<StateManager*> stores;
    runtime.FindAllOfType(stores);
    // Three loads created three managers; only the first is left, with its stage number.
    ASSERT_EQ(stores.size(), 1u);
    EXPECT_EQ(stores[0], first);
    EXPECT_EQ(StateManager::Instance(), first);
    EXPECT_EQ(first->CurrentState(), 3);
}

TEST_F(StateManagerTest, TheStageNumberSaturatesAtTheLimits) {
    LoadGameplay();
    StateManager& store = *StateManager::Instance();
    store.AddState(INT_MAX);
    // A plain addition would overflow here, which is undefined for a signed int; the number stays
    // at the limit instead.
    store.AddState(1);
    EXPECT_EQ(store.CurrentState(), INT_MAX);
    store.ResetState();
    store.AddState(INT_MIN);
    store.AddState(-1);
    EXPECT_EQ(store.CurrentState(), INT_MIN);
    // Falling to INT_MIN does not lower the best that was stored on the way up.
    EXPECT_EQ(Store().GetInt("HIGHESTSTATE"), INT_MAX);
}

} // namespace
} // namespace QuillmereGames
