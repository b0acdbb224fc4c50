#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/ui/UiCanvas.h"
#include "sound/SoundNames.h"
#include "tests/screens/GameplayScreensDriver.h"

namespace screens::test {
namespace {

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
    engine::UiImage* cover = d.harness.FindObject("GameplayPanel")->GetComponent<engine::UiImage>();
    ASSERT_TRUE(d.Press("PlayBtn"));
    EXPECT_FALSE(d.Shown("GameOverUI"));
    EXPECT_TRUE(d.Shown("GameplayUI"));
    EXPECT_TRUE(d.Shown("StateUI"));
    EXPECT_TRUE(d.Shown("CoinUI"));
    EXPECT_FALSE(d.Shown("BossFightUI"));
    EXPECT_EQ(d.TextOf("StateTxt"), "State: 1");
    EXPECT_EQ(d.TextOf("CoinsTxt"), "0");
    d.harness.StepSeconds(0.5);
    EXPECT_TRUE(d.Shown("GameplayPanel"));
    EXPECT_NEAR(cover->GetColor().a, 0.5f, 0.05f) << "halfway through the 1 s fade";
    d.harness.StepSeconds(0.55);
    EXPECT_FALSE(d.Shown("GameplayPanel"));
    EXPECT_EQ(d.harness.FindObject("KnifeCountUI")->ChildCount(), 2u);
}

TEST(GameplayScreens, ABossStageShowsItsBannerAndNameAndLeavesTheStageLineAlone) {
    GameplayScreensDriver d;
    ASSERT_NO_FATAL_FAILURE(d.Play());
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
    EXPECT_EQ(d.TextOf("HighestStateTxt"), "HIGHEST STATE: 1");
    for (const char* shown : {"HighestStateTxt", "RestartBtn", "DailyRewardBtn", "CharacterBtn"})
        EXPECT_TRUE(d.Shown(shown)) << shown;
    EXPECT_FALSE(d.Shown("FreeCoinsBtn")) << "not offered in the first ten minutes of play";
}

TEST(GameplayScreens, RestartReloadsIntoPlayWithoutTheTitle) {
    GameplayScreensDriver d;
    ASSERT_NO_FATAL_FAILURE(d.Play());
    ASSERT_NO_FATAL_FAILURE(d.LoseToThePanel());
    ASSERT_TRUE(d.Press("RestartBtn"));
    ASSERT_TRUE(d.StepUntilNextLoadPlays(120));
    EXPECT_TRUE(d.Shown("GameplayUI"));
    EXPECT_FALSE(d.Shown("GameOverUI"));
    EXPECT_EQ(d.TextOf("StateTxt"), "State: 1");
}

TEST(GameplayScreens, AClearedStageFadesTheCoverInAndReloads) {
    GameplayScreensDriver d;
    ASSERT_NO_FATAL_FAILURE(d.Play());
    d.harness.StepSeconds(1.1);
    ASSERT_TRUE(d.ClearStage());  // up to a tenth of a second after the clear
    d.harness.StepSeconds(1.3);
    EXPECT_FALSE(d.Shown("GameplayPanel"));
    d.harness.StepSeconds(0.6);
    ASSERT_TRUE(d.Shown("GameplayPanel"));
    EXPECT_NEAR(d.harness.FindObject("GameplayPanel")->GetComponent<engine::UiImage>()->GetColor().a, 0.45f, 0.1f);
    ASSERT_TRUE(d.StepUntilNextLoadPlays(60));
    EXPECT_EQ(d.TextOf("StateTxt"), "State: 2");
}

int ButtonClicks() {
    auto& recorder = dynamic_cast<engine::RecordingAudioBackend&>(engine::Audio::Backend());
    int clicks = 0;
    for (const engine::RecordedAudioCall& call : recorder.Calls())
        clicks += call.kind == engine::RecordedAudioCall::Kind::OneShot && call.clip == sound::names::kButton;
    return clicks;
}

TEST(GameplayScreens, EveryMenuButtonClicksOnceAndATapOnNoButtonDoesNot) {
    GameplayScreensDriver d;
    d.Start();
    int before = ButtonClicks();
    for (const char* button : {"SettingBtn", "SoundOnBtn", "BackBtn", "PlayBtn"}) {
        d.harness.StepSeconds(0.4);  // the drawers are in place
        ASSERT_TRUE(d.Press(button)) << button;
        EXPECT_EQ(ButtonClicks(), ++before) << button;
    }
    ASSERT_TRUE(d.StepUntilReady());
    d.Throw();
    EXPECT_EQ(ButtonClicks(), before);
}

} // namespace
} // namespace screens::test
