/*
 * Runs a coin wallet in a headless scene and checks its balance in three places: in memory, in the
 * preference store under QUILLMERE_COINS, and in the list of announced values. The fixture resets
 * the engine context, subscribes its listener and registers the scene, but leaves loading to each
 * test, so a test can put a balance in the store before the wallet reads it. The last test does
 * without the fixture and opens a store in a folder twice, to show the balance carried from one
 * run to the next.
 */
#include "economy/CoinManager.h"

#include "engine/core/EngineContext.h"
#include "engine/core/Runtime.h"
#include "engine/headless/ManualClock.h"
#include "engine/platform/Log.h"
#include "engine/prefs/Preferences.h"
#include "tests/engine/prefs/PreferenceStoreTestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

namespace QuillmereGames {
namespace {

// A gameplay scene holding only a wallet that starts players with 25 coins.
void RegisterGameplay(engine::Runtime& runtime) {
    runtime.RegisterScene("Gameplay", [](engine::Runtime& r) {
        r.Create("CoinManager").AddComponent<CoinManager>().initialCoins = 25;
    });
}

class CoinManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::EngineContext::Reset();
        CoinManager::CoinsUpdated.Subscribe(&raised, [this](int coins) { raised.push_back(coins); });
        RegisterGameplay(runtime);
    }
    void TearDown() override { engine::EngineContext::Reset(); }
    // The frame matters: loading alone leaves the balance at 0, and the wallet takes up its stored
    // or initial coins in the first frame.
    void LoadGameplay() {
        runtime.LoadNow("Gameplay");
        runtime.Frame(1.0f / 60);
    }
    static engine::PreferenceStore& Store() { return engine::Preferences::Current(); }
    static CoinManager& Wallet() { return *CoinManager::Instance(); }

    // Built before SetUp runs and destroyed after TearDown, so both context resets happen while
    // the runtime is alive.
    engine::Runtime runtime{std::make_unique<engine::ManualClock>()};
    std::vector<int> raised;
};

TEST_F(CoinManagerTest, AFirstStartHoldsTheInitialCoinsAndWritesNothing) {
    runtime.LoadNow("Gameplay");
    // Loaded but not yet started: the 25 coins appear only with the frame below.
    EXPECT_EQ(Wallet().Coins(), 0);
    runtime.Frame(1.0f / 60);
    EXPECT_EQ(Wallet().Coins(), 25);
    EXPECT_FALSE(Store().HasKey("QUILLMERE_COINS"));
    EXPECT_TRUE(raised.empty());
}

TEST_F(CoinManagerTest, EveryChangeIsStoredAndAnnounced) {
    Store().SetInt("QUILLMERE_COINS", 7);
    LoadGameplay();
    ASSERT_EQ(Wallet().Coins(), 7);

    Wallet().AddCoins(10);
    EXPECT_EQ(Store().GetInt("QUILLMERE_COINS"), 17);
    Wallet().RemoveCoins(30);
    EXPECT_EQ(Store().GetInt("QUILLMERE_COINS"), -13);
    // Changed behind the wallet's back. Adding 0 must put -13 back, which shows that the wallet
    // counts from its own balance and that a change of nothing is still written.
    Store().SetInt("QUILLMERE_COINS", 99);
    Wallet().AddCoins(0);
    EXPECT_EQ(Store().GetInt("QUILLMERE_COINS"), -13);
    Wallet().RemoveCoins(-3);

    EXPECT_EQ(Wallet().Coins(), -10);
    // 7 + 10 = 17, 17 - 30 = -13, the change by 0 announces -13 again, and removing -3 adds 3 to
    // give -10.
    EXPECT_EQ(raised, (std::vector<int>{17, -13, -13, -10}));
    engine::Log::Clear();
    Wallet().ResetCoins();
    EXPECT_EQ(Wallet().Coins(), 0) << "the game stores no balance below 0: one read is tampered with";
    EXPECT_TRUE(engine::Log::Contains("The stored wallet of -10 coins is below 0; it reads as 0", engine::Log::Level::Warning));
    // Still the four announcements from before: reading the balance again raises none.
    EXPECT_EQ(raised.size(), 4u);
}

TEST_F(CoinManagerTest, TheBalanceSaturatesAtTheLimits) {
    struct Case {
        int stored;
        bool add;
        int amount;
        int expected;
    };
    // Sums outside an int stop at its nearest end, while those that fit stay exact: INT_MIN -
    // INT_MIN is 0 and INT_MAX + INT_MIN is -1. Removing INT_MIN needs care, as its negation does
    // not fit in an int.
    const Case cases[] = {
        {INT_MAX - 1, true, 5, INT_MAX},       {INT_MAX, true, INT_MAX, INT_MAX},
        {INT_MAX, false, INT_MIN, INT_MAX},    {INT_MIN + 1, false, 5, INT_MIN},
        {INT_MIN, true, INT_MIN, INT_MIN},     {-1, false, INT_MAX, INT_MIN},
        {INT_MIN, false, INT_MIN, 0},          {INT_MAX, true, INT_MIN, -1},
    };
    LoadGameplay();
    for (const Case& c : cases) {
        // A balance below 0 comes of spending; a stored one would read as 0.
        Store().SetInt("QUILLMERE_COINS", std::max(c.stored, 0));
        // Makes the wallet read the stored balance again, so one loaded wallet serves every case.
        // A negative start is then reached by adding it to 0.
        Wallet().ResetCoins();
        if (c.stored < 0) Wallet().AddCoins(c.stored);
        c.add ? Wallet().AddCoins(c.amount) : Wallet().RemoveCoins(c.amount);
        EXPECT_EQ(Wallet().Coins(), c.expected) << c.stored << (c.add ? " + " : " - ") << c.amount;
        EXPECT_EQ(Store().GetInt("QUILLMERE_COINS"), c.expected);
    }
}

TEST_F(CoinManagerTest, TheFirstWalletServesEveryLaterLoad) {
    LoadGameplay();
    CoinManager* first = CoinManager::Instance();
    first->AddCoins(5);
    Store().SetInt("QUILLMERE_COINS", 1000);  // a reload must not read the balance again

    LoadGameplay();
    LoadGameplay();
    Wallet().AddCoins(1);

    // Each load runs the scene's setup, which creates another wallet, yet only the first may
    // remain.
    std::vector<CoinManager*> wallets;
    runtime.FindAllOfType(wallets);
    ASSERT_EQ(wallets.size(), 1u);
    EXPECT_EQ(wallets[0], first);
    // 25 + 5 + 1: the 1000 put in the store was never read.
    EXPECT_EQ(first->Coins(), 31);
    EXPECT_EQ(Store().GetInt("QUILLMERE_COINS"), 31);
}

TEST(CoinManagerFileStore, TheBalanceOutlivesTheProgram) {
    engine::test::PreferenceStoreTestFolder folder;
    // The first run finds no balance, starts at 25 and stores 33 after adding 8; the second must
    // read that 33.
    for (int run = 0; run < 2; ++run) {
        engine::Preferences::Use(nullptr);  // the file is held by one store at a time
        engine::Preferences::Use(engine::PreferenceStore::OpenInFolder(folder.Path()));
        ASSERT_TRUE(engine::Preferences::Current().IsPersistent());
        engine::Runtime runtime(std::make_unique<engine::ManualClock>());
        RegisterGameplay(runtime);
        runtime.LoadNow("Gameplay");
        runtime.Frame(1.0f / 60);
        EXPECT_EQ(CoinManager::Instance()->Coins(), run == 0 ? 25 : 33);
        CoinManager::Instance()->AddCoins(8);
    }
    // Lets go of the store while its folder object still exists.
    engine::Preferences::Use(nullptr);
}

} // namespace
} // namespace QuillmereGames
