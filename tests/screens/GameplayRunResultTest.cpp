/*
 * Checks what the game-over panel says about a finished run: the coins it earned, whether it set a
 * new best, and the next skin to save for. The first test plays two runs on one driver, so the
 * wallet, the best stage and the recorded sounds carry over and the second run is judged against
 * the first. The second test takes a new driver for each case and fills the store before play
 * starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "economy/CoinManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/prefs/Preferences.h"
#include "tests/screens/GameplayScreensDriver.h"

namespace screens::test {
namespace {

// Counts since the backend was installed, so an unchanged count after a later run means that run
// played no fanfare.
int Fanfares(const engine::RecordingAudioBackend& audio) {
    int heard = 0;
    for (const engine::RecordedAudioCall& call : audio.Calls())
        heard += call.kind == engine::RecordedAudioCall::Kind::OneShot && call.clip == "rewarded";
    return heard;
}

TEST(GameplayRunResult, TheGameOverPanelShowsTheRunsCoinsAndANewBestOnlyWhenTheBestMoved) {
    GameplayScreensDriver d;
    auto backend = std::make_unique<engine::RecordingAudioBackend>();
    // Taken before the move: ownership passes to the audio system, but the backend stays at the
    // same address, so its calls can still be read.
    const engine::RecordingAudioBackend& audio = *backend;
    engine::Audio::UseBackend(std::move(backend));
    ASSERT_NO_FATAL_FAILURE(d.Play());
    // Puts a coin on the target's lower edge, one radius below the centre, and throws before any
    // other step here, so the first knife strikes it.
    const engine::Vec3 centre = d.Target().Position();
    engine::SceneObject::Instantiate(*d.Game().coinTemplate, {centre.x, centre.y - d.kTargetRadius, 0}, {0, 0, 180})
        .SetParent(&d.Target(), true);
    d.Throw();
    ASSERT_TRUE(d.ClearStage());
    ASSERT_TRUE(d.StepUntilNextLoadPlays());
    ASSERT_NO_FATAL_FAILURE(d.LoseToThePanel());
    const int earned = QuillmereGames::CoinManager::Instance()->Coins();
    ASSERT_GT(earned, 0) << "the coin struck";
    EXPECT_EQ(d.TextOf("RunCoinsTxt"), "+" + std::to_string(earned) + " COINS");
    EXPECT_TRUE(d.Shown("NewBestUI")) << "stage 2 beat nothing";
    EXPECT_EQ(Fanfares(audio), 1);

    ASSERT_TRUE(d.Press("RestartBtn"));
    ASSERT_TRUE(d.StepUntilNextLoadPlays());
    ASSERT_NO_FATAL_FAILURE(d.LoseToThePanel());
    EXPECT_FALSE(d.Shown("NewBestUI")) << "stage 1 again";
    EXPECT_EQ(Fanfares(audio), 1);
    // The wallet now holds both runs, so the first run's coins are taken off; a panel showing the
    // whole balance would fail.
    EXPECT_EQ(d.TextOf("RunCoinsTxt"), "+" + std::to_string(QuillmereGames::CoinManager::Instance()->Coins() - earned) + " COINS");
}

// The first two skins for sale cost 320 (ROYAL) and 335 (BUTCHER).
TEST(GameplayRunResult, TheNextGoalIsTheCheapestSkinNotOwnedWithTheCoinsItStillNeeds) {
    struct Case {
        int coins;
        bool royalOwned, allOwned;
        const char* says;
        float filled;
    };
    // With 300 coins ROYAL lacks 320 - 300 = 20 and the bar is at 300 / 320; with 350 the bar
    // stops at 1. Once ROYAL is owned, 320 coins leave BUTCHER 335 - 320 = 15 short.
    for (const Case& c : {Case{0, false, false, "NEXT: ROYAL, 320 MORE", 0}, Case{300, false, false, "NEXT: ROYAL, 20 MORE", 300.0f / 320},
                          Case{350, false, false, "ROYAL IS YOURS IN THE SHOP", 1}, Case{320, true, false, "NEXT: BUTCHER, 15 MORE", 320.0f / 335},
                          Case{-40, false, false, "NEXT: ROYAL, 320 MORE", 0}, Case{5, true, true, "EVERY SKIN OWNED", 1}}) {
        GameplayScreensDriver d;
        engine::PreferenceStore& store = engine::Preferences::Current();
        store.SetInt("QUILLMERE_COINS", c.coins);
        if (c.royalOwned) store.SetInt("ROYAL", 1);
        // ROYAL is not in this list, so the case owning everything sets both flags. A skin added
        // to the shop must be added here too, or that case would name it as the next goal.
        for (const char* skin : {"BUTCHER", "NEON", "JUNGLE", "SHADOW", "HUNTER", "CRYSTAL", "FROST", "EMBER", "OCEAN", "CANDY",
                                 "PIRATE", "TOXIC", "SUNBURST", "GALAXY"})
            if (c.allOwned) store.SetInt(skin, 1);
        ASSERT_NO_FATAL_FAILURE(d.Play());
        ASSERT_NO_FATAL_FAILURE(d.LoseToThePanel());
        const int balance = QuillmereGames::CoinManager::Instance()->Coins();
        ASSERT_EQ(balance, std::max(c.coins, 0)) << "no coins struck, no mission done; a stored wallet below 0 reads as none";
        EXPECT_EQ(d.TextOf("NextGoalTxt"), c.says) << c.coins;
        EXPECT_FLOAT_EQ(d.harness.FindObject("NextGoalBar")->GetComponent<engine::UiImage>()->FillAmount(), c.filled) << c.coins;
    }
}

} // namespace
} // namespace screens::test
