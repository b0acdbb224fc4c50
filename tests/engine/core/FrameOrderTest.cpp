/*
 * Fixes the order of the stages within a frame: input, Start, physics steps, interface, Update,
 * waiting sequences, rendering, queued destructions and last a requested scene load. Stages and
 * hooks write into one shared log, and three endless sequences do so whenever their kind of wait
 * is over. A change to the frame loop that swaps two stages therefore shows up as lines in another
 * order.
 */
#include "tests/engine/core/CoreTestRun.h"

#include "engine/core/Input.h"
#include "engine/core/Ref.h"
#include "engine/core/Scenes.h"

namespace engine::test {
namespace {

using FrameOrder = CoreTestRun;

// Never ends by itself, so it lasts as long as its owner. It keeps a reference to the log across
// its waits; the fixture declares the log before the runtime, so the log is destroyed after it.
Sequence WaitsSeconds(HookLog& log, float seconds) {
    for (;;) {
        co_await Wait(seconds);
        log.push_back("seconds:resume");
    }
}
Sequence WaitsFrames(HookLog& log) {
    for (;;) {
        co_await NextFrame();
        log.push_back("frame:resume");
    }
}
// Resumes once for each step and not once for each frame, so the number of its lines is the number
// of steps run.
Sequence WaitsSteps(HookLog& log) {
    for (;;) {
        co_await NextPhysicsStep();
        log.push_back("step:resume");
    }
}

TEST_F(FrameOrder, EveryStageRunsInItsPlaceEachFrame) {
    runtime.SetInputSource([&](InputState& input) {
        log.push_back("input");
        input.Press({10, 20});
    });
    runtime.SetUiStage([&] { log.push_back(Input::PointerPressed() ? "ui:pressed" : "ui"); });
    runtime.SetRenderStage([&] { log.push_back("render"); });
    Ref<SceneObject> doomed;
    runtime.LoadFixture([&](Runtime& r) {
        Recorder& a = Record(r.Create("a"));
        a.on["Start"] = [&](Recorder& self) {
            // All three start inside Start. The physics stage is still to come in that frame, so
            // the step wait resumes at once, while a wait of zero seconds and a wait for the next
            // frame both hold until the second frame.
            self.StartSequence(WaitsSeconds(log, 0));
            self.StartSequence(WaitsSteps(log));
            self.StartSequence(WaitsFrames(log));
        };
        a.on["Update"] = [&](Recorder&) { SceneObject::Destroy(doomed.Get()); };
        doomed = &Recorded("doomed");
        // A disabled behaviour still gets Awake and OnDestroy but neither OnEnable nor OnDisable,
        // so "doomed" adds a single line at the end of the frame.
        doomed->GetComponent<Recorder>()->SetEnabled(false);
    });
    EXPECT_EQ(Take(), (HookLog{"a:Awake", "a:OnEnable", "doomed:Awake"}));

    Frames(1);
    EXPECT_EQ(Take(), (HookLog{"input", "a:Start", "step:resume", "ui:pressed", "a:Update", "render",
                               "doomed:OnDestroy"}));
    Frames(1);
    EXPECT_EQ(Take(), (HookLog{"input", "step:resume", "ui:pressed", "a:Update", "seconds:resume", "frame:resume",
                               "render"}));
}

TEST_F(FrameOrder, InputIsThatOfTheFrameAndAPressTheUiClaimsIsNotATap) {
    int frame = 0;
    runtime.SetInputSource([&](InputState& input) {
        // Input is the first stage, so the interface and Update of the same frame see the same
        // number.
        ++frame;
        if (frame == 1 || frame == 3) input.Press({5, 6});
        if (frame == 1) input.PressKey(Key::O);
    });
    runtime.SetUiStage([&] {
        // The interface runs before Update, which is why a claim made here can hide the press from
        // the game in the same frame.
        if (frame == 3) runtime.FrameInput().ClaimPointer();
    });
    runtime.LoadFixture([&](Runtime&) {
        Recorded("player").GetComponent<Recorder>()->on["Update"] = [&](Recorder&) {
            log.push_back(std::string(Input::PointerPressed() ? "tap" : "none") +
                          (Input::KeyPressed(Key::O) ? " O" : ""));
        };
    });
    Take();
    Frames(3);
    // The press and the key of frame 1 are gone in frame 2. In frame 3 there is a press again, but
    // it has been claimed.
    EXPECT_EQ(Take(), (HookLog{"player:Start", "player:Update", "tap O", "player:Update", "none", "player:Update",
                               "none"}));
    // Claiming does not erase the press: the raw state and the position still show it.
    EXPECT_TRUE(runtime.FrameInput().PointerPressedRaw());
    EXPECT_EQ(Input::PointerPosition(), (Vec2{5, 6}));
}

TEST_F(FrameOrder, SequencesDueInAFrameResumeInTheOrderTheyWereStarted) {
    runtime.LoadFixture([&](Runtime& r) {
        SceneObject& owner = r.Create("owner");
        r.StartSequence(owner, WaitsFrames(log));
        // A wait of one frame's length falls due in the same frame as its neighbours. It resumes
        // between them, so the order goes by start and not by the kind of wait.
        r.StartSequence(owner, WaitsSeconds(log, 1.0f / 60));
        r.StartSequence(owner, WaitsFrames(log));
    });
    Frames(1);
    EXPECT_EQ(Take(), (HookLog{"frame:resume", "seconds:resume", "frame:resume"}));
}

TEST_F(FrameOrder, PhysicsStepsFollowScaledTimeAtTheFixedRate) {
    runtime.LoadFixture([&](Runtime& r) { r.StartSequence(r.Create("owner"), WaitsSteps(log)); });
    Frames(3);
    EXPECT_EQ(runtime.Clock().PhysicsStepCount(), 3u);
    EXPECT_EQ(Take().size(), 3u);

    // 0.05 s at 60 steps a second is 3 steps, run one after another inside this frame.
    runtime.Frame(0.05f);  // three steps' worth in one frame
    EXPECT_EQ(Take().size(), 3u);

    runtime.Clock().SetTimeScale(0);
    Frames(5);
    EXPECT_TRUE(Take().empty());
    // Three frames gave 3 steps and the long one 3 more; at time scale 0 none were added.
    EXPECT_EQ(runtime.Clock().PhysicsStepCount(), 6u);
}

TEST_F(FrameOrder, ARequestedLoadHappensAfterTheEndOfFrameDestructions) {
    runtime.RegisterScene("next", [&](Runtime&) { Recorded("built"); });
    runtime.LoadFixture([&](Runtime&) {
        Recorded("bystander");
        SceneObject& queued = Recorded("queued");
        // The captured reference names the object itself, so it stays usable after the scene
        // builder has returned.
        Recorded("asker").GetComponent<Recorder>()->on["Update"] = [&queued](Recorder& self) {
            EXPECT_TRUE(Scenes::Load("next"));
            SceneObject::Destroy(&self.Object());
            SceneObject::Destroy(&queued);
        };
    });
    runtime.SetRenderStage([&] { log.push_back("render"); });
    Take();
    Frames(1);
    HookLog frame = Take();
    // The first six lines are three Starts and three Updates, which other tests cover. The queued
    // objects then go in the order they were asked for, and only after them does the load clear
    // "bystander" and build the new scene.
    EXPECT_EQ(HookLog(frame.begin() + 6, frame.end()),
              (HookLog{"render", "asker:OnDisable", "asker:OnDestroy", "queued:OnDisable", "queued:OnDestroy",
                       "bystander:OnDisable", "bystander:OnDestroy", "built:Awake", "built:OnEnable"}));
    EXPECT_EQ(runtime.ActiveSceneName(), "next");
    Frames(1);
    EXPECT_EQ(Take(), (HookLog{"built:Start", "built:Update", "render"}));
}

} // namespace
} // namespace engine::test
