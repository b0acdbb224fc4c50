#include <gtest/gtest.h>

#include "engine/prefs/Preferences.h"
#include "tests/screens/GameplayScreensDriver.h"

namespace screens::test {
namespace {

// Stages cleared until the boss is up.
void PlayToTheBoss(GameplayScreensDriver& d) {
    for (int stage = 1; !d.Game().IsBossState(); ++stage) {
        ASSERT_LE(stage, 4);
        ASSERT_TRUE(d.ClearStage()) << stage;
        ASSERT_TRUE(d.StepUntilNextLoadPlays()) << stage;
    }
}

// The driver's bosses wear the first boss's picture, which gives CHEDDAR: the first defeat
// gives it, the second (the same picture, as a later round is) nothing.
TEST(GameplayBossSkins, ABossesFirstDefeatGivesItsSkinWithAToastAndALaterOneNothing) {
    GameplayScreensDriver d(2, {GameplayScreensDriver::Boss(3, 1), GameplayScreensDriver::Boss(6, 1)});
    engine::PreferenceStore& store = engine::Preferences::Current();
    ASSERT_NO_FATAL_FAILURE(d.Play());
    ASSERT_NO_FATAL_FAILURE(PlayToTheBoss(d));
    EXPECT_EQ(store.GetInt("CHEDDAR", 0), 0);
    ASSERT_TRUE(d.ClearStage());
    EXPECT_EQ(store.GetInt("CHEDDAR", 0), 1);
    d.harness.Step();
    EXPECT_TRUE(d.Shown("ToastPill"));
    EXPECT_EQ(d.TextOf("ToastHeadingTxt"), "NEW KNIFE WON");
    EXPECT_EQ(d.TextOf("ToastLineTxt"), "CHEDDAR IS YOURS");

    ASSERT_TRUE(d.StepUntilNextLoadPlays());
    ASSERT_NO_FATAL_FAILURE(PlayToTheBoss(d));
    ASSERT_TRUE(d.ClearStage());
    for (int frame = 0; frame < 1200; ++frame) {
        d.harness.Step();
        if (!d.Shown("ToastPill")) continue;
        EXPECT_NE(d.TextOf("ToastHeadingTxt"), "NEW KNIFE WON") << "won once only";
    }
}

} // namespace
} // namespace screens::test
