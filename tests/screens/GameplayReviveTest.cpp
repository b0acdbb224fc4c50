#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiGroup.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Preferences.h"
#include "field/ReducedMotion.h"
#include "scenes/GameplayScene.h"
#include "tests/field/DebugKeys.h"
#include "tests/screens/GameplayScreensDriver.h"

namespace screens::test {
namespace {

// The length of one harness frame in seconds, used to turn frame counts into times.
constexpr double kFrame = 1.0 / 60;

// The phases the game controller raises while it lives.
class PhaseLog {
public:
    // The subscription is keyed by this object's address and its callback writes into this object,
    // so the log must stay where it was built until the destructor unsubscribes it.
    PhaseLog() { GameManager::GameStateChanged.Subscribe(this, [this](GameState state) { phases.push_back(state); }); }
    ~PhaseLog() { GameManager::GameStateChanged.Unsubscribe(this); }
    int Count(GameState state) const {
        int n = 0;
        // Each comparison adds 0 or 1 to the count.
        for (GameState s : phases) n += s == state;
        return n;
    }
    std::vector<GameState> phases;
};

// The screens driver with the sounds recorded.
class LossFlowDriver : public GameplayScreensDriver {
public:
    // The base class has already been built when the recorder goes in. Audio owns the recorder
    // from then on and the driver keeps only a plain pointer, which is good for as long as that
    // backend stays installed.
    LossFlowDriver() {
        auto backend = std::make_unique<engine::RecordingAudioBackend>();
        audio_ = backend.get();
        engine::Audio::UseBackend(std::move(backend));
    }
    ~LossFlowDriver() { engine::Audio::UseBackend(nullptr); }

    // The total since the recorder was installed; calls of other kinds are left out even when they
    // name the same clip.
    int Heard(const std::string& clip) const {
        int n = 0;
        for (const engine::RecordedAudioCall& call : audio_->Calls())
            n += call.kind == engine::RecordedAudioCall::Kind::OneShot && call.clip == clip;
        return n;
    }
    float CountdownFill() const {
        return harness.FindObject("ReviveCoverImg")->GetComponent<engine::UiImage>()->FillAmount();
    }
    bool TargetShown() const { return Target().GetComponent<engine::SpriteRenderer>()->Enabled(); }
    engine::Vec3 CameraAt() const { return engine::Camera::Main()->Object().Position(); }
    // Counts each request to show an advertisement, whatever its argument, so tests compare it
    // with a number taken earlier.
    std::size_t Interstitials() const {
        std::size_t n = 0;
        for (const engine::AdsCall& call : harness.AdsCalls()) n += call.kind == engine::AdsCall::Kind::Show;
        return n;
    }
    // Throws into a knife put in the path; answers the frame on which the failed knife had
    // left the screen (play gave way).
    std::uint64_t FailAThrow() {
        // EXPECT is used here because the ASSERT macros return without a value, which a function
        // with a result cannot do. After a failure the remaining steps still run.
        EXPECT_TRUE(StepUntilReady());
        PutStuckKnifeInThePath();
        Throw();
        EXPECT_TRUE(StepUntil([this] { return Phase() != GameState::Playing; }));
        return harness.FrameCount();
    }
    // Frames from now until the condition holds (it must within two seconds).
    int FramesUntil(const std::function<bool()>& done) {
        // The result is a difference of frame counters, so it is 0 when the condition already
        // holds and no frame has to be stepped.
        const std::uint64_t from = harness.FrameCount();
        EXPECT_TRUE(StepUntil(done, 120));
        return static_cast<int>(harness.FrameCount() - from);
    }

private:
    engine::RecordingAudioBackend* audio_ = nullptr;
};

// The first loss of a stage: the cue at once, then the offer alone over the frozen field,
// ticking, and after a decline the game-over panel at once, with no continue on it.
TEST(GameplayLossFlow, CueThenTheOfferAloneThenOnDecliningTheGameOverPanel) {
    LossFlowDriver d;
    ASSERT_NO_FATAL_FAILURE(d.Play());
    d.harness.StepSeconds(21);  // past the interstitial gate, so a request would show
    const std::size_t adsBefore = d.Interstitials();
    const engine::Vec3 cameraHome = d.CameraAt();
    // The total before the failure, so that the check below sees just the one new clatter.
    const int clangs = d.Heard("gameOver");

    d.FailAThrow();
    ASSERT_EQ(d.Phase(), GameState::Revive);
    EXPECT_EQ(d.Heard("gameOver"), clangs + 1) << "the clatter as the throw failed";
    EXPECT_EQ(d.Heard("loseStage"), 1) << "the cue's sound, as the knife left the screen";
    EXPECT_TRUE(d.Shown("FailFlash"));
    d.harness.Step(2);
    EXPECT_GT(engine::Vec3::Distance(d.CameraAt(), cameraHome), 0.01f) << "the field shakes";

    // Read during the cue and compared exactly once the offer is up, so the target must already be
    // standing still while the field shakes.
    const float angle = d.Target().EulerAngles().z;
    // The 2 puts back the frames stepped above to see the shake. A cue of 0.4 s is 24 frames, and
    // the tolerance of one and a half frames accepts 23 to 25.
    const int toOffer = d.FramesUntil([&] { return d.Shown("ReviveUI"); }) + 2;
    EXPECT_NEAR(toOffer * kFrame, 0.4, 1.5 * kFrame) << "the offer once the cue is over";
    EXPECT_FALSE(d.Shown("FailFlash"));
    EXPECT_EQ(d.CameraAt(), cameraHome);
    EXPECT_TRUE(d.TargetShown()) << "the field stays, dimmed, under the offer";
    EXPECT_EQ(d.Target().EulerAngles().z, angle) << "and stands still";
    EXPECT_FALSE(d.Shown("GameOverUI"));
    EXPECT_EQ(d.Interstitials(), adsBefore) << "no advertisement before the offer";
    EXPECT_EQ(d.Heard("tick"), 1) << "the countdown's first second";
    // Ticks fall at 0, 1 and 2 s, so three have been heard after 2.5 s, and the ring is down to 1
    // - 2.5 / 4 = 0.375.
    d.harness.StepSeconds(2.5);
    EXPECT_EQ(d.Heard("tick"), 3);
    EXPECT_NEAR(d.CountdownFill(), 1 - 2.5 / 4, 0.03);

    // Started after the revive phase was raised, so the list compared below should hold the game
    // over and nothing else.
    PhaseLog log;
    ASSERT_TRUE(d.Press("SkipBtn"));
    EXPECT_EQ(d.Phase(), GameState::GameOver);
    EXPECT_LE(d.FramesUntil([&] { return d.Shown("RestartBtn"); }), 1) << "the panel at once after a decline";
    EXPECT_FALSE(d.Shown("ReviveUI"));
    EXPECT_EQ(d.harness.FindObject("ContinueBtn"), nullptr) << "the game-over panel offers no continue";
    EXPECT_EQ(d.Heard("loseStage"), 1) << "no second cue";
    EXPECT_EQ(d.Interstitials(), adsBefore + 1) << "the game over's request";
    // The declined countdown had 1.5 s left, so five seconds would reveal a late tick or a second
    // game over.
    d.harness.StepSeconds(5);
    EXPECT_EQ(log.phases, std::vector<GameState>{GameState::GameOver}) << "the ended countdown calls nothing";
    EXPECT_EQ(d.Heard("tick"), 3);
}

// Continued, the stage plays on under its number with the knife given back; its next
// loss has no offer: the cue, then the game-over panel.
TEST(GameplayLossFlow, TheContinuePlaysOnAndTheNextLossGoesStraightToTheGameOver) {
    LossFlowDriver d;
    ASSERT_NO_FATAL_FAILURE(d.Play());
    d.FailAThrow();
    // The stage has two knives and the failed throw used one; the continue below brings the count
    // back to 2.
    ASSERT_EQ(d.Game().KnifeCount(), 1);
    ASSERT_TRUE(d.StepUntil([&] { return d.Shown("ReviveUI"); }, 60));
    d.harness.StepSeconds(2);
    EXPECT_NEAR(d.CountdownFill(), 0.5f, 0.05f) << "the ring empties over the 4 s";
    ASSERT_TRUE(d.Press("ReviveBtn"));
    EXPECT_EQ(d.Phase(), GameState::Playing);
    EXPECT_TRUE(d.Screens().IsWatchAdToContinue());
    EXPECT_EQ(d.Game().KnifeCount(), 2);
    EXPECT_EQ(d.Stage(), 1);
    EXPECT_FALSE(d.Shown("ReviveUI"));
    EXPECT_TRUE(d.Shown("GameplayUI"));
    // Half of the four seconds was left when the offer was taken, so this wait runs well past the
    // moment the countdown would have ended.
    d.harness.StepSeconds(4);
    EXPECT_EQ(d.Phase(), GameState::Playing) << "the ended countdown calls no game over";

    // Created after the continue, so a revive phase raised by the second loss would show up in the
    // list as an extra entry.
    PhaseLog log;
    d.FailAThrow();
    EXPECT_EQ(log.phases, std::vector<GameState>{GameState::GameOver}) << "one continue per stage";
    EXPECT_EQ(d.Heard("loseStage"), 2);
    const int toPanel = d.FramesUntil([&] { return d.Shown("RestartBtn"); });
    EXPECT_NEAR(toPanel * kFrame, 0.4, 1.5 * kFrame) << "the panel once the cue is over";
    EXPECT_FALSE(d.Shown("ReviveUI"));
}

// Nobody answers the offer here: the four seconds pass with ticks at 0, 1, 2 and 3 s, the ring
// reaches zero, and the game over must be raised exactly once.
TEST(GameplayLossFlow, TheCountdownRunningOutEndsInOneGameOverAndThePanel) {
    LossFlowDriver d;
    ASSERT_NO_FATAL_FAILURE(d.Play());
    d.FailAThrow();
    ASSERT_TRUE(d.StepUntil([&] { return d.Shown("ReviveUI"); }, 60));
    PhaseLog log;
    const std::uint64_t shownAt = d.harness.FrameCount();
    // The limit of 300 frames leaves a second to spare over the 240 that the countdown takes.
    ASSERT_TRUE(d.StepUntil([&] { return d.Phase() == GameState::GameOver; }, 5 * 60));
    EXPECT_NEAR((d.harness.FrameCount() - shownAt) * kFrame, 4, 0.05);
    EXPECT_EQ(d.Heard("tick"), 4);
    EXPECT_FALSE(d.Shown("ReviveUI"));
    EXPECT_EQ(d.CountdownFill(), 0);
    EXPECT_LE(d.FramesUntil([&] { return d.Shown("RestartBtn"); }), 1);
    EXPECT_EQ(log.Count(GameState::GameOver), 1);
    ASSERT_TRUE(d.Press("RestartBtn"));
    EXPECT_TRUE(d.StepUntilNextLoadPlays(60));
}

// The revive shortcut while a knife waits opens the same offer, with the same cue.
TEST(GameplayLossFlow, TheShortcutsReviveOffersTheSameWayOut) {
    LossFlowDriver d;
    field_test::DebugKeys debugKeys;
    ASSERT_NO_FATAL_FAILURE(d.Play());
    d.harness.PressKey(engine::Key::O, d.harness.FrameCount() + 1);
    d.harness.Step();
    ASSERT_EQ(d.Phase(), GameState::Revive);
    EXPECT_EQ(d.Heard("loseStage"), 1);
    ASSERT_TRUE(d.StepUntil([&] { return d.Shown("ReviveUI"); }, 40));
    ASSERT_TRUE(d.Press("ReviveBtn"));
    EXPECT_EQ(d.Phase(), GameState::Playing);
    EXPECT_EQ(d.Game().KnifeCount(), 2) << "no knife was lost, none is given";
    EXPECT_TRUE(d.ClearStage());
}

// Restart from the pause panel gives the stage up without the failure's sound and shake.
TEST(GameplayLossFlow, ThePausePanelsRestartIsQuiet) {
    LossFlowDriver d;
    ASSERT_NO_FATAL_FAILURE(d.Play());
    const engine::Vec3 cameraHome = d.CameraAt();
    d.harness.PressKey(engine::Key::Escape, d.harness.FrameCount() + 1);
    d.harness.Step();
    ASSERT_TRUE(d.Press("PauseRestartBtn"));
    EXPECT_FALSE(d.Shown("FailFlash"));
    EXPECT_EQ(d.CameraAt(), cameraHome);
    ASSERT_TRUE(d.StepUntilNextLoadPlays(60));
    EXPECT_EQ(d.Heard("loseStage"), 0);
    EXPECT_EQ(d.Heard("gameOverTune"), 0);
}

// The game over is heard, once, as its panel comes up.
TEST(GameplayLossFlow, TheGameOverSoundsAsItsPanelComesUp) {
    LossFlowDriver d;
    ASSERT_NO_FATAL_FAILURE(d.Play());
    ASSERT_NO_FATAL_FAILURE(d.LoseToTheOffer());
    EXPECT_EQ(d.Heard("gameOverTune"), 0) << "not for the offer";
    ASSERT_TRUE(d.Press("SkipBtn"));
    ASSERT_TRUE(d.StepUntil([&] { return d.Shown("RestartBtn"); }, 60));
    EXPECT_EQ(d.Heard("gameOverTune"), 1);
    d.harness.StepSeconds(2);
    EXPECT_EQ(d.Heard("gameOverTune"), 1);
}

// The panels ease in over a fifth of a second: the dim and the panel fade in, the panel
// grows into place; the pause panel too, though game time stands still behind it. Hidden,
// a panel eases out the same way backwards.
TEST(GameplayLossFlow, PanelsEaseInAndOut) {
    LossFlowDriver d;
    ASSERT_NO_FATAL_FAILURE(d.Play());
    const auto alpha = [&](const char* name) { return d.harness.FindObject(name)->GetComponent<engine::UiGroup>()->Alpha(); };
    const auto scale = [&](const char* name) { return d.harness.FindObject(name)->LocalScale().x; };
    d.harness.PressKey(engine::Key::Escape, d.harness.FrameCount() + 1);
    d.harness.Step(7);
    EXPECT_GT(alpha("PauseUI"), 0.3f);
    EXPECT_LT(alpha("PauseUI"), 0.95f);
    EXPECT_LT(scale("PausePanel"), 0.99f);
    d.harness.Step(8);
    EXPECT_EQ(alpha("PauseUI"), 1);
    EXPECT_EQ(scale("PausePanel"), 1);
    d.harness.PressKey(engine::Key::Escape, d.harness.FrameCount() + 1);
    d.harness.Step();
    EXPECT_FALSE(d.Shown("PauseUI")) << "hidden at once: what eases out is its afterimage";
    d.harness.Step(5);
    ASSERT_TRUE(d.Shown("PauseUI (leaving)"));
    EXPECT_LT(alpha("PauseUI (leaving)"), 0.9f);
    EXPECT_LT(scale("PausePanel (leaving)"), 1);
    d.Throw();
    EXPECT_EQ(d.Game().KnifeCount(), 1) << "the afterimage takes no tap";
    d.harness.StepSeconds(0.2f);
    EXPECT_EQ(d.harness.FindObject("PauseUI (leaving)"), nullptr) << "gone once eased out";
    ASSERT_NO_FATAL_FAILURE(d.LoseToTheOffer());
    EXPECT_LT(alpha("ReviveUI"), 0.5f) << "just shown";
    d.harness.StepSeconds(0.25f);
    EXPECT_EQ(alpha("ReviveUI"), 1);
    EXPECT_EQ(scale("RevivePanel"), 1);
}

// The revive shortcut answers only while a knife waits: not while the last one flies (the
// stage is cleared, with no offer over it), and a game over after it takes the waiting
// knife off the field.
TEST(GameplayLossFlow, TheShortcutIsRefusedOnceTheStageIsDecided) {
    LossFlowDriver d;
    field_test::DebugKeys debugKeys;
    ASSERT_NO_FATAL_FAILURE(d.Play());
    ASSERT_TRUE(d.StepUntilClear());
    d.Throw();
    ASSERT_TRUE(d.StepUntilReady());
    ASSERT_TRUE(d.StepUntilClear());
    d.Throw();  // the last knife
    for (int frame = 0; frame < 3; ++frame) {
        d.harness.PressKey(engine::Key::O, d.harness.FrameCount() + 1);
        d.harness.Step();
        EXPECT_NE(d.Phase(), GameState::Revive) << "frame " << frame << " of the flight";
    }
    ASSERT_TRUE(d.StepUntil([&] { return d.Phase() == GameState::FinishState; }, 60));
    d.harness.StepSeconds(1);
    EXPECT_FALSE(d.Shown("ReviveUI"));

    LossFlowDriver again;
    field_test::DebugKeys debugKeysAgain;  // after the driver, which makes a fresh process
    ASSERT_NO_FATAL_FAILURE(again.Play());
    DynamicKnifeController* waiting = again.Game().CurrentKnife();
    again.harness.PressKey(engine::Key::O, again.harness.FrameCount() + 1);
    again.harness.Step();
    ASSERT_EQ(again.Phase(), GameState::Revive);
    ASSERT_TRUE(again.StepUntil([&] { return again.Shown("SkipBtn"); }, 60));
    ASSERT_TRUE(again.Press("SkipBtn"));
    EXPECT_FALSE(waiting->Object().ActiveInHierarchy()) << "not drawn over the game-over panel";
}

// The reduced-motion setting follows the system's preference until the player sets it; with
// it a loss is heard without the shake and the flash, and the offer fades in without growing.
TEST(GameplayLossFlow, ReducedMotionLosesWithoutShakeOrFlash) {
    for (bool system : {false, true}) {
        LossFlowDriver d;
        engine::Platform::SetSystemReducesMotion(system);
        d.Start();
        d.harness.Step(2);
        EXPECT_EQ(d.Shown("MotionOffBtn"), system) << "as the system asks";
        engine::Platform::SetSystemReducesMotion(false);
    }
    LossFlowDriver d;
    engine::Platform::SetSystemReducesMotion(true);
    d.Start();
    ASSERT_TRUE(d.Press("SettingBtn"));
    d.harness.StepSeconds(0.5f);
    ASSERT_TRUE(d.Press("MotionOffBtn"));
    d.harness.Step();
    EXPECT_TRUE(d.Shown("MotionOnBtn")) << "the player's choice, over the system's";
    EXPECT_EQ(engine::Preferences::Current().GetInt(ReducedMotion::kKey, -1), 0);
    ASSERT_TRUE(d.Press("MotionOnBtn"));
    d.harness.Step();
    EXPECT_EQ(engine::Preferences::Current().GetInt(ReducedMotion::kKey, -1), 1);
    engine::Platform::SetSystemReducesMotion(false);
    EXPECT_TRUE(ReducedMotion::On()) << "kept, whatever the system says now";

    d.harness.LoadScene(GameplayScene::kName);  // built with the setting
    d.harness.Step();
    ASSERT_TRUE(d.Press("PlayBtn"));
    const engine::Vec3 cameraHome = d.CameraAt();
    d.FailAThrow();
    EXPECT_EQ(d.Heard("loseStage"), 1);
    for (int frame = 0; frame < 20; ++frame) {
        EXPECT_FALSE(d.Shown("FailFlash"));
        EXPECT_EQ(d.CameraAt(), cameraHome);
        d.harness.Step();
    }
    ASSERT_TRUE(d.StepUntil([&] { return d.Shown("ReviveUI"); }, 60));
    EXPECT_EQ(d.harness.FindObject("RevivePanel")->LocalScale().x, 1) << "fades in, does not grow";
}

// Each tick of the countdown is seen too: the ring lights up and goes back to its colour
// before the next second.
TEST(GameplayLossFlow, EachTickLightsTheRingUp) {
    LossFlowDriver d;
    ASSERT_NO_FATAL_FAILURE(d.Play());
    ASSERT_NO_FATAL_FAILURE(d.LoseToTheOffer());
    const auto ring = [&] { return d.harness.FindObject("ReviveCoverImg")->GetComponent<engine::UiImage>()->GetColor(); };
    d.harness.StepSeconds(0.5f);
    const engine::Color colour = ring();
    const int ticks = d.Heard("tick");
    ASSERT_TRUE(d.StepUntil([&] { return d.Heard("tick") > ticks; }, 60));
    EXPECT_GT(ring().b, colour.b + 0.5f) << "white at the tick";
    d.harness.StepSeconds(0.3f);
    EXPECT_EQ(ring(), colour);
}

} // namespace
} // namespace screens::test
