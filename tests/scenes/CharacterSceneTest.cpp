#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "art/PictureNames.h"
#include "audio/SoundManager.h"
#include "economy/CharacterManager.h"
#include "economy/PlayStats.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/PictureLibrary.h"
#include "engine/render/ScreenSize.h"
#include "engine/ui/UiDrawList.h"
#include "game/GameManager.h"
#include "game/ShippedStageCatalogue.h"
#include "game/StateManager.h"
#include "tests/engine/prefs/PreferenceStoreTestFolder.h"
#include "tests/scenes/KilledRun.h"
#include "tests/scenes/ShopDriver.h"

namespace scenes::test {
namespace {

using engine::Color;
using QuillmereGames::PlayStats;
using art::PictureNames;

constexpr int kSkins = PictureNames::KnifeSkins;
constexpr const char* kSelectedKey = "QUILLMERE_CURRENT_CHARACTER";
constexpr const char* kCoinsKey = "QUILLMERE_COINS";
// Neon, the fourth skin, costs 370 coins.
constexpr int kNeon = 3;
constexpr int kNeonPrice = 370;

std::string ToUpper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::shared_ptr<const engine::Picture> Skin(int index) { return engine::PictureLibrary::Find(PictureNames::KnifeSkin(index)); }

// Every skin in its colours with its name; the unbought ones with a lock badge, the
// equipped one with a check badge, and in the preview with its name and no price or select.
TEST(CharacterScene, AFreshInstallOpensOnTheEquippedFreeSkinAmongLockedSkinsInColour) {
    ShopDriver d;
    d.Store().SetInt(kCoinsKey, 42);
    d.Open();
    const CharacterHandler& shop = d.Shop();
    ASSERT_EQ(d.game.harness.FindObject("ContentGrid")->ChildCount(), static_cast<std::size_t>(kSkins));
    for (int i = 0; i < kSkins; ++i) {
        SCOPED_TRACE(i);
        if (i > 0 && i % CharacterHandler::kPerPage == 0) {
            d.Shop().NextPage();
            d.game.harness.Step();  // an entry shown for the first time sets itself up
        }
        EXPECT_EQ(d.Info(i).characterSequenceNumber, i);
        EXPECT_EQ(d.Background(i), i == 0 ? shop.selectedKnifeColor : Color::White());
        EXPECT_EQ(d.KnifeTint(i), Color::White()) << "seen before it is bought";
        EXPECT_EQ(d.Badge(i, "LockBadge"), i != 0);
        EXPECT_EQ(d.Badge(i, "EquippedBadge"), i == 0);
        EXPECT_EQ(d.Entry(i).Find("NameTxt")->GetComponent<engine::UiText>()->Text(), d.Info(i).characterName);
        EXPECT_FALSE(d.Info(i).characterName.empty());
    }
    EXPECT_TRUE(d.Info(0).isFree);
    EXPECT_GT(d.Info(1).characterPrice, 0);
    EXPECT_EQ(d.Preview().GetPicture(), Skin(0));
    EXPECT_EQ(d.Preview().GetColor(), Color::White());
    EXPECT_EQ(d.Text("CharacterNameTxt"), d.Info(0).characterName);
    EXPECT_EQ(d.Text("CharacterStatusTxt"), "EQUIPPED");
    for (const char* hidden : {"SelectBtn", "UnlockBtn", "CharacterPriceUI", "LockBadge", "UnlockedParticle"})
        EXPECT_FALSE(d.Shown(hidden)) << hidden;
    EXPECT_EQ(d.Shown("PageUI"), kSkins > CharacterHandler::kPerPage);
    EXPECT_EQ(d.Text("TotalCoinTxt"), "42");
}

// What the preview offers for the skin tapped, by what the player has.
struct ShopState {
    const char* what;
    int coins;
    bool bought;
    bool equipped;
    // What shows: the state line, the price, the unlock button (interactable, its label),
    // select, the lock badge.
    const char* status;  // null: hidden
    bool price;
    bool unlock;
    bool unlockLive;
    std::string unlockLabel;
    bool select;
};
void PrintTo(const ShopState& s, std::ostream* out) { *out << s.what; }

class CharacterShopStates : public ::testing::TestWithParam<ShopState> {};

TEST_P(CharacterShopStates, ThePreviewOffersWhatTheSkinsStateAllows) {
    const ShopState& c = GetParam();
    ShopDriver d;
    d.Store().SetInt(kCoinsKey, c.coins);
    if (c.bought) d.Store().SetInt("NEON", 1);
    if (c.equipped) d.Store().SetInt(kSelectedKey, kNeon);
    d.Open();
    d.TapEntry(kNeon);
    EXPECT_EQ(d.Preview().GetPicture(), Skin(kNeon));
    EXPECT_EQ(d.Preview().GetColor(), Color::White()) << "in colour, bought or not";
    EXPECT_EQ(d.Text("CharacterNameTxt"), "NEON");
    EXPECT_EQ(d.Shown("CharacterStatusTxt"), c.status != nullptr);
    if (c.status) {
        EXPECT_EQ(d.Text("CharacterStatusTxt"), c.status);
    }
    EXPECT_EQ(d.Shown("CharacterPriceUI"), c.price);
    if (c.price) {
        EXPECT_EQ(d.Text("CharacterPriceTxt"), std::to_string(kNeonPrice));
    }
    EXPECT_EQ(d.Shown("LockBadge"), !c.bought);
    EXPECT_EQ(d.Shown("UnlockBtn"), c.unlock);
    if (c.unlock) {
        EXPECT_EQ(d.UnlockInteractable(), c.unlockLive);
        EXPECT_EQ(d.Shop().unlockTxt->Text(), c.unlockLabel);
    }
    EXPECT_EQ(d.Shown("SelectBtn"), c.select);
}

INSTANTIATE_TEST_SUITE_P(
    States, CharacterShopStates,
    ::testing::Values(ShopState{"LockedAndAffordable", kNeonPrice, false, false, nullptr, true, true, true, "UNLOCK", false},
                      ShopState{"LockedOneShort", kNeonPrice - 1, false, false, nullptr, true, true, false, "NEED 1 MORE", false},
                      ShopState{"LockedWithNothing", 0, false, false, nullptr, true, true, false,
                                "NEED " + std::to_string(kNeonPrice) + " MORE", false},
                      // A tampered wallet at the 32-bit bottom reads as none, and its sum cannot overflow.
                      ShopState{"LockedWithATamperedWallet", INT_MIN, false, false, nullptr, true, true, false,
                                "NEED " + std::to_string(kNeonPrice) + " MORE", false},
                      ShopState{"Owned", 0, true, false, "OWNED", false, false, false, "", true},
                      ShopState{"Equipped", 0, true, true, "EQUIPPED", false, false, false, "", false}),
    [](const ::testing::TestParamInfo<ShopState>& info) { return std::string(info.param.what); });

// A catalogue of more than a page: the grid shows a page at a time, in the same places,
// opens on the selected skin's page, and the paging row goes round both ways.
TEST(CharacterScene, ALargeCatalogueIsShownAPageAtATime) {
    ShopDriver d;
    d.game.Start();  // the catalogue's manager, which outlives loads, with its skins twice and two more
    std::vector<engine::SceneObject*>& skins = CharacterManager::Instance()->characters;
    const std::vector<engine::SceneObject*> shipped = skins;
    skins.insert(skins.end(), shipped.begin(), shipped.end());
    skins.insert(skins.end(), shipped.begin(), shipped.begin() + 2);
    const int count = static_cast<int>(skins.size());
    d.Store().SetInt(kSelectedKey, count - 1);
    d.Open();
    const int pages = (count + CharacterHandler::kPerPage - 1) / CharacterHandler::kPerPage;
    ASSERT_EQ(d.Shop().PageCount(), pages);
    EXPECT_TRUE(d.Shown("PageUI"));
    EXPECT_EQ(d.Shop().Page(), pages - 1) << "the page of the selected skin";
    EXPECT_EQ(d.Text("PageTxt"), std::to_string(pages) + " / " + std::to_string(pages));
    ASSERT_TRUE(d.Press("NextPageBtn"));
    EXPECT_EQ(d.Shop().Page(), 0) << "round from the last to the first";
    std::vector<engine::PixelRect> places;
    for (int i = 0; i < count; ++i) EXPECT_EQ(d.Entry(i).ActiveSelf(), i < CharacterHandler::kPerPage) << i;
    for (int i = 0; i < CharacterHandler::kPerPage; ++i) places.push_back(engine::UiLayout::FrameOf(d.Entry(i)).rect);
    ASSERT_TRUE(d.Press("NextPageBtn"));
    EXPECT_EQ(d.Text("PageTxt"), "2 / " + std::to_string(pages));
    for (int i = 0; i < CharacterHandler::kPerPage; ++i)
        EXPECT_EQ(engine::UiLayout::FrameOf(d.Entry(CharacterHandler::kPerPage + i)).rect, places[static_cast<std::size_t>(i)]);
    d.TapEntry(CharacterHandler::kPerPage + 1);
    EXPECT_EQ(d.Shop().SelectedCharInfo(), &d.Info(CharacterHandler::kPerPage + 1));
    EXPECT_EQ(d.Background(count - 1), Color::White()) << "the highlight left the entry on the page not shown";
    ASSERT_TRUE(d.Press("PreviousPageBtn"));
    ASSERT_TRUE(d.Press("PreviousPageBtn"));
    EXPECT_EQ(d.Shop().Page(), pages - 1) << "round from the first to the last";
}

// On a tall phone's screen too, each skin's round button is drawn round and whole, within
// its cell.
TEST(CharacterScene, TheRoundButtonsAreDrawnWhole) {
    engine::ScreenSize::ExpandTo(390, 844);
    ShopDriver d;
    d.Open();
    engine::UiDrawList list;
    list.Collect(d.game.harness.GetRuntime());
    int drawn = 0;
    for (const engine::UiDrawItem& item : list.Items()) {
        if (!item.source || !item.source->GetComponent<CharacterInfo>() || item.kind != engine::UiDrawItem::Kind::Image) continue;
        ++drawn;
        const engine::PixelRect cell = engine::UiLayout::FrameOf(*item.source).rect;
        EXPECT_FLOAT_EQ(item.rect.width, item.rect.height) << item.source->Name();
        EXPECT_GE(item.rect.x, cell.x - 0.01f);
        EXPECT_LE(item.rect.Max().x, cell.Max().x + 0.01f);
    }
    EXPECT_EQ(drawn, std::min(kSkins, CharacterHandler::kPerPage)) << "a page of them";
    engine::ScreenSize::UseReference();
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
    EXPECT_EQ(d.Text("CharacterNameTxt"), d.Info(5).characterName);
    EXPECT_EQ(d.Text("CharacterPriceTxt"), std::to_string(d.Info(5).characterPrice));
    d.TapEntry(0);
    EXPECT_FALSE(d.Shown("SelectBtn")) << "the free skin is the one equipped";
    EXPECT_FALSE(d.Shown("UnlockBtn"));
}

// The bought flag, the price and the stats' coins spent are one commit: a kill at the
// purchase's commit, in a run that played no stage, leaves the next start with the skin
// bought, paid for and counted.
TEST(CharacterScene, AKillAtThePurchasesCommitKeepsTheSkinWithItsPrice) {
    engine::test::PreferenceStoreTestFolder folder;
    ASSERT_TRUE(RunKilled([&] {
        ShopDriver d;
        KeepProgressIn(folder.Path());
        d.Store().SetInt(kCoinsKey, kNeonPrice + 5);
        d.Open();
        d.TapEntry(kNeon);
        KillAtTheNextCommit();
        if (!d.Press("UnlockBtn")) _exit(2);
    }));
    const auto store = engine::PreferenceStore::OpenInFolder(folder.Path());
    EXPECT_EQ(store->GetInt("NEON"), 1);
    EXPECT_EQ(store->GetInt(kCoinsKey), 5);
    EXPECT_EQ(store->GetInt(PlayStats::Key(PlayStats::Stat::CoinsSpent)), kNeonPrice);
    EXPECT_EQ(store->GetInt(PlayStats::Key(PlayStats::Stat::CoinsEarned)), 0) << "the balance read at start is no earning";
}

TEST(CharacterScene, BuyingASkinPricedAtTheBalanceLeavesNoCoinsAndEquipsIt) {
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
    EXPECT_FALSE(d.Badge(kNeon, "LockBadge"));
    EXPECT_FALSE(d.Shown("LockBadge"));
    EXPECT_EQ(d.Text("CharacterStatusTxt"), "EQUIPPED");
    EXPECT_EQ(d.Store().GetInt(kSelectedKey, -1), kNeon);
    EXPECT_TRUE(d.Badge(kNeon, "EquippedBadge"));
    EXPECT_FALSE(d.Badge(0, "EquippedBadge"));
    EXPECT_FALSE(d.Badge(kNeon, "PriceBadge"));
    EXPECT_FALSE(d.Shown("CharacterPriceUI")) << "a bought skin keeps no price";
    EXPECT_FALSE(d.Shown("SelectBtn"));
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
    ASSERT_TRUE(d.Shown("UnlockBtn")) << "offered, greyed, saying what is missing";
    ASSERT_TRUE(d.Press("UnlockBtn"));
    d.Shop().UnlockBtn();  // what the button would do if it could be pressed
    d.game.harness.Step();
    EXPECT_EQ(d.Coins(), kNeonPrice - 1);
    EXPECT_FALSE(d.Store().HasKey("NEON"));
    EXPECT_EQ(d.Heard("unlock"), 0u);
    EXPECT_FALSE(d.Shown("UnlockedParticle"));
    EXPECT_TRUE(d.Badge(kNeon, "LockBadge"));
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
    EXPECT_FALSE(d.Badge(kNeon, "LockBadge")) << "its copy in the grid shows it bought";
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

// Opened on the equipped skin there is nothing to select; a look at another and back keeps it.
TEST(CharacterScene, TheEquippedSkinOffersNoSelectAndBackKeepsTheSelection) {
    ShopDriver d;
    d.Store().SetInt("JUNGLE", 1);
    d.Store().SetInt(kSelectedKey, 4);
    d.Open();
    EXPECT_EQ(d.Preview().GetPicture(), Skin(4));
    EXPECT_FALSE(d.Shown("SelectBtn"));
    EXPECT_TRUE(d.Badge(4, "EquippedBadge"));
    d.TapEntry(1);
    ASSERT_TRUE(d.Press("BackBtn"));
    d.game.harness.Step();
    EXPECT_EQ(d.Store().GetInt(kSelectedKey, -1), 4);
    EXPECT_EQ(d.game.harness.GetRuntime().ActiveSceneName(), GameplayScene::kName);
}

// A shrunken catalogue or an edited store: the shop and the stage both use skin 0 and say so.
TEST(CharacterScene, AStoredSkinOutsideTheCatalogueOpensOnTheFirstWithAWarning) {
    for (int stored : {kSkins, 99, -1}) {
        ShopDriver d;
        d.Store().SetInt(kSelectedKey, stored);
        d.Open();
        EXPECT_EQ(d.Preview().GetPicture(), Skin(0)) << stored;
        EXPECT_EQ(d.Background(0), d.Shop().selectedKnifeColor) << stored;
        EXPECT_EQ(d.Text("CharacterStatusTxt"), "EQUIPPED") << "skin 0 is the one used";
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

// Every skin not bought shows its price, on the afford colour exactly when the wallet holds
// that much; a purchase takes the coins and so may darken the others.
TEST(CharacterScene, TheGridShowsEachPriceAndMarksTheSkinsTheWalletCanPay) {
    ShopDriver d;
    d.Store().SetInt(kCoinsKey, kNeonPrice);
    d.Open();
    for (int i = 0; i < 8; ++i) {
        const CharacterInfo& info = d.Info(i);
        ASSERT_EQ(d.Badge(i, "PriceBadge"), !info.IsUnlocked()) << i;
        if (info.IsUnlocked()) continue;
        EXPECT_EQ(d.Entry(i).Find("PriceBadge")->Child(0)->GetComponent<engine::UiText>()->Text(),
                  std::to_string(info.characterPrice));
        EXPECT_EQ(d.Entry(i).Find("PriceBadge")->GetComponent<engine::UiImage>()->GetColor(),
                  info.characterPrice <= kNeonPrice ? info.affordColor : info.dearColor)
            << i;
    }
    d.TapEntry(kNeon);
    ASSERT_TRUE(d.Press("UnlockBtn"));
    for (int i = 1; i < 8; ++i) {
        if (d.Info(i).IsUnlocked()) continue;
        EXPECT_EQ(d.Entry(i).Find("PriceBadge")->GetComponent<engine::UiImage>()->GetColor(), d.Info(i).dearColor) << i;
    }
}

// Eight skins are not for sale: each is won from a boss of the shipped catalogue, by its
// picture, the first from the first boss; the shop says which boss and offers no purchase,
// however rich the wallet.
TEST(CharacterScene, SkinsWonFromBossesSayWhichBossAndCannotBeBought) {
    const StageCatalogue catalogue = ShippedStageCatalogue::Create();
    ShopDriver d;
    d.Store().SetInt(kCoinsKey, 10000);
    d.Open();
    std::vector<int> won;
    for (int i = 0; i < kSkins; ++i)
        if (d.Info(i).IsBossDrop()) won.push_back(i);
    ASSERT_GE(won.size(), 8u);
    EXPECT_EQ(d.Info(won.front()).bossPicture, catalogue.listBossStateConfig.front().BossSprite) << "the first boss's";
    for (int i : won) {
        const CharacterInfo& info = d.Info(i);
        const auto boss = std::find_if(catalogue.listBossStateConfig.begin(), catalogue.listBossStateConfig.end(),
                                       [&](const BossStateConfig& b) { return b.BossSprite == info.bossPicture; });
        ASSERT_NE(boss, catalogue.listBossStateConfig.end()) << info.bossPicture << " is no boss of the catalogue";
        EXPECT_EQ(info.bossName, ToUpper(boss->BossName));
        EXPECT_FALSE(info.IsUnlocked()) << "a fresh install has won none";
    }
    const int first = won.front();
    while (d.Shop().Page() != first / CharacterHandler::kPerPage) ASSERT_TRUE(d.Press("NextPageBtn"));
    d.game.harness.Step();
    EXPECT_TRUE(d.Badge(first, "PriceBadge"));
    EXPECT_EQ(d.Entry(first).Find("PriceBadge")->Child(0)->GetComponent<engine::UiText>()->Text(), "BOSS");
    d.TapEntry(first);
    ASSERT_EQ(d.Shop().SelectedCharInfo(), &d.Info(first));
    EXPECT_EQ(d.Text("CharacterStatusTxt"), "BEAT " + d.Info(first).bossName);
    EXPECT_FALSE(d.Shown("UnlockBtn"));
    EXPECT_FALSE(d.Shown("CharacterPriceUI"));
    d.Shop().UnlockBtn();
    EXPECT_FALSE(d.Info(first).IsUnlocked());
    EXPECT_EQ(d.Coins(), 10000);
}

} // namespace
} // namespace scenes::test
