#include <gtest/gtest.h>

#include "art/PictureNames.h"
#include "audio/SoundManager.h"
#include "economy/CharacterManager.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/PictureLibrary.h"
#include "game/StateManager.h"
#include "game/GameManager.h"
#include "tests/scenes/ShopDriver.h"

namespace scenes::test {
namespace {

using engine::Color;
using art::PictureNames;

constexpr int kSkins = PictureNames::KnifeSkins;
constexpr const char* kSelectedKey = "QUILLMERE_CURRENT_CHARACTER";
constexpr const char* kCoinsKey = "QUILLMERE_COINS";
// Neon, the fourth skin, costs 250 coins.
constexpr int kNeon = 3;
constexpr int kNeonPrice = 250;

std::shared_ptr<const engine::Picture> Skin(int index) { return engine::PictureLibrary::Find(PictureNames::KnifeSkin(index)); }

TEST(CharacterScene, AFreshInstallOpensOnTheFreeFirstSkinHighlightedAmongSilhouettes) {
    ShopDriver d;
    d.Store().SetInt(kCoinsKey, 42);
    d.Open();
    const CharacterHandler& shop = d.Shop();
    ASSERT_EQ(d.game.harness.FindObject("ContentGrid")->ChildCount(), static_cast<std::size_t>(kSkins));
    for (int i = 0; i < kSkins; ++i) {
        EXPECT_EQ(d.Info(i).characterSequenceNumber, i);
        EXPECT_EQ(d.Background(i), i == 0 ? shop.selectedKnifeColor : Color::White()) << i;
        EXPECT_EQ(d.KnifeTint(i), i == 0 ? Color::White() : Color::Black()) << "unbought skins are silhouettes: " << i;
    }
    EXPECT_TRUE(d.Info(0).isFree);
    EXPECT_GT(d.Info(1).characterPrice, 0);
    EXPECT_EQ(d.Preview().GetPicture(), Skin(0));
    EXPECT_EQ(d.Preview().GetColor(), shop.unlockedColor);
    EXPECT_TRUE(d.Shown("SelectBtn"));
    EXPECT_FALSE(d.Shown("UnlockBtn"));
    EXPECT_TRUE(d.Shown("CharacterPriceUI"));
    EXPECT_EQ(d.Text("CharacterPriceTxt"), "0");
    EXPECT_EQ(d.Text("TotalCoinTxt"), "42");
    EXPECT_FALSE(d.Shown("UnlockedParticle"));
}

// The shop's current entry is the catalogue's own entry until a tap, so select with no tap
// stores the number that entry was authored with.
TEST(CharacterScene, EveryCatalogueEntryIsNumberedByItsPlace) {
    ShopDriver d;
    d.Open();
    const std::vector<engine::SceneObject*>& catalogue = CharacterManager::Instance()->characters;
    ASSERT_GE(catalogue.size(), 8u);
    for (std::size_t i = 0; i < catalogue.size(); ++i)
        EXPECT_EQ(catalogue[i]->GetComponent<CharacterInfo>()->characterSequenceNumber, static_cast<int>(i));
}

TEST(CharacterScene, TappingAnEntryMakesItCurrentAndTheOnlyHighlightedOne) {
    ShopDriver d;
    d.Open();
    const CharacterHandler& shop = d.Shop();
    d.TapEntry(2);
    d.TapEntry(5);
    EXPECT_EQ(shop.SelectedCharInfo(), &d.Info(5));
    for (int i = 0; i < kSkins; ++i) EXPECT_EQ(d.Background(i), i == 5 ? shop.selectedKnifeColor : Color::White()) << i;
    EXPECT_EQ(d.Preview().GetPicture(), Skin(5));
    EXPECT_EQ(d.Preview().GetColor(), shop.lockedColor);
    EXPECT_EQ(d.Text("CharacterPriceTxt"), std::to_string(d.Info(5).characterPrice));
    d.TapEntry(0);
    EXPECT_TRUE(d.Shown("SelectBtn")) << "the free skin can be selected";
    EXPECT_FALSE(d.Shown("UnlockBtn"));
}

TEST(CharacterScene, BuyingASkinPricedAtTheBalanceLeavesNoCoinsAndShowsItBought) {
    ShopDriver d;
    d.Store().SetInt(kCoinsKey, kNeonPrice);
    d.Open();
    d.TapEntry(kNeon);
    ASSERT_EQ(d.Info(kNeon).characterPrice, kNeonPrice);
    EXPECT_TRUE(d.Shown("UnlockBtn"));
    EXPECT_FALSE(d.Shown("SelectBtn"));
    ASSERT_TRUE(d.Press("UnlockBtn"));

    EXPECT_EQ(d.Coins(), 0);
    EXPECT_EQ(d.Store().GetInt(kCoinsKey, -1), 0);
    EXPECT_EQ(d.Store().GetInt("NEON", 0), 1) << "the bought flag is kept under the upper-cased name";
    EXPECT_FALSE(d.Store().HasKey("Neon"));
    EXPECT_EQ(d.Text("TotalCoinTxt"), "0");
    EXPECT_EQ(d.Preview().GetColor(), d.Shop().unlockedColor);
    EXPECT_EQ(d.KnifeTint(kNeon), Color::White());
    EXPECT_TRUE(d.Shown("SelectBtn"));
    EXPECT_FALSE(d.Shown("UnlockBtn"));
    EXPECT_EQ(d.Heard("unlock"), 1u);

    const engine::ParticleEffect& effect = *d.Shop().unlockedParticle;
    EXPECT_TRUE(d.Shown("UnlockedParticle"));
    EXPECT_TRUE(effect.IsPlaying());
    d.game.harness.StepSeconds(effect.Duration() - 0.1);
    EXPECT_TRUE(d.Shown("UnlockedParticle")) << "shown while the burst lasts";
    d.game.harness.StepSeconds(0.15);
    EXPECT_FALSE(d.Shown("UnlockedParticle"));
}

TEST(CharacterScene, WithoutEnoughCoinsASkinCannotBeBought) {
    ShopDriver d;
    d.Store().SetInt(kCoinsKey, kNeonPrice - 1);
    d.Open();
    d.TapEntry(kNeon);
    EXPECT_FALSE(d.Shown("UnlockBtn")) << "not offered";
    EXPECT_FALSE(d.Shown("SelectBtn"));
    EXPECT_TRUE(d.Shown("CharacterPriceUI"));
    EXPECT_EQ(d.Text("CharacterPriceTxt"), std::to_string(kNeonPrice));
    EXPECT_EQ(d.Preview().GetColor(), d.Shop().lockedColor);

    d.Shop().UnlockBtn();  // what the hidden button would do
    d.game.harness.Step();
    EXPECT_EQ(d.Coins(), kNeonPrice - 1);
    EXPECT_FALSE(d.Store().HasKey("NEON"));
    EXPECT_EQ(d.Heard("unlock"), 0u);
    EXPECT_FALSE(d.Shown("UnlockedParticle"));
    EXPECT_EQ(d.KnifeTint(kNeon), Color::Black());
}

// Opened on a skin that is not bought (an edited store): the catalogue's own entry, whose
// name was never upper-cased, buys under the same key as its grid copy.
TEST(CharacterScene, BuyingTheSkinShownWithoutATapStoresTheSameBoughtFlag) {
    ShopDriver d;
    d.Store().SetInt(kSelectedKey, kNeon);
    d.Store().SetInt(kCoinsKey, kNeonPrice + 12);
    d.Open();
    ASSERT_TRUE(d.Press("UnlockBtn"));
    EXPECT_EQ(d.Store().GetInt("NEON", 0), 1);
    EXPECT_EQ(d.Coins(), 12);
    EXPECT_TRUE(d.Info(kNeon).IsUnlocked());
    EXPECT_EQ(d.KnifeTint(kNeon), Color::White()) << "its copy in the grid shows it bought";
}

TEST(CharacterScene, SelectingASkinDressesTheNextStagesKnives) {
    ShopDriver d;
    d.Store().SetInt("BUTCHER", 1);
    d.Open();
    d.TapEntry(2);
    ASSERT_TRUE(d.Press("SelectBtn"));
    EXPECT_EQ(d.Store().GetInt(kSelectedKey, -1), 2);
    EXPECT_EQ(d.Heard("button"), 2u) << "select, then back";
    d.game.harness.Step();
    ASSERT_EQ(d.game.harness.GetRuntime().ActiveSceneName(), GameplayScene::kName);
    ASSERT_TRUE(d.game.Press("PlayBtn"));
    EXPECT_EQ(d.game.Game().dynamicKnifeTemplate->GetComponent<engine::SpriteRenderer>()->GetPicture(), Skin(2));
    EXPECT_EQ(d.game.Game().CurrentKnife()->Object().GetComponent<engine::SpriteRenderer>()->GetPicture(), Skin(2));
}

TEST(CharacterScene, SelectWithNoTapKeepsTheSkinShownAndBackKeepsTheSelection) {
    for (bool select : {true, false}) {
        ShopDriver d;
        d.Store().SetInt("JUNGLE", 1);
        d.Store().SetInt(kSelectedKey, 4);
        d.Open();
        EXPECT_EQ(d.Preview().GetPicture(), Skin(4));
        if (!select) d.TapEntry(1);  // a look at another skin, then back
        ASSERT_TRUE(d.Press(select ? "SelectBtn" : "BackBtn"));
        d.game.harness.Step();
        EXPECT_EQ(d.Store().GetInt(kSelectedKey, -1), 4) << select;
        EXPECT_EQ(d.game.harness.GetRuntime().ActiveSceneName(), GameplayScene::kName) << select;
    }
}

// A shrunken catalogue or an edited store: the shop and the stage both use skin 0 and say so.
TEST(CharacterScene, AStoredSkinOutsideTheCatalogueOpensOnTheFirstWithAWarning) {
    for (int stored : {kSkins, 99, -1}) {
        ShopDriver d;
        d.Store().SetInt(kSelectedKey, stored);
        d.Open();
        EXPECT_EQ(d.Preview().GetPicture(), Skin(0)) << stored;
        EXPECT_EQ(d.Background(0), d.Shop().selectedKnifeColor) << stored;
        EXPECT_TRUE(d.Shown("SelectBtn"));
        EXPECT_TRUE(d.game.harness.LogContains("the selected skin " + std::to_string(stored) + " is not in the catalogue"))
            << stored;
        engine::Log::Clear();
        ASSERT_TRUE(d.Press("BackBtn"));
        d.game.harness.Step();
        ASSERT_TRUE(d.game.Press("PlayBtn"));
        EXPECT_EQ(d.game.Game().CurrentKnife()->Object().GetComponent<engine::SpriteRenderer>()->GetPicture(), Skin(0));
        EXPECT_TRUE(d.game.harness.LogContains("skin 0 is used")) << "the stage says so too";
        EXPECT_EQ(d.Store().GetInt(kSelectedKey, 0), stored) << "the store is left as it is";
    }
}

// Started in the shop, the program makes the managers that outlive loads there; the
// gameplay scene and a later visit to the shop keep those same ones.
TEST(CharacterScene, TheSurvivingManagersStartInTheShopAndOutliveItsLoads) {
    ShopDriver d;
    d.Store().SetInt(kCoinsKey, 7);
    d.Open();
    auto* wallet = QuillmereGames::CoinManager::Instance();
    auto* sounds = QuillmereGames::SoundManager::Instance();
    auto* skins = CharacterManager::Instance();
    ASSERT_TRUE(wallet && sounds && skins && QuillmereGames::StateManager::Instance());
    EXPECT_EQ(d.Coins(), 7);
    auto count = [&](const char* name) {
        int n = 0;
        d.game.harness.GetRuntime().ForEachLiveObject([&](engine::SceneObject& o) { n += o.Name() == name; });
        return n;
    };
    ASSERT_TRUE(d.Press("BackBtn"));
    d.game.harness.Step();
    ASSERT_TRUE(d.game.Press("PlayBtn"));
    d.game.Game().LoadScene(CharacterScene::kName, 0);
    d.game.harness.Step(3);
    ASSERT_EQ(d.game.harness.GetRuntime().ActiveSceneName(), CharacterScene::kName);
    EXPECT_EQ(QuillmereGames::CoinManager::Instance(), wallet);
    EXPECT_EQ(QuillmereGames::SoundManager::Instance(), sounds);
    EXPECT_EQ(CharacterManager::Instance(), skins);
    for (const char* name : {"CoinManager", "SoundManager", "CharacterManager", "StateManager"})
        EXPECT_EQ(count(name), 1) << name;
    EXPECT_EQ(d.Text("TotalCoinTxt"), "7");
}

// A visit to the shop is no stage played: from the title panel there and back five times,
// the stage that waits is still the one play starts on, and the best stage does not move.
// A run started at the checkpoint 5 with the first boss after stage 5 plays normal stage 5
// first, not the boss.
TEST(CharacterScene, AReturnFromTheShopKeepsTheStageThatWaits) {
    struct Case {
        int checkpoint;
        int bestBefore;
    };
    for (Case c : {Case{0, 0}, Case{5, 9}}) {
        ShopDriver d;
        if (c.checkpoint) {
            d.Store().SetInt("STATE_SAVED_POINT", c.checkpoint);
            d.Store().SetInt("BOSS_SAVED_STATE", c.checkpoint);
            d.Store().SetInt("HIGHESTSTATE", c.bestBefore);
        }
        d.game.Start();
        const int waiting = d.game.Stage();
        ASSERT_EQ(waiting, c.checkpoint ? c.checkpoint : 1);
        for (int visit = 0; visit < 5; ++visit) {
            ASSERT_TRUE(d.game.Press("CharacterBtn")) << visit;
            ASSERT_TRUE(d.game.StepUntil([&] { return d.game.harness.GetRuntime().ActiveSceneName() == CharacterScene::kName; }));
            d.game.harness.Step(2);
            ASSERT_TRUE(d.Press("BackBtn")) << visit;
            ASSERT_TRUE(d.game.StepUntil([&] { return GameManager::Instance() != nullptr; }));
            d.game.harness.Step(2);
            EXPECT_EQ(d.game.Stage(), waiting) << visit;
        }
        ASSERT_TRUE(d.game.Press("PlayBtn"));
        EXPECT_FALSE(d.game.Game().IsBossState());
        EXPECT_EQ(d.game.Stage(), waiting);
        EXPECT_EQ(d.Store().GetInt("HIGHESTSTATE", -1), std::max(waiting, c.bestBefore));
        // Cleared, the stage lets the next load move on: the boss after stage 5, or stage 2.
        ASSERT_TRUE(d.game.ClearStage()) << c.checkpoint;
        ASSERT_TRUE(d.game.StepUntilNextLoadPlays());
        EXPECT_EQ(d.game.Game().IsBossState(), c.checkpoint == 5);
        EXPECT_EQ(d.game.Stage(), c.checkpoint ? waiting : 2);
    }
}

} // namespace
} // namespace scenes::test
