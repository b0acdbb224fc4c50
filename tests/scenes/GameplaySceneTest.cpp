/*
 * Plays the real gameplay scene headless through GameplayDriver and checks what a player would
 * meet: phases, stage numbers, knives, on-screen texts and saved preference keys. A test builds a
 * driver, often with a callback that swaps in a small stage catalogue, calls Start, presses
 * PlayBtn, and then throws or steps frames until a condition holds. Progress is kept in the
 * process-wide Preferences::Current(), which the helpers at the top read directly. Frames count as
 * 60 to the second wherever a limit or a duration is worked out.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "art/PictureNames.h"
#include "economy/CharacterManager.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/PictureLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiText.h"
#include "game/ShippedStageCatalogue.h"
#include "game/StageSelector.h"
#include "tests/field/DebugKeys.h"
#include "tests/scenes/GameplayDriver.h"

namespace scenes::test {
namespace {

using engine::Vec2;

// Reads 0 for a missing key as well as for a stored 0, so tests that need a key to be absent ask
// HasKey instead.
int Stored(const char* key) { return engine::Preferences::Current().GetInt(key, 0); }
bool HasKey(const char* key) { return engine::Preferences::Current().HasKey(key); }

// Stages 1 to 19 with one knife each on a still target, stage 7 with two (the second hits
// the first); bosses after stages 5 and 10, stage 5 a checkpoint.
void RunCatalogue(GameManager& game) {
    // Stage ranges exclude their end: (1, 7) is stages 1 to 6, (7, 8) is stage 7 alone, (8, 20) is
    // 8 to 19. The third number is the knives per stage; with no fourth number the target stands
    // still.
    game.stages = GameplayDriver::Catalogue(
        {GameplayDriver::Stages(1, 7, 1), GameplayDriver::Stages(7, 8, 2), GameplayDriver::Stages(8, 20, 1)},
        {GameplayDriver::Boss(5, 1), GameplayDriver::Boss(10, 1)}, {5});
}

TEST(GameplayScene, TheShippedCatalogueCanBePlayed) {
    EXPECT_TRUE(GameplayScene::CatalogueProblems().empty());
}

// Every load of the scene (a stage change) holds the one shipped catalogue, never a copy
// of its hundreds of records.
TEST(GameplayScene, EveryLoadHoldsTheShippedCatalogueItself) {
    GameplayDriver d;
    d.Start();
    // Compares addresses, so a copy with equal records would fail here.
    EXPECT_EQ(d.Game().stages.get(), &ShippedStageCatalogue::Shared());
    d.harness.LoadScene(GameplayScene::kName);
    // Gives the reloaded scene a frame before the game is looked up again.
    d.harness.Step();
    EXPECT_EQ(d.Game().stages.get(), &ShippedStageCatalogue::Shared());
}

TEST(GameplayScene, FirstLoadWaitsOnTheTitlePanelWithTheTargetHidden) {
    GameplayDriver d;
    d.Start();
    d.harness.Step(10);
    EXPECT_EQ(d.Phase(), GameState::Prepare);
    EXPECT_TRUE(d.harness.FindObject("PlayBtn")->ActiveInHierarchy());
    EXPECT_FALSE(d.harness.FindObject("RestartBtn")->ActiveInHierarchy());
    // The target is hidden through its renderer's enabled flag, so that flag is checked rather
    // than whether the object is active.
    EXPECT_FALSE(d.Target().GetComponent<engine::SpriteRenderer>()->Enabled());
    d.Throw();
    EXPECT_EQ(d.Phase(), GameState::Prepare) << "a tap beside the play button starts nothing";
    ASSERT_TRUE(d.Press("PlayBtn"));
    EXPECT_EQ(d.Phase(), GameState::Playing);
    EXPECT_TRUE(d.Target().GetComponent<engine::SpriteRenderer>()->Enabled());
}

TEST(GameplayScene, AClearedStageReloadsIntoTheNextWhichPlaysByItself) {
    GameplayDriver d([](GameManager& game) { game.stages = GameplayDriver::Catalogue({GameplayDriver::Stages(1, 100, 3, 90)}); });
    d.Start();
    ASSERT_TRUE(d.Press("PlayBtn"));
    EXPECT_EQ(d.Stage(), 1);
    ASSERT_TRUE(d.ClearStage());
    // Taken as soon as the stage counts as cleared, so the difference below is the wait until the
    // next stage plays: about 150 frames, give or take 6.
    std::uint64_t clearedAt = d.harness.FrameCount();
    ASSERT_TRUE(d.StepUntilNextLoadPlays());
    EXPECT_NEAR(static_cast<double>(d.harness.FrameCount() - clearedAt) / 60, 2.5, 0.1);
    EXPECT_EQ(d.Stage(), 2);
    EXPECT_EQ(d.Game().KnifeCount(), 3);
    EXPECT_EQ(d.harness.FindObject("StateTxt")->GetComponent<engine::UiText>()->Text(), "State: 2");
}

// Degrees counterclockwise from the positive x axis, within -180 to 180; a rider straight below
// the centre gives -90.
float AngleAround(const engine::SceneObject& centre, const engine::SceneObject& rider) {
    engine::Vec2 offset = rider.Position().xy() - centre.Position().xy();
    return std::atan2(offset.y, offset.x) * 180 / 3.14159265f;
}

// Brings an angle to its nearest equivalent within -180 to 180, so 350 becomes -10. Without it,
// two nearly equal angles on either side of a full turn would look 360 degrees apart.
float Wrapped(float degrees) { return std::remainder(degrees, 360.0f); }

TEST(GameplayScene, AStuckKnifeTurnsWithTheTarget) {
    GameplayDriver d([](GameManager& game) { game.stages = GameplayDriver::Catalogue({GameplayDriver::Stages(1, 100, 3, 120)}); });
    d.Start();
    ASSERT_TRUE(d.Press("PlayBtn"));
    ASSERT_TRUE(d.StepUntilClear());
    // Held from before the throw, because CurrentKnife moves on to the next knife once this one
    // has stuck.
    DynamicKnifeController* knife = d.Game().CurrentKnife();
    d.Throw();
    // A knife that sticks becomes a child of the target, which is how the hit is recognised here.
    ASSERT_TRUE(d.StepUntil([&] { return knife->Object().Parent() == &d.Target(); }, 10));
    const float stuckAt = d.Target().EulerAngles().z;
    EXPECT_NEAR(Wrapped(AngleAround(d.Target(), knife->Object()) + 90), 0, 0.5f) << "seated below the centre";
    for (int i = 0; i < 3; ++i) {
        d.harness.Step(15);
        const float turned = d.Target().EulerAngles().z - stuckAt;
        // Guards the comparisons that follow: on a target that never moved they would hold
        // trivially.
        ASSERT_GT(std::fabs(Wrapped(turned)), 5) << "the target turns";
        // With a turn of 30 the knife has gone from -90 to -60, and -60 + 90 - 30 leaves 0.
        EXPECT_NEAR(Wrapped(AngleAround(d.Target(), knife->Object()) + 90 - turned), 0, 0.5f);
        EXPECT_NEAR(Wrapped(knife->Object().EulerAngles().z - turned), 0, 0.5f);
        // The angles alone would miss a knife sliding in or out along its radius.
        EXPECT_NEAR(engine::Vec2::Distance(knife->Object().Position().xy(), d.Target().Position().xy()),
                    GameplayDriver::kTargetRadius, 0.01f);
    }
}

// A still target with two knives; a throw's path is blocked by hand.
struct FixedAtTheTap : ::testing::Test {
    GameplayDriver d{[](GameManager& game) { game.stages = GameplayDriver::Catalogue({GameplayDriver::Stages(1, 100, 2)}); }};
    // Leaves each test with a knife ready and an empty target. A fatal failure here makes
    // GoogleTest skip the test body.
    void SetUp() override {
        d.Start();
        ASSERT_TRUE(d.Press("PlayBtn"));
        ASSERT_TRUE(d.StepUntilReady());
    }
    // The shift is sideways from the centre ray: negative covers the left edge of the path,
    // positive the right, and 0 blocks the middle.
    engine::SceneObject& StuckKnifeBelowTarget(float shift) { return d.PutStuckKnifeInThePath(shift); }
    // The stuck knife leaves the centre ray free but covers one edge of the thrown knife.
    void ExpectOneEdgeFails(float shift) {
        // The blocker has to be in place before the throw, since the outcome is settled by the
        // path as it is at the tap.
        StuckKnifeBelowTarget(shift);
        EXPECT_FALSE(d.Game().CurrentKnife()->WouldStick());
        d.Throw();
        d.harness.Step(10);
        EXPECT_EQ(d.Game().CurrentKnife()->rigid->Type(), engine::BodyType::Dynamic) << "falling";
        // The 72 frames are counted from here, after the ten already stepped.
        EXPECT_TRUE(d.StepUntil([&] { return d.Phase() == GameState::Revive; }, 72)) << "lost within 1.2 s";
    }
};

TEST_F(FixedAtTheTap, AKnifeCoveringOnlyTheLeftEdgeOfThePathFailsTheThrow) { ExpectOneEdgeFails(-0.2f); }
TEST_F(FixedAtTheTap, AKnifeCoveringOnlyTheRightEdgeOfThePathFailsTheThrow) { ExpectOneEdgeFails(0.2f); }

TEST_F(FixedAtTheTap, AnObjectTurningIntoThePathAfterTheTapDoesNotStopTheKnife) {
    d.Throw();
    // Placed only after the tap, when the throw has already been judged against a free path.
    StuckKnifeBelowTarget(0);
    d.harness.Step(10);
    EXPECT_EQ(d.Phase(), GameState::Playing);
    EXPECT_EQ(d.Game().KnifeCount(), 1);
    EXPECT_TRUE(d.StepUntilReady(30)) << "it stuck and the next knife came up";
}

TEST_F(FixedAtTheTap, AnObjectLeavingThePathAfterTheTapStillFailsTheKnife) {
    engine::SceneObject& blocker = StuckKnifeBelowTarget(0);
    d.Throw();
    // Removes the blocker before another frame is stepped, so the knife flies through an empty
    // path and can fail only by the verdict made at the tap.
    engine::SceneObject::DestroyNow(&blocker);
    EXPECT_TRUE(d.StepUntil([&] { return d.Phase() == GameState::Revive; }, 90)) << "lost";
}

TEST(GameplayScene, ARunThroughCheckpointAndBossPoint) {
    GameplayDriver d(RunCatalogue);
    d.Start();
    EXPECT_EQ(d.Stage(), 1);
    // The key holds the stage whose boss comes next. A missing key would read 0, so 5 shows that
    // the first load wrote it.
    EXPECT_EQ(Stored(StageSelector::BossState_PPK), 5);
    EXPECT_FALSE(HasKey(StageSelector::StateSavedPoint_PPK));
    ASSERT_TRUE(d.Press("PlayBtn"));
    for (int stage = 1; stage <= 5; ++stage) {
        EXPECT_EQ(d.Stage(), stage);
        EXPECT_FALSE(d.Game().IsBossState());
        ASSERT_TRUE(d.ClearStage()) << stage;
        ASSERT_TRUE(d.StepUntilNextLoadPlays()) << stage;
    }
    EXPECT_EQ(Stored(StageSelector::StateSavedPoint_PPK), 5);
    EXPECT_TRUE(d.Game().IsBossState()) << "the boss after stage 5";
    // A boss fight keeps the number of the stage before it; the number moves to 6 only once the
    // boss is beaten.
    EXPECT_EQ(d.Stage(), 5);
    EXPECT_TRUE(d.harness.FindObject("BossFightUI")->ActiveInHierarchy());
    EXPECT_EQ(d.harness.FindObject("BossNameTxt")->GetComponent<engine::UiText>()->Text(), "BOSS 5");
    ASSERT_TRUE(d.ClearStage());
    ASSERT_TRUE(d.StepUntilNextLoadPlays());
    EXPECT_EQ(d.Stage(), 6);
    EXPECT_EQ(Stored(StageSelector::BossState_PPK), 10);
    ASSERT_TRUE(d.ClearStage());
    ASSERT_TRUE(d.StepUntilNextLoadPlays());
    ASSERT_EQ(d.Stage(), 7);
    // Stage 7 lost: its second knife meets the first on the still target.
    ASSERT_TRUE(d.StepUntilReady());
    d.Throw();
    // Waits for the next knife to be up, not for a free path: on a still target the first knife
    // stays in the way, so waiting for a clear path would not end.
    ASSERT_TRUE(d.StepUntilReady());
    d.Throw();
    ASSERT_TRUE(d.StepUntil([&] { return d.Phase() == GameState::GameOver; }));
    EXPECT_EQ(d.Stage(), 0);
    ASSERT_TRUE(d.StepUntil([&] { return d.harness.FindObject("RestartBtn")->ActiveInHierarchy(); }));
    // The best stage outlives the game over, which has just set the current stage to 0.
    EXPECT_EQ(d.harness.FindObject("HighestStateTxt")->GetComponent<engine::UiText>()->Text(), "HIGHEST STATE: 7");
    ASSERT_TRUE(d.Press("RestartBtn"));
    ASSERT_TRUE(d.StepUntilNextLoadPlays());
    EXPECT_EQ(d.Stage(), 5) << "the checkpoint";
    EXPECT_FALSE(d.Game().IsBossState());
    ASSERT_TRUE(d.ClearStage());
    ASSERT_TRUE(d.StepUntilNextLoadPlays());
    // The boss point already stands at 10, so clearing stage 5 again leads straight to stage 6
    // with no second fight against its boss.
    EXPECT_EQ(d.Stage(), 6);
    EXPECT_EQ(Stored(StageSelector::BossState_PPK), 10);
}

TEST(GameplayScene, TheNormalTestOverrideReplaysItsStageAndWritesNoCheckpoint) {
    GameplayDriver d([](GameManager& game) {
        // Stage 7 is marked as a checkpoint so that the missing key below means something:
        // clearing it in a normal run would save one. Stages 1 to 6 have one knife, so a count of
        // two also rules them out.
        game.stages =
            GameplayDriver::Catalogue({GameplayDriver::Stages(1, 7, 1), GameplayDriver::Stages(7, 100, 2, 120)}, {}, {7});
        game.testingNormalState = 7;
    });
    d.Start();
    ASSERT_TRUE(d.Press("PlayBtn"));
    for (int load = 0; load < 2; ++load) {
        EXPECT_EQ(d.Stage(), 7);
        EXPECT_EQ(d.Game().KnifeCount(), 2);
        ASSERT_TRUE(d.ClearStage());
        EXPECT_FALSE(HasKey(StageSelector::StateSavedPoint_PPK));
        ASSERT_TRUE(d.StepUntilNextLoadPlays());
    }
}

TEST(GameplayScene, TheBossTestOverrideFightsItsBossOnEveryLoad) {
    GameplayDriver d([](GameManager& game) {
        RunCatalogue(game);
        // Differs from the stored boss point, which starts at 5, so the name on screen shows that
        // the override picked the boss.
        game.testingBossState = 10;
    });
    d.Start();
    ASSERT_TRUE(d.Press("PlayBtn"));
    for (int load = 0; load < 2; ++load) {
        EXPECT_TRUE(d.Game().IsBossState());
        EXPECT_EQ(d.harness.FindObject("BossNameTxt")->GetComponent<engine::UiText>()->Text(), "BOSS 10");
        ASSERT_TRUE(d.ClearStage());
        EXPECT_EQ(Stored(StageSelector::BossState_PPK), 5) << "the boss point is not advanced";
        ASSERT_TRUE(d.StepUntilNextLoadPlays());
    }
}

TEST(GameplayScene, ALossThenAReviveAndAContinuePlaysOnUnderTheSameStageNumber) {
    GameplayDriver d([](GameManager& game) {
        game.stages = GameplayDriver::Catalogue({GameplayDriver::Stages(1, 3, 1), GameplayDriver::Stages(3, 100, 3, 120)});
    });
    d.Start();
    ASSERT_TRUE(d.Press("PlayBtn"));
    for (int stage = 1; stage <= 2; ++stage) {
        ASSERT_TRUE(d.ClearStage());
        ASSERT_TRUE(d.StepUntilNextLoadPlays());
    }
    ASSERT_EQ(d.Stage(), 3);
    // Waits until the turning target leaves the path free, so that this throw sticks and the only
    // loss is the one set up below.
    ASSERT_TRUE(d.StepUntilClear());
    d.Throw();
    ASSERT_TRUE(d.StepUntilClear());
    DynamicKnifeController* failing = d.Game().CurrentKnife();
    d.PutStuckKnifeInThePath();
    d.Throw();
    ASSERT_TRUE(d.StepUntil([&] { return d.Phase() == GameState::GameOver; }));
    // Three knives, less the one that stuck and the one that failed. The continue below gives back
    // only the failed one, making 2.
    EXPECT_EQ(d.Game().KnifeCount(), 1);
    EXPECT_EQ(d.Stage(), 0);
    EXPECT_FALSE(failing->Object().ActiveSelf()) << "put back below the screen";

    d.Game().Revive();
    EXPECT_EQ(d.Phase(), GameState::Revive);
    // 40 frames, about two thirds of a second, for the revive panel to come up.
    d.harness.Step(40);
    EXPECT_TRUE(d.harness.FindObject("ReviveUI")->ActiveInHierarchy());
    d.Game().SetContinueGame();
    EXPECT_EQ(d.Phase(), GameState::Playing);
    EXPECT_TRUE(d.Game().IsRevived());
    EXPECT_EQ(d.Game().KnifeCount(), 2);
    EXPECT_EQ(d.Game().CurrentKnife(), failing) << "the knife that failed comes up again";
    EXPECT_EQ(d.Stage(), 3) << "the stage number the game over reset is restored";
    EXPECT_EQ(QuillmereGames::StateManager::Instance()->HighestState(), 3);
    EXPECT_EQ(d.harness.FindObject("StateTxt")->GetComponent<engine::UiText>()->Text(), "State: 3");
    ASSERT_TRUE(d.ClearStage());
    ASSERT_TRUE(d.StepUntilNextLoadPlays());
    EXPECT_EQ(d.Stage(), 4) << "the next stage, not the checkpoint";
    // The revived mark covers only the stage it was used in; the next load starts without it.
    EXPECT_FALSE(d.Game().IsRevived());
}

TEST(GameplayScene, TheReviveOfferRunningOutEndsInAGameOver) {
    GameplayDriver d;
    d.Start();
    ASSERT_TRUE(d.Press("PlayBtn"));
    // Opens the offer straight from play, with no knife lost, so that only its own timing is
    // measured.
    d.Game().Revive();
    ASSERT_TRUE(d.StepUntil([&] { return d.Phase() == GameState::GameOver; }, 6 * 60));
    // FrameCount runs from the start of the harness, so the frames spent on starting and pressing
    // play are included and must fit in the 0.2 s tolerance, 12 frames.
    EXPECT_NEAR(d.harness.FrameCount() / 60.0, 0.4 + d.Game().reviveWaitTime, 0.2);
}

TEST(GameplayScene, TheKnivesWearTheSelectedSkin) {
    // An index at or beyond the number of skins must fall back to skin 0; 99 is there to try that.
    for (int selected : {3, 99}) {
        GameplayDriver d;
        // Set after the driver is built, because building it makes a fresh process state, and
        // before Start, so that the scene loads with the choice already stored.
        CharacterManager::SetSelectedIndex(selected);
        d.Start();
        int shown = selected < art::PictureNames::KnifeSkins ? selected : 0;
        ASSERT_TRUE(d.Press("PlayBtn"));
        EXPECT_EQ(d.Game().CurrentKnife()->Object().GetComponent<engine::SpriteRenderer>()->GetPicture(),
                  engine::PictureLibrary::Find(art::PictureNames::KnifeSkin(shown)))
            << selected;
    }
}


// The revive shortcut opens the revive phase with the knife still waiting: a continue then
// has no failed knife to give back.
TEST(GameplayScene, AContinueWithNoKnifeLostGivesNoneBack) {
    GameplayDriver d([](GameManager& game) { game.stages = GameplayDriver::Catalogue({GameplayDriver::Stages(1, 100, 3, 120)}); });
    // Provides the shortcut key pressed below. Declared after the driver, it is destroyed before
    // it.
    field_test::DebugKeys debugKeys;
    d.Start();
    ASSERT_TRUE(d.Press("PlayBtn"));
    ASSERT_TRUE(d.StepUntilClear());
    DynamicKnifeController* stuck = d.Game().CurrentKnife();
    d.Throw();
    ASSERT_TRUE(d.StepUntilReady());
    DynamicKnifeController* waiting = d.Game().CurrentKnife();
    // Scheduled for the coming frame, the one the next Step runs.
    d.harness.PressKey(engine::Key::O, d.harness.FrameCount() + 1);
    d.harness.Step();
    ASSERT_EQ(d.Phase(), GameState::Revive);
    d.Game().SetContinueGame();
    // Three knives less the stuck one. Giving one back by mistake would make it 3.
    EXPECT_EQ(d.Game().KnifeCount(), 2);
    EXPECT_EQ(d.Game().CurrentKnife(), waiting);
    EXPECT_EQ(stuck->Object().Parent(), &d.Target()) << "the stuck knife stays in the target";
    EXPECT_TRUE(d.ClearStage());
}


// Drawn sprites of the play field whose object lies on screen or within 15 % of it.
int SpritesInView(const engine::Runtime& runtime) {
    int inView = 0;
    runtime.ForEachLiveObject([&](engine::SceneObject& object) {
        auto* sprite = object.GetComponent<engine::SpriteRenderer>();
        // The backdrop fills the view throughout and would always add one to the count.
        if (!sprite || !sprite->Enabled() || !object.ActiveInHierarchy() || object.Name() == "Backdrop") return;
        engine::Vec3 v = engine::Camera::Main()->WorldToViewportPoint(object.Position());
        // Viewport coordinates run from 0 to 1 across the screen, so x = 1.1 still counts and 1.2
        // does not. The test looks at the object's position, not the sprite's extent; the margin
        // allows for pictures that reach past their centre.
        inView += v.x > -0.15f && v.x < 1.15f && v.y > -0.15f && v.y < 1.15f;
    });
    return inView;
}

TEST(GameplayScene, AClearedStageSendsPiecesAndKnivesOutOfViewWithinASecond) {
    GameplayDriver d([](GameManager& game) { game.stages = GameplayDriver::Catalogue({GameplayDriver::Stages(1, 100, 4, 120)}); });
    d.Start();
    ASSERT_TRUE(d.Press("PlayBtn"));
    ASSERT_TRUE(d.ClearStage());
    // Two frames let the break-up begin while everything is still near the target. The exact 8
    // also shows that the whole target is no longer drawn.
    d.harness.Step(2);
    EXPECT_EQ(SpritesInView(d.harness.GetRuntime()), 8) << "four knives and four pieces on their way";
    d.harness.StepSeconds(1);
    EXPECT_EQ(SpritesInView(d.harness.GetRuntime()), 0);
}

} // namespace
} // namespace scenes::test
