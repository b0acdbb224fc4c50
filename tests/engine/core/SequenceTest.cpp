/*
 * Checks coroutine sequences that belong to a scene object. Starting one runs it up to its first
 * await inside the call, and the runtime then resumes it frame by frame, after a wait or after a
 * physics step. Ending it from outside destroys its coroutine frame and so its locals, which the
 * tests observe through a guard that sets a flag. The log shows where each step falls among the
 * hooks.
 */
#include "tests/engine/core/CoreTestRun.h"

#include "engine/core/Time.h"

namespace engine::test {
namespace {

class SequenceRun : public CoreTestRun {
protected:
    SequenceRun() {
        runtime.LoadFixture([&](Runtime& r) { owner = &r.Create("owner"); });
    }
    SceneObject* owner = nullptr;
};

// The guard lives in the coroutine frame, so guardGone turns true when the sequence finishes or is
// destroyed while suspended. It refers to the caller's flag, which has to outlive the sequence.
Sequence Steps(HookLog& log, bool& guardGone) {
    ScopeGuard guard(guardGone);
    log.push_back("first step");
    co_await NextFrame();
    log.push_back("second step");
    co_await NextFrame();
    log.push_back("third step");
}

TEST_F(SequenceRun, TheFirstStepRunsInsideTheStartCallAndTheRestFrameByFrame) {
    bool guardGone = false;
    SequenceId id = owner->StartSequence(Steps(log, guardGone));
    // 0 is the id that stands for no sequence, as returned when an inactive owner refuses one.
    EXPECT_NE(id, 0u);
    EXPECT_EQ(Take(), (HookLog{"first step"}));
    Frames(1);
    EXPECT_EQ(Take(), (HookLog{"second step"}));
    EXPECT_EQ(runtime.RunningSequenceCount(), 1u);
    Frames(1);
    EXPECT_EQ(Take(), (HookLog{"third step"}));
    EXPECT_TRUE(guardGone);
    EXPECT_EQ(runtime.RunningSequenceCount(), 0u);
}

// Each way of ending a sequence from outside ends it at once, with its locals destroyed.
TEST_F(SequenceRun, ASequenceEndsWithItsOwnerAndWhenStopped) {
    const std::vector<std::pair<const char*, std::function<void(SceneObject&, SequenceId)>>> endings{
        {"destroyed now", [](SceneObject& o, SequenceId) { SceneObject::DestroyNow(&o); }},
        {"deactivated", [](SceneObject& o, SequenceId) { o.SetActive(false); }},
        {"parent deactivated", [](SceneObject& o, SequenceId) { o.Parent()->SetActive(false); }},
        {"parent destroyed", [](SceneObject& o, SequenceId) { SceneObject::DestroyNow(o.Parent()); }},
        {"stopped", [](SceneObject& o, SequenceId id) { o.StopSequence(id); }},
        {"all stopped", [](SceneObject& o, SequenceId) { o.StopAllSequences(); }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        SceneObject& object = runtime.Create("child", &runtime.Create("parent"));
        bool guardGone = false;
        SequenceId id = object.StartSequence(Steps(log, guardGone));
        end(object, id);
        EXPECT_TRUE(guardGone);
        EXPECT_EQ(runtime.RunningSequenceCount(), 0u);
        // Two frames would be enough for both remaining steps, so a log with only the first step
        // proves that the sequence is dead and not just late.
        Frames(2);
        EXPECT_EQ(Take(), (HookLog{"first step"}));
    }
}

TEST_F(SequenceRun, ADisabledBehaviourKeepsItsSequencesAndAnInactiveObjectStartsNone) {
    Recorder& recorder = Record(*owner);
    bool guardGone = false;
    recorder.StartSequence(Steps(log, guardGone));
    recorder.SetEnabled(false);
    Frames(1);
    EXPECT_EQ(Take(), (HookLog{"owner:Awake", "owner:OnEnable", "first step", "owner:OnDisable", "second step"}));

    owner->SetActive(false);
    // Refused before the coroutine body runs: even the first step is missing from the log. The
    // sequence started earlier is gone too, as deactivating the object ended it.
    EXPECT_EQ(owner->StartSequence(Steps(log, guardGone)), 0u);
    EXPECT_TRUE(Log::Contains("owner", Log::Level::Warning));
    EXPECT_TRUE(Take().empty());
}

Sequence WaitsThenLogs(HookLog& log, float seconds) {
    co_await Wait(seconds);
    log.push_back("waited at " + std::to_string(Time::FrameCount()));
}

TEST_F(SequenceRun, WaitRunsOnScaledTime) {
    owner->StartSequence(WaitsThenLogs(log, 0.5f));
    // Half a second at 1/60 s a frame is 30 frames, so the 29th must still be waiting.
    Frames(29);
    EXPECT_TRUE(log.empty());
    Frames(1);
    EXPECT_EQ(Take(), (HookLog{"waited at 30"}));

    owner->StartSequence(WaitsThenLogs(log, 0.1f));  // six frames at full speed
    Frames(2);
    Time::SetTimeScale(0);
    Frames(100);
    EXPECT_TRUE(log.empty()) << "a time scale of 0 holds the wait";
    // Two of the six frames' worth of time have passed and the held frames added nothing. At
    // double scale each frame counts for two, so two more finish the wait: 30 + 2 + 100 + 2 =
    // frame 134.
    Time::SetTimeScale(2);
    Frames(1);
    EXPECT_TRUE(log.empty());
    Frames(1);
    EXPECT_EQ(Take(), (HookLog{"waited at 134"}));
}

TEST_F(SequenceRun, AnyWaitResumesInALaterFrameThanItBegan) {
    // A wait of zero or less is already over when it begins, yet it must still suspend, so that a
    // loop of such waits can't spin within one frame.
    owner->StartSequence(WaitsThenLogs(log, 0));
    owner->StartSequence(WaitsThenLogs(log, -1));
    EXPECT_TRUE(log.empty());
    Frames(1);
    EXPECT_EQ(Take(), (HookLog{"waited at 1", "waited at 1"}));
}

// Destroying the owner from inside can't free the running coroutine at once. It goes on to its
// next await and is ended there, so the last line is not reached.
Sequence DestroysItsOwner(HookLog& log, bool& guardGone, SceneObject& owner) {
    ScopeGuard guard(guardGone);
    co_await NextFrame();
    SceneObject::DestroyNow(&owner);
    log.push_back("went on after destroying");
    co_await NextFrame();
    log.push_back("never");
}

TEST_F(SequenceRun, ASequenceMayDestroyItsOwnOwner) {
    bool guardGone = false;
    Record(*owner);
    owner->StartSequence(DestroysItsOwner(log, guardGone, *owner));
    Take();
    // Start, Update and the resumed step share the first frame, with the step after Update. The
    // other two frames give the sequence the chance to resume wrongly.
    Frames(3);
    EXPECT_EQ(Take(), (HookLog{"owner:Start", "owner:Update", "owner:OnDisable", "owner:OnDestroy",
                               "went on after destroying"}));
    EXPECT_TRUE(guardGone);
    EXPECT_EQ(runtime.RunningSequenceCount(), 0u);
}

// Starts another sequence when its frame is destroyed (a lock released by a guard would).
class StartsOnExit {
public:
    StartsOnExit(SceneObject& other, HookLog& log) : other_(other), log_(log) {}
    ~StartsOnExit() {
        bool ignored = false;
        other_.StartSequence(Steps(log_, ignored));
    }

private:
    SceneObject& other_;
    HookLog& log_;
};

Sequence WithExitAction(SceneObject& other, HookLog& log) {
    StartsOnExit onExit(other, log);
    // Has no end of its own, so the destructor of onExit runs only when the sequence is ended from
    // outside.
    for (;;) co_await NextFrame();
}

TEST_F(SequenceRun, ALocalsDestructorMayStartSequences) {
    SceneObject& other = runtime.Create("other");
    for (int i = 0; i < 8; ++i) owner->StartSequence(WithExitAction(other, log));
    // Ends eight sequences, and each one's destructor starts another on a different object
    // meanwhile. The list of sequences grows while it is being cleared, and the eight new ones
    // must survive that.
    SceneObject::DestroyNow(owner);
    EXPECT_EQ(Take(), HookLog(8, "first step"));
    EXPECT_EQ(runtime.RunningSequenceCount(), 8u);
    Frames(1);
    EXPECT_EQ(Take(), HookLog(8, "second step"));
}

Sequence StepsByPhysics(HookLog& log) {
    co_await NextPhysicsStep();
    log.push_back("step " + std::to_string(Runtime::Current().Clock().PhysicsStepCount()));
    co_await NextPhysicsStep();
    log.push_back("step " + std::to_string(Runtime::Current().Clock().PhysicsStepCount()));
}

TEST_F(SequenceRun, NextPhysicsStepResumesAfterEachStep) {
    owner->StartSequence(StepsByPhysics(log));
    // One frame of 1/30 s covers two physics steps. The sequence resumes after each of them, not
    // once per frame.
    runtime.Frame(1.0f / 30);
    EXPECT_EQ(Take(), (HookLog{"step 1", "step 2"}));
}

} // namespace
} // namespace engine::test
