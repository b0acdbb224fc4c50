/*
 * Follows behaviours from waking to destruction and checks which hooks run, and when. A scene is
 * built in silence and woken afterwards, whereas an object made at run time wakes inside the call
 * that makes it. Start comes once, in the first frame that begins with the behaviour enabled, and
 * Update follows the order in which behaviours were added. Activity passes down from parent to
 * child, and the hooks run only where the combined state really changes.
 */
#include "tests/engine/core/CoreTestRun.h"

namespace engine::test {
namespace {

using Lifecycle = CoreTestRun;

TEST_F(Lifecycle, ASceneWakesOnceBuiltInCreationOrderParentsFirst) {
    runtime.LoadFixture([&](Runtime& r) {
        SceneObject& early = Recorded("early");  // created first, parented under a later object
        SceneObject& root = Recorded("root");
        Recorded("child", &root);
        SceneObject& off = Recorded("off");
        off.SetActive(false);
        Recorded("last");
        // "early" comes first by creation, but a parent wakes before its child, so "parent" is
        // pulled ahead of it. Updates ignore the hierarchy: there "parent", added last, runs last.
        early.SetParent(&Recorded("parent"));
        EXPECT_TRUE(log.empty()) << "nothing wakes while the scene is built";
        // Counts "off" too. It is alive but inactive and so gets no hook at all, not even Awake,
        // which leaves five updates a frame.
        EXPECT_EQ(r.LiveObjectCount(), 6u);
    });
    EXPECT_EQ(Take(), (HookLog{"parent:Awake", "parent:OnEnable", "early:Awake", "early:OnEnable", "root:Awake",
                               "root:OnEnable", "child:Awake", "child:OnEnable", "last:Awake", "last:OnEnable"}));
    Frames(1);
    EXPECT_EQ(Take(), (HookLog{"parent:Start", "early:Start", "root:Start", "child:Start", "last:Start",
                               "early:Update", "root:Update", "child:Update", "last:Update", "parent:Update"}))
        << "Start in wake order; Update in the order the behaviours were added";
    Frames(1);
    EXPECT_EQ(Take().size(), 5u) << "Start runs once";
}

TEST_F(Lifecycle, EachComponentOfAnObjectWakesAndEnablesInTurn) {
    runtime.LoadFixture([&](Runtime& r) {
        SceneObject& object = r.Create("o");
        // Logged inside the first Awake, this line shows that a component finishes waking and
        // enabling before the next one begins.
        Record(object).on["Awake"] = [&](Recorder&) { log.push_back("first done"); };
        Record(object).SetEnabled(false);
        Record(object);
    });
    EXPECT_EQ(Take(), (HookLog{"o:Awake", "first done", "o:OnEnable", "o:Awake", "o:Awake", "o:OnEnable"}))
        << "a disabled behaviour on an active object wakes but is not enabled";
}

TEST_F(Lifecycle, ObjectsMadeAtRunTimeWakeInsideTheCreatingCallAndStartNextFrame) {
    Recorder* made = nullptr;
    runtime.LoadFixture([&](Runtime&) {
        Recorded("maker").GetComponent<Recorder>()->on["Update"] = [&](Recorder& self) {
            // Update runs every frame, so without this guard a new object would be made each time.
            if (made) return;
            SceneObject& object = SceneObject::Create("made", &self.Object());
            // Awake and OnEnable have both run by the time Record returns. A reaction set on the
            // result would come too late for them.
            made = &Record(object);
            log.push_back("created");
        };
    });
    Take();
    Frames(1);
    EXPECT_EQ(Take(), (HookLog{"maker:Start", "maker:Update", "made:Awake", "made:OnEnable", "created"}));
    EXPECT_FALSE(made->HasStarted());
    Frames(1);
    // Start runs for all waiting behaviours before any Update, so "made" starts ahead of the
    // maker's Update.
    EXPECT_EQ(Take(), (HookLog{"made:Start", "maker:Update", "made:Update"}));
}

TEST_F(Lifecycle, BehavioursEnabledDuringTheStartPassStartNextFrame) {
    runtime.LoadFixture([&](Runtime&) {
        SceneObject& late = Recorded("late");
        late.SetActive(false);
        // The Start pass is already under way, so "late" wakes here but gets neither Start nor
        // Update in this frame. In the next one it updates first, having been added first.
        Recorded("first").GetComponent<Recorder>()->on["Start"] = [&late](Recorder&) { late.SetActive(true); };
    });
    Take();
    Frames(1);
    EXPECT_EQ(Take(), (HookLog{"first:Start", "late:Awake", "late:OnEnable", "first:Update"}));
    Frames(1);
    EXPECT_EQ(Take(), (HookLog{"late:Start", "late:Update", "first:Update"}));
}

TEST_F(Lifecycle, StartWaitsUntilTheBehaviourIsFirstEnabled) {
    Recorder* recorder = nullptr;
    runtime.LoadFixture([&](Runtime& r) {
        recorder = &Record(r.Create("o"));
        recorder->SetEnabled(false);
    });
    Frames(2);
    EXPECT_EQ(Take(), (HookLog{"o:Awake"}));
    recorder->SetEnabled(true);
    // Switching off and on between frames repeats the enable hooks but leaves one Start to come,
    // not two.
    recorder->SetEnabled(false);
    recorder->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(Take(), (HookLog{"o:OnEnable", "o:OnDisable", "o:OnEnable", "o:Start", "o:Update"}));
}

TEST_F(Lifecycle, ActivityRunsEnableAndDisableDownTheHierarchy) {
    SceneObject *parent = nullptr, *child = nullptr;
    runtime.LoadFixture([&](Runtime&) {
        parent = &Recorded("parent");
        child = &Recorded("child", parent);
    });
    Frames(1);
    Take();
    child->SetActive(false);
    // The child is already inactive, so only the parent gets OnDisable.
    parent->SetActive(false);
    EXPECT_FALSE(child->ActiveSelf());
    EXPECT_FALSE(parent->ActiveInHierarchy());
    // Changes the child's own flag and nothing else: the parent is still inactive, so no hook runs
    // until the parent returns.
    child->SetActive(true);
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy()) << "active itself, not in the hierarchy";
    Frames(1);
    parent->SetActive(true);
    EXPECT_TRUE(child->ActiveInHierarchy());
    parent->SetActive(true);  // no change, no hooks
    // The frame in between adds no Update, since neither behaviour was enabled then.
    EXPECT_EQ(Take(), (HookLog{"child:OnDisable", "parent:OnDisable", "parent:OnEnable", "child:OnEnable"}));
    EXPECT_TRUE(parent->GetComponent<Recorder>()->IsLive() && child->GetComponent<Recorder>()->IsLive());
}

TEST_F(Lifecycle, ADestroyedRuntimeDestroysEverythingWithItsHooks) {
    {
        Runtime inner(std::make_unique<ManualClock>());
        EXPECT_EQ(&Runtime::Current(), &inner);
        inner.RegisterScene("Gameplay", [&](Runtime& r) { Record(r.Create("late")); });
        inner.LoadFixture([&](Runtime& r) {
            SceneObject& keeper = r.Create("keeper");
            // Asks for a load while the runtime is being destroyed. It is refused with an error in
            // the log; otherwise "late" would add lines of its own.
            Record(keeper).on["OnDestroy"] = [&](Recorder&) { inner.LoadNow("Gameplay"); };
            // Surviving loads does not mean outliving the runtime: "keeper" is destroyed with the
            // rest.
            r.SurviveLoads(keeper);
            Record(r.Create("plain"));
        });
        Take();
    }
    // Separate root objects go one by one, each with both hooks, unlike a branch, which is
    // disabled as a whole first. The log belongs to the fixture, so it can be read after the inner
    // runtime is gone.
    EXPECT_EQ(Take(), (HookLog{"keeper:OnDisable", "keeper:OnDestroy", "plain:OnDisable", "plain:OnDestroy"}));
    EXPECT_TRUE(Log::Contains("LoadNow(\"Gameplay\")", Log::Level::Error)) << "no load while the runtime goes";
    EXPECT_EQ(&Runtime::Current(), &runtime);
}

} // namespace
} // namespace engine::test
