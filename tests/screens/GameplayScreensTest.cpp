#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "economy/CoinManager.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/PictureLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "game/StageSelector.h"
#include "screens/StagePips.h"
#include "sound/SoundNames.h"
#include "screens/StageCard.h"
#include "tests/screens/GameplayScreensDriver.h"

namespace screens::test {
namespace {

// A fresh start shares the "GameOverUI" object with the real game over, so the test tells them
// apart by the pieces inside: the game's name and play are shown, while restart, the rewards and
// the best stage are not.
TEST(GameplayScreens, TheFirstEntryIsTheTitlePanelWithPlayAlone) {
    GameplayScreensDriver d;
    d.Start();
    d.harness.Step(5);
    EXPECT_TRUE(d.Shown("GameOverUI"));
    EXPECT_TRUE(d.Shown("GameNameTxt"));
    EXPECT_TRUE(d.Shown("PlayBtn"));
    for (const char* hidden :
         {"GameplayUI", "ReviveUI", "HighestStateTxt", "DailyRewardBtn", "FreeCoinsBtn", "RestartBtn"})
        EXPECT_FALSE(d.Shown(hidden)) << hidden;
    // Canvas y grows downwards, so a top edge greater than the bottom of the screen means the
    // drawer is wholly out of view.
    EXPECT_GT(d.harness.FindObject("SettingBtns")->GetComponent<engine::UiRect>()->CanvasRect().y,
              engine::UiCanvas::ScreenRect().Max().y)
        << "the settings drawer waits below the screen";
    EXPECT_TRUE(d.Shown("SettingBtn"));
    EXPECT_TRUE(d.Shown("CharacterBtn"));
    EXPECT_FALSE(d.Shown("RateBtn")) << "this build has no store page";
}

TEST(GameplayScreens, PlayShowsTheStageAndCoinsAndFadesTheCoverOut) {
    GameplayScreensDriver d;
    d.Start();
    // Fetched once and read again after the fade, which works because this test stays within one
    // load of the scene.
    engine::UiImage* cover = d.harness.FindObject("GameplayPanel")->GetComponent<engine::UiImage>();
    ASSERT_TRUE(d.Press("PlayBtn"));
    EXPECT_FALSE(d.Shown("GameOverUI"));
    EXPECT_TRUE(d.Shown("GameplayUI"));
    EXPECT_TRUE(d.Shown("StateUI"));
    EXPECT_TRUE(d.Shown("CoinUI"));
    EXPECT_FALSE(d.Shown("BossFightUI"));
    EXPECT_EQ(d.TextOf("StateTxt"), "State: 1");
    EXPECT_EQ(d.TextOf("CoinsTxt"), "0");
    // The cover goes from opaque to clear in one second, so alpha is about 0.5 here. The tolerance
    // of 0.05 is three frames, and after 1.05 s in all the cover is hidden.
    d.harness.StepSeconds(0.5);
    EXPECT_TRUE(d.Shown("GameplayPanel"));
    EXPECT_NEAR(cover->GetColor().a, 0.5f, 0.05f) << "halfway through the 1 s fade";
    d.harness.StepSeconds(0.55);
    EXPECT_FALSE(d.Shown("GameplayPanel"));
    // One child for each of the stage's two knives.
    EXPECT_EQ(d.harness.FindObject("KnifeCountUI")->ChildCount(), 2u);
}

// The pips under the stage number: with the boss after stage 3, stage 1 stands third of
// the five before it and stage 2 fourth, the stages behind it lit, the boss last.
TEST(GameplayScreens, ThePipsShowWhereTheStageStandsBeforeTheNextBoss) {
    GameplayScreensDriver d;
    ASSERT_NO_FATAL_FAILURE(d.Play());
    const StagePips pips = d.Screens().stagePips;  // a copy: the reload below ends the screens
    auto colours = [&] {
        std::vector<engine::Color> shown;
        for (int i = 0; i <= StagePips::kStages; ++i)
            shown.push_back(d.harness.FindObject("StagePip" + std::to_string(i))->GetComponent<engine::UiImage>()->GetColor());
        return shown;
    };
    EXPECT_TRUE(d.Shown("StagePips"));
    using C = std::vector<engine::Color>;
    EXPECT_EQ(colours(), (C{pips.doneColor, pips.doneColor, pips.hereColor, pips.aheadColor, pips.aheadColor, pips.bossColor}));
    ASSERT_TRUE(d.ClearStage());
    ASSERT_TRUE(d.StepUntilNextLoadPlays());
    EXPECT_EQ(colours(), (C{pips.doneColor, pips.doneColor, pips.doneColor, pips.hereColor, pips.aheadColor, pips.bossColor}));
    EXPECT_NE(pips.hereColor, pips.aheadColor);
    EXPECT_NE(pips.doneColor, pips.aheadColor);
}

TEST(StagePips, MarkTheFiveStagesBeforeTheBossAndHideWithNoBossAhead) {
    using M = StagePips::Mark;
    EXPECT_EQ(StagePips::For(6, 10), (StagePips::Marks{M::Here, M::Ahead, M::Ahead, M::Ahead, M::Ahead, M::Boss}));
    EXPECT_EQ(StagePips::For(10, 10), (StagePips::Marks{M::Done, M::Done, M::Done, M::Done, M::Here, M::Boss}));
    EXPECT_EQ(StagePips::For(3, 20), (StagePips::Marks{M::Ahead, M::Ahead, M::Ahead, M::Ahead, M::Ahead, M::Boss}))
        << "a boss further off: its last five stages";
    StagePips pips;
    EXPECT_TRUE(pips.Show(10, 10));
    EXPECT_FALSE(pips.Show(12, StageSelector::NoBossLeft)) << "every boss beaten";
    EXPECT_FALSE(pips.Show(12, 0)) << "no boss point stored yet";
    EXPECT_FALSE(pips.Show(11, 10)) << "a boss point behind the stage";
}

TEST(GameplayScreens, ABossStageShowsItsBannerAndNameAndLeavesTheStageLineAlone) {
    GameplayScreensDriver d;
    ASSERT_NO_FATAL_FAILURE(d.Play());
    // The boss is set to come after stage 3, so three clears, each followed by its load, lead to
    // it.
    for (int stage = 1; stage <= 3; ++stage) {
        ASSERT_TRUE(d.ClearStage());
        ASSERT_TRUE(d.StepUntilNextLoadPlays());
    }
    ASSERT_TRUE(d.Game().IsBossState());
    EXPECT_TRUE(d.Shown("BossFightUI"));
    EXPECT_EQ(d.TextOf("BossNameTxt"), "BOSS 3");
    EXPECT_FALSE(d.Shown("StateUI"));
    EXPECT_FALSE(d.Shown("CoinUI"));
    EXPECT_EQ(d.TextOf("StateTxt"), "State: 1") << "as the layout left it: the boss load never writes it";
}

TEST(GameplayScreens, TheGameOverPanelShowsTheBestStageAndRestart) {
    GameplayScreensDriver d;
    ASSERT_NO_FATAL_FAILURE(d.Play());
    ASSERT_NO_FATAL_FAILURE(d.LoseToThePanel());
    EXPECT_TRUE(d.Shown("GameOverUI"));
    EXPECT_FALSE(d.Shown("GameplayUI"));
    EXPECT_FALSE(d.Shown("GameNameTxt"));
    EXPECT_FALSE(d.Shown("PlayBtn"));
    // The first stage counts as the best even though it was lost.
    EXPECT_EQ(d.TextOf("HighestStateTxt"), "HIGHEST STATE: 1");
    for (const char* shown : {"HighestStateTxt", "RestartBtn", "DailyRewardBtn", "CharacterBtn"})
        EXPECT_TRUE(d.Shown(shown)) << shown;
    EXPECT_FALSE(d.Shown("FreeCoinsBtn")) << "not offered in the first ten minutes of play";
}

// The object must exist and carry a UiRect, as neither lookup is checked. The rectangle is
// returned by value, so it can be compared after the scene has been loaded again.
engine::PixelRect RectOf(const GameplayScreensDriver& d, const std::string& name) {
    return d.harness.FindObject(name)->GetComponent<engine::UiRect>()->CanvasRect();
}

// The game-over panel's buttons stand where they stood, offered or not: no tap meant for
// restart lands on another button because free coins came or went.
TEST(GameplayScreens, TheGameOverPanelsButtonsKeepTheirPlacesWhateverIsOffered) {
    GameplayScreensDriver d;
    ASSERT_NO_FATAL_FAILURE(d.Play());
    ASSERT_NO_FATAL_FAILURE(d.LoseToThePanel());
    ASSERT_FALSE(d.Shown("FreeCoinsBtn"));
    // The slot stays visible while its button is hidden, which is what holds the layout in place.
    EXPECT_TRUE(d.Shown("FreeCoinsSlot")) << "the offer's place, greyed";
    const engine::PixelRect restart = RectOf(d, "RestartBtn"), daily = RectOf(d, "DailyRewardBtn");

    // Time spent on the panel counts towards the free coins, so the next loss brings the offer.
    d.harness.StepSeconds(QuillmereGames::CoinManager::kFreeCoinsPlaySeconds);
    ASSERT_TRUE(d.Press("RestartBtn"));
    ASSERT_TRUE(d.StepUntilNextLoadPlays(120));
    ASSERT_NO_FATAL_FAILURE(d.LoseToThePanel());
    ASSERT_TRUE(d.Shown("FreeCoinsBtn"));
    EXPECT_EQ(RectOf(d, "RestartBtn"), restart);
    EXPECT_EQ(RectOf(d, "DailyRewardBtn"), daily);
    EXPECT_EQ(RectOf(d, "FreeCoinsBtn"), RectOf(d, "FreeCoinsSlot"));
    // With y growing downwards, a top edge at or past the bottom of the daily button places the
    // offer under it.
    EXPECT_GE(RectOf(d, "FreeCoinsBtn").y, daily.Max().y) << "below the others";
}

// A panel holds what it shows with a margin and no more: the shown pieces reach to within
// kMargin of each of its edges and none sticks out.
void ExpectSizedToWhatItHolds(const GameplayScreensDriver& d, const std::string& panelName) {
    constexpr float kMargin = 72;
    SCOPED_TRACE(panelName);
    const engine::PixelRect panel = RectOf(d, panelName);
    // The bounds start inside out, each at the opposite edge of the panel, so the first shown
    // piece replaces them. With a panel from y 100 to 500, top starts at 500 and bottom at 100; a
    // piece from 130 to 460 moves them to 130 and 460, leaving gaps of 30 and 40. If nothing is
    // shown they stay put, and a panel larger than the margin fails.
    float top = panel.Max().y, bottom = panel.y, left = panel.Max().x, right = panel.x;
    // A stack of pieces still to measure, filled at first with the panel's direct children; the
    // panel itself is left out, or it would always fill its own bounds.
    std::vector<engine::SceneObject*> pending(d.harness.FindObject(panelName)->Children());
    while (!pending.empty()) {
        engine::SceneObject* piece = pending.back();
        pending.pop_back();
        // Nothing below an inactive piece can be active in the hierarchy, so its whole branch can
        // be dropped here.
        if (!piece->ActiveInHierarchy()) continue;
        // Each shown piece must carry a UiRect, including those nested deeper.
        const engine::PixelRect r = piece->GetComponent<engine::UiRect>()->CanvasRect();
        top = std::min(top, r.y), bottom = std::max(bottom, r.Max().y);
        left = std::min(left, r.x), right = std::max(right, r.Max().x);
        pending.insert(pending.end(), piece->Children().begin(), piece->Children().end());
    }
    EXPECT_GE(top, panel.y);
    EXPECT_LE(bottom, panel.Max().y);
    EXPECT_LE(top - panel.y, kMargin) << "empty above";
    EXPECT_LE(panel.Max().y - bottom, kMargin) << "empty below";
    EXPECT_LE(left - panel.x, kMargin);
    EXPECT_LE(panel.Max().x - right, kMargin);
}

TEST(GameplayScreens, TheTitleAndGameOverPanelsAreSizedToWhatTheyHold) {
    GameplayScreensDriver d;
    d.Start();
    d.harness.Step(2);
    EXPECT_TRUE(d.Shown("TitlePanel"));
    EXPECT_FALSE(d.Shown("GameOverPanel"));
    ExpectSizedToWhatItHolds(d, "TitlePanel");
    ASSERT_TRUE(d.Press("PlayBtn"));
    // The helper itself waits until a knife is ready, so it can follow the press directly.
    ASSERT_NO_FATAL_FAILURE(d.LoseToThePanel());
    EXPECT_FALSE(d.Shown("TitlePanel"));
    ExpectSizedToWhatItHolds(d, "GameOverPanel");
}

// Under its heading the panel says the stage the run reached and, apart, the best one.
TEST(GameplayScreens, TheGameOverPanelSaysTheStageReachedAndTheBest) {
    GameplayScreensDriver d;
    ASSERT_NO_FATAL_FAILURE(d.Play());
    // Clearing stage 1 makes the loss fall on stage 2, so both lines read 2. After the restart the
    // run is lost on stage 1, and only the best keeps its 2.
    ASSERT_TRUE(d.ClearStage());
    ASSERT_TRUE(d.StepUntilNextLoadPlays());
    ASSERT_NO_FATAL_FAILURE(d.LoseToThePanel());
    EXPECT_EQ(d.TextOf("GameOverTxt"), "GAME OVER");
    EXPECT_EQ(d.TextOf("StageReachedTxt"), "STATE 2");
    EXPECT_EQ(d.TextOf("HighestStateTxt"), "HIGHEST STATE: 2");
    ASSERT_TRUE(d.Press("RestartBtn"));
    ASSERT_TRUE(d.StepUntilNextLoadPlays(120));
    ASSERT_NO_FATAL_FAILURE(d.LoseToThePanel());
    EXPECT_EQ(d.TextOf("StageReachedTxt"), "STATE 1") << "the run began again at stage 1";
    EXPECT_EQ(d.TextOf("HighestStateTxt"), "HIGHEST STATE: 2");
}

// On a fresh store the hint says how to throw until a knife first sticks; a failed throw
// does not end it, and once a knife has stuck it never shows again.
TEST(GameplayScreens, TheFirstPlayHintShowsUntilTheFirstKnifeSticksAndNeverAgain) {
    GameplayScreensDriver d;
    ASSERT_NO_FATAL_FAILURE(d.Play());
    EXPECT_TRUE(d.Shown("HintTxt"));
    EXPECT_EQ(d.TextOf("HintTxt"), "TAP OR PRESS SPACE TO THROW") << "a desktop has a keyboard";
    // This loss comes from a throw into a stuck knife, so the knife thrown never sticks in the
    // target and the hint has to survive the restart.
    ASSERT_NO_FATAL_FAILURE(d.LoseToThePanel());
    ASSERT_TRUE(d.Press("RestartBtn"));
    ASSERT_TRUE(d.StepUntilNextLoadPlays(120));
    EXPECT_TRUE(d.Shown("HintTxt")) << "no knife has stuck yet";
    ASSERT_TRUE(d.StepUntilClear());
    d.Throw();
    // Ten frames give the knife time to reach the target and stick.
    d.harness.Step(10);
    EXPECT_FALSE(d.Shown("HintTxt"));
    // The default is 0, so reading 1 proves that the first stick was written to the store.
    EXPECT_EQ(engine::Preferences::Current().GetInt(UIManager::kFirstStickKey, 0), 1);
    ASSERT_TRUE(d.ClearStage());
    ASSERT_TRUE(d.StepUntilNextLoadPlays());
    EXPECT_FALSE(d.Shown("HintTxt")) << "not on the next stage";
}

TEST(GameplayScreens, APhonesHintSaysTapOnly) {
    GameplayScreensDriver d;
    engine::Platform::SetSystemName("iOS");
    ASSERT_NO_FATAL_FAILURE(d.Play());
    EXPECT_EQ(d.TextOf("HintTxt"), "TAP TO THROW");
}

TEST(GameplayScreens, RestartReloadsIntoPlayWithoutTheTitle) {
    GameplayScreensDriver d;
    ASSERT_NO_FATAL_FAILURE(d.Play());
    ASSERT_NO_FATAL_FAILURE(d.LoseToThePanel());
    ASSERT_TRUE(d.Press("RestartBtn"));
    // The load must reach play within 120 frames, two seconds, with no press on the play button.
    ASSERT_TRUE(d.StepUntilNextLoadPlays(120));
    EXPECT_TRUE(d.Shown("GameplayUI"));
    EXPECT_FALSE(d.Shown("GameOverUI"));
    EXPECT_EQ(d.TextOf("StateTxt"), "State: 1");
}

TEST(GameplayScreens, AClearedStageFadesTheCoverInAndReloads) {
    GameplayScreensDriver d;
    ASSERT_NO_FATAL_FAILURE(d.Play());
    // Lets the opening one-second fade finish, so that a cover seen later can only be the one
    // fading in after the clear.
    d.harness.StepSeconds(1.1);
    ASSERT_TRUE(d.ClearStage());  // up to a tenth of a second after the clear
    d.harness.StepSeconds(1.3);
    EXPECT_FALSE(d.Shown("GameplayPanel"));
    // By now 1.9 to 2.0 s have passed since the clear. An alpha of 0.45 give or take 0.1 fits a
    // one-second fade that begins about 1.5 s after the clear, which would stand between 0.4 and
    // 0.5.
    d.harness.StepSeconds(0.6);
    ASSERT_TRUE(d.Shown("GameplayPanel"));
    EXPECT_NEAR(d.harness.FindObject("GameplayPanel")->GetComponent<engine::UiImage>()->GetColor().a, 0.45f, 0.1f);
    ASSERT_TRUE(d.StepUntilNextLoadPlays(60));
    EXPECT_EQ(d.TextOf("StateTxt"), "State: 2");
}

int ButtonClicks() {
    // The cast is to a reference, so it throws std::bad_cast unless the backend in use is a
    // recorder.
    auto& recorder = dynamic_cast<engine::RecordingAudioBackend&>(engine::Audio::Backend());
    // The total covers all the calls the recorder holds, so the test takes a first reading and
    // counts up from there.
    int clicks = 0;
    for (const engine::RecordedAudioCall& call : recorder.Calls())
        clicks += call.kind == engine::RecordedAudioCall::Kind::OneShot && call.clip == sound::names::kButton;
    return clicks;
}

TEST(GameplayScreens, EveryMenuButtonClicksOnceAndATapOnNoButtonDoesNot) {
    GameplayScreensDriver d;
    d.Start();
    int before = ButtonClicks();
    // The order matters: the settings drawer has to be opened before the sound and back buttons in
    // it can be pressed, and play comes last because it leaves the title panel.
    for (const char* button : {"SettingBtn", "SoundOnBtn", "BackBtn", "PlayBtn"}) {
        d.harness.StepSeconds(0.4);  // the drawers are in place
        ASSERT_TRUE(d.Press(button)) << button;
        // The expected total goes up by one for each press, so a missing click and a double click
        // both fail.
        EXPECT_EQ(ButtonClicks(), ++before) << button;
    }
    ASSERT_TRUE(d.StepUntilReady());
    // A throw is the tap on no button: the click total must stay where the last press left it.
    d.Throw();
    EXPECT_EQ(ButtonClicks(), before);
}

// The title says how far the player has come and what the wallet holds; a fresh store has
// no best stage to show.
TEST(GameplayScreens, TheTitleShowsTheBestStageAndTheWallet) {
    {
        GameplayScreensDriver d;
        d.Start();
        d.harness.Step(2);
        EXPECT_FALSE(d.Shown("TitleBestTxt"));
        EXPECT_EQ(d.TextOf("MenuCoinsTxt"), "0");
    }
    GameplayScreensDriver d;
    engine::Preferences::Current().SetInt("HIGHESTSTATE", 185);
    engine::Preferences::Current().SetInt("QUILLMERE_COINS", 1234);
    d.Start();
    d.harness.Step(30);  // the counter at the balance
    EXPECT_TRUE(d.Shown("TitleBestTxt"));
    EXPECT_EQ(d.TextOf("TitleBestTxt"), "BEST STATE 185");
    EXPECT_TRUE(d.Shown("MenuCoinUI"));
    EXPECT_EQ(d.TextOf("MenuCoinsTxt"), "1234");
}

// A column too long to count at a glance gets the knives left as a number; a short one none.
TEST(GameplayScreens, ALongKnifeColumnSaysHowManyKnivesAreLeft) {
    GameplayScreensDriver shortColumn(UIManager::kKnivesCountedFrom);
    ASSERT_NO_FATAL_FAILURE(shortColumn.Play());
    EXPECT_FALSE(shortColumn.Shown("KnifeCountTxt"));

    GameplayScreensDriver d(11);
    ASSERT_NO_FATAL_FAILURE(d.Play());
    EXPECT_TRUE(d.Shown("KnifeCountTxt"));
    EXPECT_EQ(d.TextOf("KnifeCountTxt"), "\u00D711");
    ASSERT_TRUE(d.StepUntilClear());
    d.Throw();
    EXPECT_EQ(d.TextOf("KnifeCountTxt"), "\u00D710");
}

// The offers' video icon is there only where advertisements are drawn (--ads).
TEST(GameplayScreens, TheVideoIconShowsOnlyWhenAdvertisementsAreDrawn) {
    for (bool drawn : {false, true}) {
        GameplayScreensDriver d;
        Constants::AdsDrawn = drawn;
        ASSERT_NO_FATAL_FAILURE(d.Play());
        ASSERT_NO_FATAL_FAILURE(d.LoseToTheOffer());
        EXPECT_EQ(d.harness.FindObject("ReviveBtn")->Find("Icon")->ActiveSelf(), drawn);
        EXPECT_EQ(d.harness.FindObject("FreeCoinsBtn")->Find("Icon")->ActiveSelf(), drawn);
    }
}

// Between two stages: the cleared stage's card a moment after the break, staying over the
// cover as it fades in; the next stage's number as the next load's cover fades out, gone
// with it; on the way to a boss no number (the boss has its card), after a loss no card.
TEST(GameplayScreens, BetweenStagesTheClearedStageThenTheNextNumber) {
    GameplayScreensDriver d;
    ASSERT_NO_FATAL_FAILURE(d.Play());
    EXPECT_FALSE(d.Shown("StageCard")) << "not on the first play";
    for (int stage = 1; stage <= 3; ++stage) {
        SCOPED_TRACE(stage);
        ASSERT_TRUE(d.ClearStage());
        EXPECT_FALSE(d.Shown("StageCard"));
        d.harness.StepSeconds(StageCard::kClearedAfter + 0.1f);
        EXPECT_TRUE(d.Shown("StageCard"));
        EXPECT_EQ(d.TextOf("StageCardTxt"), "STATE " + std::to_string(stage));
        EXPECT_EQ(d.TextOf("StageCardLineTxt"), "CLEARED!");
        d.harness.StepSeconds(2);
        EXPECT_TRUE(d.Shown("StageCard")) << "over the cover, full";
        ASSERT_TRUE(d.StepUntilNextLoadPlays());
        if (stage == 3) {
            EXPECT_FALSE(d.Shown("StageCard")) << "the boss's card instead";
            EXPECT_TRUE(d.Shown("BossCard"));
            break;
        }
        EXPECT_TRUE(d.Shown("StageCard"));
        EXPECT_EQ(d.TextOf("StageCardTxt"), "STATE " + std::to_string(stage + 1));
        EXPECT_EQ(d.TextOf("StageCardLineTxt"), "NEXT");
        d.harness.StepSeconds(StageCard::kNextSeconds + 0.1f);
        EXPECT_FALSE(d.Shown("StageCard"));
        ASSERT_TRUE(d.StepUntilReady());
    }
    ASSERT_NO_FATAL_FAILURE(d.LoseToThePanel());
    ASSERT_TRUE(d.Press("RestartBtn"));
    ASSERT_TRUE(d.StepUntilNextLoadPlays(120));
    EXPECT_FALSE(d.Shown("StageCard")) << "a restart shows none";
}

// On the way to a boss its entry card takes the next number's place: the boss's picture,
// name and behaviour line, fading out with the cover in the same time, so that the boss
// is ready to play as many frames after the break as a normal stage is; the boss fights
// in front of its own sky.
TEST(GameplayScreens, OnTheWayToABossItsEntryCardInTheSameTime) {
    BossStateConfig boss = GameplayScreensDriver::Boss(2, 1);
    boss.BossSprite = "boss_clock";
    boss.BossName = "Tick Tock";
    boss.BehaviourLine = "Turns back at every hit";
    boss.BackdropSprite = "backdrop_boss_clock";
    GameplayScreensDriver d(2, {boss});
    ASSERT_NO_FATAL_FAILURE(d.Play());
    std::vector<std::uint64_t> framesToReady;
    for (int stage = 1; stage <= 2; ++stage) {
        SCOPED_TRACE(stage);
        ASSERT_TRUE(d.ClearStage());
        const std::uint64_t broke = d.harness.FrameCount();
        ASSERT_TRUE(d.StepUntilNextLoadPlays());
        EXPECT_EQ(d.Shown("BossCard"), stage == 2);
        EXPECT_EQ(d.Shown("StageCard"), stage == 1);
        ASSERT_TRUE(d.StepUntilReady());
        framesToReady.push_back(d.harness.FrameCount() - broke);
    }
    ASSERT_TRUE(d.Game().IsBossState());
    EXPECT_EQ(framesToReady[1], framesToReady[0]) << "no time added on the way to the boss";
    EXPECT_TRUE(d.Shown("BossCard")) << "still fading out as play begins";
    EXPECT_EQ(d.TextOf("BossCardNameTxt"), "TICK TOCK");
    EXPECT_TRUE(d.Shown("BossCardLineTxt"));
    EXPECT_EQ(d.TextOf("BossCardLineTxt"), "Turns back at every hit");
    const engine::UiImage* picture = d.harness.FindObject("BossCardImage")->GetComponent<engine::UiImage>();
    ASSERT_NE(picture->GetPicture(), nullptr);
    EXPECT_EQ(picture->GetPicture(), engine::PictureLibrary::Find("boss_clock"));
    const engine::SpriteRenderer* sky = d.harness.FindObject("Backdrop")->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(sky->GetPicture(), engine::PictureLibrary::Find("backdrop_boss_clock"));
    d.harness.StepSeconds(StageCard::kNextSeconds + 0.1f);
    EXPECT_FALSE(d.Shown("BossCard")) << "gone with the cover's fade";
}

} // namespace
} // namespace screens::test
