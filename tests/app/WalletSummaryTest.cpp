#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "tests/app/ProgramRun.h"

namespace app::test {
namespace {

using engine::test::PreferenceStoreTestFolder;

// From an empty wallet, what the run collected is all the wallet holds, and the store keeps it.
TEST(WalletSummary, AFreshRunsWalletIsTheCoinsItCollectedAndTheStoreHoldsIt) {
    PreferenceStoreTestFolder folder;
    ProgramRun run =
        ProgramRun::Of({"--headless", "--autoplay", "--stages", "20", "--seed", "3", "--data-dir", folder.Path()});
    ASSERT_EQ(run.status, 0) << run.err;
    const long long coins = run.Figure("coins");
    EXPECT_GT(coins, 0) << "twenty stages strike some coins: " << run.out;
    EXPECT_EQ(run.Figure("coinsCollected"), coins) << run.out;
    auto store = engine::PreferenceStore::OpenInFolder(folder.Path());
    ASSERT_TRUE(store->IsPersistent());
    EXPECT_EQ(store->GetInt("QUILLMERE_COINS", -1), coins);
}

// A wallet that was not empty: only what this run added counts as collected.
TEST(WalletSummary, CoinsHeldBeforeTheRunAreNotCountedAsCollected) {
    PreferenceStoreTestFolder folder;
    engine::PreferenceStore::OpenInFolder(folder.Path())->SetInt("QUILLMERE_COINS", 500);
    ProgramRun run =
        ProgramRun::Of({"--headless", "--autoplay", "--stages", "20", "--seed", "3", "--data-dir", folder.Path()});
    ASSERT_EQ(run.status, 0) << run.err;
    const long long collected = run.Figure("coinsCollected");
    EXPECT_GT(collected, 0) << run.out;
    EXPECT_EQ(run.Figure("coins"), 500 + collected) << run.out;
}

} // namespace
} // namespace app::test
