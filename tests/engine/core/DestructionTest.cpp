/*
 * Pins down when objects go and which hooks run on the way. DestroyNow runs the hooks inside the
 * call, while Destroy queues the object until the end of the frame, after rendering. Recorders
 * write the hooks into one shared log, and the reactions set on them destroy objects in the middle
 * of a frame. Take empties the log, so a comparison covers only what came after the previous Take.
 * A Ref turns false once its object is destroyed, which a raw pointer cannot show.
 */
#include "tests/engine/core/CoreTestRun.h"

#include "engine/core/Ref.h"

namespace engine::test {
namespace {

using Destruction = CoreTestRun;

// Of the two objects "other" is created first, so its Update has run before "self" destroys it.
// The second frame adds no line, because nothing is left to update.
TEST_F(Destruction, DestroyImmediateInsideAHookRunsTheHooksAtOnce) {
    SceneObject *self = nullptr, *other = nullptr;
    runtime.LoadFixture([&](Runtime&) {
        other = &Recorded("other");
        self = &Recorded("self");
        self->GetComponent<Recorder>()->on["Update"] = [&](Recorder& me) {
            SceneObject::DestroyNow(other);
            log.push_back("other gone");
            // The running lambda is stored in the recorder being destroyed. It can still use its
            // captures on the next line because the memory lasts until the end of the frame.
            SceneObject::DestroyNow(&me.Object());
            log.push_back("self gone");
        };
    });
    Ref<SceneObject> otherRef(other);
    Take();
    Frames(2);
    EXPECT_EQ(Take(), (HookLog{"other:Start", "self:Start", "other:Update", "self:Update", "other:OnDisable",
                               "other:OnDestroy", "other gone", "self:OnDisable", "self:OnDestroy", "self gone"}));
    EXPECT_FALSE(otherRef);
    EXPECT_EQ(runtime.LiveObjectCount(), 0u);
}

TEST_F(Destruction, AnObjectDestroyedByAnEarlierUpdateGetsNoMoreHooks) {
    Ref<SceneObject> victim;
    runtime.LoadFixture([&](Runtime&) {
        // The victim is captured by reference because the Ref is filled only after this reaction
        // is set. In the second frame the reaction runs again with the object already gone, and
        // DestroyNow then adds no hooks.
        Recorded("killer").GetComponent<Recorder>()->on["Update"] = [&](Recorder&) {
            SceneObject::DestroyNow(victim.Get());
        };
        victim = &Recorded("victim");
    });
    Take();
    Frames(2);
    EXPECT_EQ(Take(), (HookLog{"killer:Start", "victim:Start", "killer:Update", "victim:OnDisable",
                               "victim:OnDestroy", "killer:Update"}));
}

TEST_F(Destruction, DestroyWaitsForTheEndOfTheFrame) {
    Ref<SceneObject> doomed;
    runtime.LoadFixture([&](Runtime&) {
        doomed = &Recorded("doomed");
        doomed->GetComponent<Recorder>()->on["Update"] = [](Recorder& me) {
            SceneObject::Destroy(&me.Object());
            SceneObject::Destroy(&me.Object());  // twice is once
        };
        // Updates later in the same frame than "doomed", so it sees the object after its
        // destruction was asked for: "still there" in the first frame and "gone" in the second.
        Recorded("after").GetComponent<Recorder>()->on["Update"] = [&](Recorder&) {
            log.push_back(doomed ? "still there" : "gone");
        };
    });
    runtime.SetRenderStage([&] { log.push_back("render"); });
    Take();
    Frames(2);
    EXPECT_EQ(Take(), (HookLog{"doomed:Start", "after:Start", "doomed:Update", "after:Update", "still there",
                               "render", "doomed:OnDisable", "doomed:OnDestroy", "after:Update", "gone", "render"}));
}

TEST_F(Destruction, ADelayedDestroyCountsScaledTime) {
    SceneObject* doomed = nullptr;
    runtime.LoadFixture([&](Runtime&) { doomed = &Recorded("doomed"); });
    Ref<SceneObject> ref(doomed);
    SceneObject::Destroy(doomed, 0.5f);
    // Half a second is 30 frames and 29 have passed. The 10 frames at time scale 0 add nothing, so
    // a single frame at normal speed completes the delay.
    Frames(29);
    EXPECT_TRUE(ref);
    Runtime::Current().Clock().SetTimeScale(0);
    Frames(10);
    EXPECT_TRUE(ref);
    Runtime::Current().Clock().SetTimeScale(1);
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(log.back(), "doomed:OnDestroy");
}

TEST_F(Destruction, DestroyingAParentDestroysItsChildren) {
    SceneObject *parent = nullptr, *child = nullptr;
    runtime.LoadFixture([&](Runtime&) {
        parent = &Recorded("parent");
        child = &Recorded("child", parent);
        Recorded("grandchild", child);
        // The inner call runs first, so "other" exists before "sibling" is parented under it. This
        // pair is unrelated to the destroyed branch and must outlive it.
        Recorded("sibling", &Recorded("other"));
    });
    Ref<SceneObject> childRef(child);
    Take();
    SceneObject::DestroyNow(child);
    // The whole branch is disabled before any of it gets OnDestroy, so a hook never finds a child
    // still enabled under a destroyed parent.
    EXPECT_EQ(Take(), (HookLog{"child:OnDisable", "grandchild:OnDisable", "child:OnDestroy",
                               "grandchild:OnDestroy"}));
    EXPECT_EQ(parent->ChildCount(), 0u);
    EXPECT_FALSE(childRef);
    SceneObject::Destroy(parent);
    Frames(1);
    // Five objects were made; the branch took two and the parent one, which leaves "other" and
    // "sibling".
    EXPECT_EQ(runtime.LiveObjectCount(), 2u);
}

TEST_F(Destruction, FindObjectOfTypeSkipsDestroyedAndInactiveObjects) {
    Recorder *first = nullptr, *second = nullptr, *third = nullptr;
    runtime.LoadFixture([&](Runtime& r) {
        first = &Record(r.Create("first"));
        second = &Record(r.Create("second"));
        third = &Record(r.Create("third"));
    });
    SceneObject::Destroy(&first->Object());
    EXPECT_EQ(runtime.FindFirstOfType<Recorder>(), first) << "queued objects are still found";
    // An object already queued may still be destroyed at once.
    SceneObject::DestroyNow(&first->Object());
    second->Object().SetActive(false);
    EXPECT_EQ(runtime.FindFirstOfType<Recorder>(), third);
    // With inactive objects included the search gives "second", which comes before "third" in
    // creation order.
    EXPECT_EQ(runtime.FindFirstOfType<Recorder>(true), second);
    std::vector<Recorder*> found;
    runtime.FindAllOfType(found);
    EXPECT_EQ(found, (std::vector<Recorder*>{third}));
    third->Object().SetActive(false);
    EXPECT_EQ(runtime.FindFirstOfType<Recorder>(), nullptr);
}

// "first" is queued before the frame begins and still gets its Start and Update in it.
TEST_F(Destruction, AnOnDestroyMayDestroyAndCreateObjects) {
    SceneObject *partner = nullptr, *first = nullptr;
    runtime.LoadFixture([&](Runtime&) {
        partner = &Recorded("partner");
        first = &Recorded("first");
        first->GetComponent<Recorder>()->on["OnDestroy"] = [&](Recorder&) {
            // Queued while the end-of-frame destructions are running, yet carried out in that same
            // pass: the partner does not live on into the next frame.
            SceneObject::Destroy(partner);
            // Wakes inside this call but starts in the next frame, like any object made at run
            // time.
            Recorded("replacement");
        };
    });
    SceneObject::Destroy(first);
    Take();
    Frames(1);
    EXPECT_EQ(Take(), (HookLog{"partner:Start", "first:Start", "partner:Update", "first:Update", "first:OnDisable",
                               "first:OnDestroy", "replacement:Awake", "replacement:OnEnable", "partner:OnDisable",
                               "partner:OnDestroy"}));
    EXPECT_EQ(runtime.LiveObjectCount(), 1u);
    Frames(1);
    EXPECT_EQ(Take(), (HookLog{"replacement:Start", "replacement:Update"}));
}

TEST_F(Destruction, AComponentAddedToADestroyedObjectNeverRuns) {
    SceneObject* doomed = nullptr;
    runtime.LoadFixture([&](Runtime&) {
        doomed = &Recorded("doomed");
        // Adds a component while the object is being destroyed; the call after DestroyNow adds one
        // when that is over.
        doomed->GetComponent<Recorder>()->on["OnDestroy"] = [&](Recorder& me) { Record(me.Object()); };
    });
    SceneObject::DestroyNow(doomed);
    Record(*doomed);  // its memory lasts until the end of the frame
    // Emptied after both additions, so what is checked is that the two frames that follow give the
    // new components no hooks.
    Take();
    Frames(2);
    EXPECT_TRUE(Take().empty());
}

} // namespace
} // namespace engine::test
