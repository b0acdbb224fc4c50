/*
 * Checks when trigger entries are delivered, to whom, and what a hook may do while it handles one.
 * Probes write their entries into the fixture's shared log while frames run, and the tests compare
 * that log with the expected lines, which fixes both the order and the number of deliveries. The
 * log is cleared where a new case or phase must be counted from nothing. Several tests place or
 * move objects by their transforms, so entries come from the path of a move as well as from
 * overlap at rest.
 */
#include "tests/engine/physics/PhysicsTestRun.h"

#include "engine/core/Ref.h"

namespace engine::test {
namespace {

using TriggerContact = PhysicsTestRun;

TEST_F(TriggerContact, ReachesBothObjectsOnceWithTheOtherColliderUntilTheContactEnds) {
    SceneObject& coin = Create("coin");
    BoxCollider& coinBox = Box(coin, {1, 1}, true);
    Probe(coin);
    SceneObject& knife = Create("knife", {0.5f, 0, 0});
    Box(knife, {0.2f, 1});
    std::vector<Collider*> given;
    // Only this first probe of the knife has a reaction. Both write to the log, so the knife has
    // two lines there but a single collider is recorded here.
    Probe(knife).react = [&](TriggerProbe&, Collider& other) { given.push_back(&other); };
    Probe(knife);  // every live behaviour of the object hears

    // The overlap lasts through all three frames and is still entered once.
    Frames(3);
    EXPECT_EQ(triggers, (TriggerLog{"coin<-knife", "knife<-coin", "knife<-coin"}));
    EXPECT_EQ(given, (std::vector<Collider*>{&coinBox}));
    triggers.clear();

    knife.SetPosition({0, 5, 0});
    Frames(2);
    EXPECT_TRUE(triggers.empty()) << "the contact went on during the step it left in, then ended";
    // The old contact has ended, so the return within a single frame counts as a new one and each
    // probe hears again.
    knife.SetPosition({-0.5f, 0, 0});
    Frames(1);
    EXPECT_EQ(triggers, (TriggerLog{"coin<-knife", "knife<-coin", "knife<-coin"}));
}

TEST_F(TriggerContact, AMoveBySettingTheTransformPassesThroughAJumpDoesNot) {
    SceneObject& coin = Create("coin");
    Box(coin, {0.5f, 0.5f}, true);
    Probe(coin);
    for (bool withBody : {false, true}) {
        SCOPED_TRACE(withBody ? "on a kinematic body" : "on a body of its own");
        triggers.clear();
        SceneObject& knife = Create("knife", {0, -5, 0});
        if (withBody) knife.AddComponent<RigidBody>().SetType(BodyType::Kinematic);
        Box(knife, {0.15f, 0.3f});
        // A frame passes with the knife at its start, so the change below is a move between two
        // steps and not a first placement.
        Frames(1);
        // Neither end of the move overlaps the coin, which reaches only 0.25 from the origin. The
        // entry can come only from the path between them.
        knife.SetPosition({0, 5, 0});
        Frames(2);
        EXPECT_EQ(triggers, (TriggerLog{"coin<-knife"}));
        // Crosses the same coin on the way back, but as a jump, so the log must not grow.
        Physics().Teleport(knife, {0, -5, 0});
        EXPECT_EQ(knife.Position(), Vec3(0, -5, 0));
        Frames(2);
        EXPECT_EQ(triggers, (TriggerLog{"coin<-knife"}));
        SceneObject::DestroyNow(&knife);
    }
}

TEST_F(TriggerContact, NeedsATriggerAndTwoBodiesAndTwoObjects) {
    struct Case {
        const char* what;
        bool firstTrigger, secondTrigger, sameBody;
        // Both objects carry a probe, so one contact gives two lines.
        std::size_t entries;
    };
    const Case cases[] = {
        {"two solid colliders", false, false, false, 0},
        {"a trigger and a solid collider", true, false, false, 2},
        {"two triggers", true, true, false, 2},
        {"a trigger and a collider on the same body", true, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        triggers.clear();
        SceneObject& first = Create("first", {0, 0, 0});
        if (c.sameBody) first.AddComponent<RigidBody>().SetType(BodyType::Kinematic);
        Box(first, {1, 1}, c.firstTrigger);
        Probe(first);
        // As a child without a body of its own, the second object puts its collider on the first
        // one's body. Otherwise it gets no parent and the two stay separate.
        SceneObject& second = Create("second", {0.2f, 0, 0}, c.sameBody ? &first : nullptr);
        Box(second, {1, 1}, c.secondTrigger);
        Probe(second);
        Frames(2);
        EXPECT_EQ(triggers.size(), c.entries);
        SceneObject::DestroyNow(&first);
        SceneObject::DestroyNow(&second);
    }
    SceneObject& one = Create("one");
    Box(one, {1, 1}, true);
    one.AddComponent<CircleCollider>();
    Probe(one);
    Frames(2);
    EXPECT_TRUE(triggers.empty()) << "colliders of one object";
}

TEST_F(TriggerContact, ADisabledColliderDoesNotTriggerUntilEnabled) {
    SceneObject& coin = Create("coin");
    BoxCollider& coinBox = Box(coin, {1, 1}, true);
    Probe(coin);
    SceneObject& knife = Create("knife");
    BoxCollider& knifeBox = Box(knife, {0.2f, 1});
    knifeBox.SetEnabled(false);
    Frames(3);
    EXPECT_TRUE(triggers.empty());
    EXPECT_FALSE(Physics().Raycast({0, -5}, {0, 1}, 10)) << "a disabled collider meets no ray";

    knifeBox.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(triggers, (TriggerLog{"coin<-knife"}));
    // Neither object moves from here on. Taking the collider out for two frames and putting it
    // back is enough for a second entry.
    coinBox.SetEnabled(false);
    Frames(2);
    coinBox.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(triggers, (TriggerLog{"coin<-knife", "coin<-knife"})) << "a collider back in the world meets anew";
}

TEST_F(TriggerContact, ABodyTypeMayChangeInsideTheHook) {
    Physics().SetGravity({0, -20});
    SceneObject& coin = Create("coin", {0, 2, 0});
    Box(coin, {0.5f, 0.5f}, true);
    SceneObject& knife = Create("knife", {0, -2, 0});
    auto& body = knife.AddComponent<RigidBody>();
    body.SetType(BodyType::Kinematic);
    Box(knife, {0.15f, 1.2f});
    // The knife's tip starts at -1.4 and the coin's lower side is at 1.75. At half a unit per
    // frame the 3.15 between them is crossed in the seventh frame, well within the twenty that are
    // run.
    auto& mover = knife.AddComponent<Mover>(Vec2{0, 30});
    Probe(knife).react = [&](TriggerProbe&, Collider&) {
        body.SetType(BodyType::Dynamic);
        // Left enabled, the mover would go on setting the transform upwards each frame and work
        // against the fall.
        mover.SetEnabled(false);
    };

    Frames(20);
    ASSERT_EQ(triggers, (TriggerLog{"knife<-coin"}));
    EXPECT_EQ(body.Type(), BodyType::Dynamic);
    float heightWhenStruck = knife.Position().y;
    // Half a second of free fall from rest under 20 covers about 2.5 units and reaches a speed of
    // 10, so the bounds of 1 and 5 are met with room to spare.
    Frames(30);
    EXPECT_LT(knife.Position().y, heightWhenStruck - 1) << "it falls from where it was struck";
    EXPECT_LT(body.Velocity().y, -5);
}

TEST_F(TriggerContact, DestroyingObjectsInsideTheHookIsSafe) {
    struct Case {
        const char* what;
        std::function<void(SceneObject& coin, SceneObject& knife)> react;  // run by coin "a"
        TriggerLog heard;
    };
    // A coin that destroys itself at once does not cost the knife its side of the entry. Once the
    // knife is gone, no later line that involves it is delivered, not even the other coin's.
    // Destruction at the end of the frame leaves all four deliveries intact.
    const Case cases[] = {
        {"the coin destroys itself at once", [](SceneObject& coin, SceneObject&) { SceneObject::DestroyNow(&coin); },
         {"a<-knife", "knife<-a", "b<-knife", "knife<-b"}},
        {"the coin destroys the knife at once", [](SceneObject&, SceneObject& knife) { SceneObject::DestroyNow(&knife); },
         {"a<-knife"}},
        {"the coin destroys both at the end of the frame",
         [](SceneObject& coin, SceneObject& knife) {
             SceneObject::Destroy(&coin);
             SceneObject::Destroy(&knife);
         },
         {"a<-knife", "knife<-a", "b<-knife", "knife<-b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        triggers.clear();
        SceneObject& a = Create("a", {-0.3f, 0, 0});  // two coins apart, both across the knife
        Box(a, {0.5f, 0.5f}, true);
        SceneObject& b = Create("b", {0.3f, 0, 0});
        Box(b, {0.5f, 0.5f}, true);
        Probe(b);
        SceneObject& knife = Create("knife");
        // Spans -0.1 to 0.1, while the coins end at -0.05 and begin at 0.05. It overlaps each by
        // 0.05, and the coins never meet each other.
        Box(knife, {0.2f, 1});
        Probe(knife);
        Probe(a).react = [&](TriggerProbe& self, Collider& other) { c.react(self.Object(), other.Object()); };
        // A reaction may already have destroyed some of these, so the cleanup goes through Ref and
        // not through the plain references above.
        const Ref<SceneObject> alive[] = {&a, &b, &knife};
        Frames(3);
        EXPECT_EQ(triggers, c.heard);
        for (const Ref<SceneObject>& left : alive) SceneObject::DestroyNow(left.Get());
        Frames(1);
        // Nothing of a case may outlive it, whichever way its objects were destroyed.
        EXPECT_EQ(runtime.LiveObjectCount(), 0u);
    }
}

} // namespace
} // namespace engine::test
