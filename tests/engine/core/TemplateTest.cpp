/*
 * Checks templates, which are inactive objects kept outside the scene and copied to make live
 * ones. The fixture builds one template with two components and a child, and its builder runs only
 * the first time the name is asked for. Instantiate copies the fields and the hierarchy, places
 * the copy and then wakes it, all before it returns. What the copy saw of itself while waking goes
 * to the shared log, so the tests can tell the order of these steps.
 */
#include "tests/engine/core/CoreTestRun.h"

#include "engine/core/Scenes.h"

namespace engine::test {
namespace {

// Finds its tip again in Awake from its own object's hierarchy.
struct Blade : Cloneable<Blade, Behaviour> {
    int sharpness = 1;
    SceneObject* tip = nullptr;
    // Awake uses it unchecked, so it has to be set before the behaviour wakes. The template never
    // wakes, which leaves its builder time to set it, and copies receive the pointer with the
    // other fields.
    std::vector<std::string>* seen = nullptr;
    void Awake() override {
        // Replaces the pointer taken over from the source, so that a copy refers to its own child.
        tip = Object().Find("Tip");
        seen->push_back(Object().Name() + " awake at " + std::to_string(Object().Position().x) + " with " +
                        std::to_string(Object().Components().size()) + " components and " +
                        std::to_string(Object().ChildCount()) + " child");
    }
};

class Templates : public CoreTestRun {
protected:
    Templates() {
        knife = &runtime.TemplateNamed("KnifeTemplate", [&](SceneObject& t) {
            Blade& blade = t.AddComponent<Blade>();
            blade.seen = &log;
            Record(t);
            runtime.Create("Tip", &t).SetLocalPosition({0, 1, 0});
            blade.tip = t.Find("Tip");
        });
        runtime.LoadFixture([](Runtime&) {});
    }
    SceneObject* knife = nullptr;
};

TEST_F(Templates, ATemplateIsInactiveOutsideTheSceneAndNeverWakes) {
    EXPECT_TRUE(knife->IsTemplate());
    EXPECT_TRUE(knife->Find("Tip")->IsTemplate());
    EXPECT_FALSE(knife->ActiveInHierarchy());
    // The argument includes inactive objects, so a null result means that templates are left out
    // of the search altogether.
    EXPECT_EQ(runtime.FindFirstOfType<Blade>(true), nullptr);
    EXPECT_EQ(runtime.LiveObjectCount(), 0u);
    EXPECT_EQ(&runtime.TemplateNamed("KnifeTemplate", [](SceneObject&) { FAIL() << "built twice"; }), knife);
    EXPECT_EQ(runtime.FindTemplate("Tip"), nullptr) << "only top templates are found by name";
    Frames(1);
    EXPECT_TRUE(log.empty());
}

TEST_F(Templates, ACopyWakesInsideTheCallWholeAndPlacedAndPointsIntoItself) {
    SceneObject& parent = runtime.Create("parent");
    parent.SetLocalPosition({10, 0, 0});
    // The position is in world space: with the parent at x = 10, a world x of 2 becomes a local x
    // of -8. The log line shows 2, so the placement was already done when Awake ran.
    SceneObject& copy = SceneObject::Instantiate(*knife, {2, 3, 0}, {0, 0, 90}, &parent);
    EXPECT_EQ(Take(), (HookLog{"KnifeTemplate awake at 2.000000 with 2 components and 1 child",
                               "KnifeTemplate:Awake", "KnifeTemplate:OnEnable"}));
    EXPECT_FALSE(copy.IsTemplate());
    EXPECT_TRUE(copy.ActiveInHierarchy());
    EXPECT_EQ(copy.Parent(), &parent);
    EXPECT_EQ(copy.LocalPosition(), (Vec3{-8, 3, 0}));
    EXPECT_FLOAT_EQ(copy.EulerAngles().z, 90);
    Blade* blade = copy.GetComponent<Blade>();
    EXPECT_EQ(blade->tip, copy.Find("Tip"));
    EXPECT_NE(blade->tip, knife->Find("Tip"));
    EXPECT_EQ(knife->GetComponent<Blade>()->tip, knife->Find("Tip")) << "the template is untouched";
    Frames(1);
    EXPECT_EQ(Take(), (HookLog{"KnifeTemplate:Start", "KnifeTemplate:Update"}));
}

TEST_F(Templates, ChangesToATemplateReachOnlyTheCopiesMadeAfterThem) {
    SceneObject& before = runtime.Instantiate(*knife);
    knife->GetComponent<Blade>()->sharpness = 7;
    knife->SetLocalScale({3, 3, 1});
    knife->GetComponent<Recorder>()->SetEnabled(false);
    knife->Find("Tip")->SetActive(false);
    SceneObject& after = runtime.Instantiate(*knife);
    EXPECT_EQ(before.GetComponent<Blade>()->sharpness, 1);
    EXPECT_EQ(after.GetComponent<Blade>()->sharpness, 7);
    EXPECT_EQ(after.LocalScale(), (Vec3{3, 3, 1}));
    EXPECT_FALSE(after.GetComponent<Recorder>()->Enabled());
    // A child's own active flag is copied as well, and Find still reaches the inactive child.
    EXPECT_FALSE(after.Find("Tip")->ActiveSelf());
    EXPECT_TRUE(before.Find("Tip")->ActiveSelf());
    EXPECT_EQ(after.GetComponent<Blade>()->tip, after.Find("Tip"));
}

TEST_F(Templates, ACopyOfALiveObjectIsANewObjectWithItsOwnHooks) {
    SceneObject& original = runtime.Instantiate(*knife);
    original.GetComponent<Blade>()->sharpness = 3;
    Frames(1);
    Take();
    SceneObject& copy = runtime.Instantiate(original);
    EXPECT_EQ(copy.GetComponent<Blade>()->sharpness, 3);
    // The original has started in the frame above, but that state isn't copied: the copy gets its
    // own Awake, OnEnable and later Start.
    EXPECT_FALSE(copy.GetComponent<Recorder>()->HasStarted());
    // The line written by Blade, then the recorder's Awake and OnEnable.
    EXPECT_EQ(Take().size(), 3u);
}

TEST_F(Templates, TemplatesOutliveSceneLoadsAndTheirCopiesDoNot) {
    runtime.RegisterScene("Gameplay", [&](Runtime& r) { r.Instantiate(*knife); });
    runtime.LoadNow("Gameplay");
    // The copy and its Tip. The template and its own Tip aren't counted.
    EXPECT_EQ(runtime.LiveObjectCount(), 2u);
    Take();
    EXPECT_TRUE(Scenes::Load("Gameplay"));
    Frames(1);
    EXPECT_EQ(runtime.FindTemplate("KnifeTemplate"), knife);
    EXPECT_EQ(runtime.LiveObjectCount(), 2u);
    // The old copy still gets its full frame before the load removes it. The new one wakes at 0
    // because the builder gives no position and the template stands at the origin.
    EXPECT_EQ(Take(), (HookLog{"KnifeTemplate:Start", "KnifeTemplate:Update", "KnifeTemplate:OnDisable",
                               "KnifeTemplate:OnDestroy",
                               "KnifeTemplate awake at 0.000000 with 2 components and 1 child",
                               "KnifeTemplate:Awake", "KnifeTemplate:OnEnable"}));
}

} // namespace
} // namespace engine::test
