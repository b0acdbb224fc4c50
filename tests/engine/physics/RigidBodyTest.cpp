/*
 * Runs rigid bodies in the fixture's runtime and compares the motion, mass and attachment that
 * result with values worked out by hand. Bodies and colliders are added to scene objects, frames
 * move them, and the outcome is read back from the object's transform, the body or a ray. Each
 * frame is expected to make one physics step of 1/60 s. Many checks follow a change with no frame
 * between, so that change has to take effect at once.
 */
#include <cmath>

#include "tests/engine/physics/PhysicsTestRun.h"

namespace engine::test {
namespace {

using RigidBodies = PhysicsTestRun;
constexpr float kPi = 3.14159265f;
// Must equal the frame time that Frames passes to the runtime, or the expected falls no longer
// match the steps made.
constexpr float kStep = 1.0f / 60;

// Box2D integrates velocity first, then position: after n steps a body dropped from rest
// has fallen g dt^2 n (n + 1) / 2.
float Fallen(float gravity, int steps) { return gravity * kStep * kStep * steps * (steps + 1) / 2; }

TEST_F(RigidBodies, ADynamicBodyFallsUnderGravityAndMovesItsObject) {
    EXPECT_EQ(Physics().Gravity(), Vec2(0, -9.81f));
    Physics().SetGravity({0, -18});
    EXPECT_EQ(Physics().Gravity(), Vec2(0, -18));
    struct Case {
        float gravityScale;
        float x;
    };
    // Two units apart, so the unit boxes never touch and each falls freely. With scale 2 the pull
    // is 36, and 30 steps give 36 / 3600 * 30 * 31 / 2 = 4.65, which leaves that body at y = 0.35.
    const Case cases[] = {{1, 0}, {2, 2}, {0, 4}};
    std::vector<SceneObject*> objects;
    for (const Case& c : cases) {
        SceneObject& object = Create("body", {c.x, 5, 3});
        object.AddComponent<RigidBody>().SetGravityScale(c.gravityScale);
        Box(object, {1, 1});
        objects.push_back(&object);
    }
    Frames(30);
    for (std::size_t i = 0; i < objects.size(); ++i) {
        SCOPED_TRACE(i);
        Vec3 at = objects[i]->Position();
        EXPECT_NEAR(at.x, cases[i].x, 1e-5f);
        EXPECT_NEAR(at.y, 5 - Fallen(18 * cases[i].gravityScale, 30), 1e-3f);
        EXPECT_EQ(at.z, 3) << "depth is the game's";
        // Thirty frames make half a second, hence the factor 0.5.
        EXPECT_NEAR(objects[i]->GetComponent<RigidBody>()->Velocity().y, -18 * cases[i].gravityScale * 0.5f, 1e-3f);
    }
}

TEST_F(RigidBodies, MassComesFromTheCollidersAreaAndDensity) {
    struct Case {
        const char* what;
        std::function<void(SceneObject&)> add;
        float mass;
    };
    // Mass is area times density, with density 1 unless set. The circle gives pi * 0.25 * 2 = pi /
    // 2. Scaling a unit box by 2 on both axes gives an area of 4. In the last case the child has
    // no body of its own, so its 1 * 3 is added to the parent's 1.
    const Case cases[] = {
        {"box 2 x 1", [](SceneObject& o) { o.AddComponent<BoxCollider>().SetSize({2, 1}); }, 2},
        {"circle of radius 0.5, density 2", [](SceneObject& o) { o.AddComponent<CircleCollider>().SetDensity(2); },
         kPi / 2},
        {"unit box scaled by 2", [](SceneObject& o) { o.SetLocalScale({2, 2, 1}); o.AddComponent<BoxCollider>(); }, 4},
        {"two boxes, one on a child", [](SceneObject& o) {
             o.AddComponent<BoxCollider>();
             SceneObject& child = SceneObject::Create("child", &o);
             child.SetLocalPosition({3, 0, 0});
             child.AddComponent<BoxCollider>().SetDensity(3);
         }, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject& object = Create(c.what);
        auto& body = object.AddComponent<RigidBody>();
        // The body exists before its shapes do, and no frame runs before Mass is read, so adding
        // or resizing a collider has to update it.
        c.add(object);
        EXPECT_NEAR(body.Mass(), c.mass, 1e-4f);
        body.SetType(BodyType::Static);
        EXPECT_EQ(body.Mass(), 0);
        SceneObject::DestroyNow(&object);
    }
}

TEST_F(RigidBodies, ImpulsesChangeTheMotionAtOnce) {
    Physics().SetGravity({0, 0});
    SceneObject& object = Create("plank", {1, 0, 0});
    auto& body = object.AddComponent<RigidBody>();
    Box(object, {2, 1});  // mass 2, inertia 2 (4 + 1) / 12
    // Mass times (width squared + height squared) / 12, about the centre: 0.8333.
    const float inertia = 2.0f * 5 / 12;

    body.AddImpulse({4, 0});
    EXPECT_NEAR(body.Velocity().x, 2, 1e-5f);
    // An impulse as large as the inertia gives one radian per second. Angular velocity is read in
    // degrees, so 57.3 is expected.
    body.AddTorqueImpulse(inertia);
    EXPECT_NEAR(body.AngularVelocity(), 180 / kPi, 1e-3f);

    // Clears the motion from the first two impulses, so that the next one is measured alone. No
    // frame has run yet, so the centre is still at (1, 0).
    body.SetVelocity({0, 0});
    body.SetAngularVelocity(0);
    // The lever arm is (1, 0), so the impulse of 2 gives an angular impulse of 2 as well: 2 /
    // 0.8333 = 2.4 radians, or 137.5 degrees, per second. The linear part is 2 / 2 = 1 unit per
    // second.
    body.AddImpulseAtPoint({0, 2}, {2, 0});  // one unit right of the centre, straight up
    EXPECT_NEAR(body.Velocity().x, 0, 1e-5f);
    EXPECT_NEAR(body.Velocity().y, 1, 1e-5f);
    EXPECT_NEAR(body.AngularVelocity(), 2 / inertia * 180 / kPi, 1e-2f);

    Frames(1);
    EXPECT_NEAR(object.Position().y, kStep, 1e-5f);
    EXPECT_NEAR(object.EulerAngles().z, 2 / inertia * 180 / kPi * kStep, 1e-2f);

    // The body still has the upward speed from the impulse above, so this also checks that turning
    // static drops the motion it had.
    body.SetType(BodyType::Static);
    body.AddImpulse({100, 0});
    EXPECT_EQ(body.Velocity(), Vec2(0, 0)) << "a static body does not move";
}

TEST_F(RigidBodies, KinematicBodiesMoveByTheirVelocityAndStaticOnesFollowTheirObject) {
    SceneObject& kinematic = Create("kinematic", {0, 0, 0});
    auto& slider = kinematic.AddComponent<RigidBody>();
    slider.SetType(BodyType::Kinematic);
    slider.SetVelocity({3, 0});
    slider.SetAngularVelocity(90);
    Box(kinematic, {1, 1});
    SceneObject& fixed = Create("static", {0, 5, 0});
    fixed.AddComponent<RigidBody>().SetType(BodyType::Static);
    Box(fixed, {1, 1});

    Frames(60);
    EXPECT_NEAR(kinematic.Position().x, 3, 1e-3f);
    EXPECT_NEAR(kinematic.EulerAngles().z, 90, 1e-2f);
    EXPECT_EQ(fixed.Position().y, 5) << "gravity does not move a static body";

    // No velocity is involved here: the object is moved by its transform, and one frame later a
    // ray must find the collider at the new place.
    fixed.SetPosition({7, 5, 0});
    Frames(1);
    EXPECT_EQ(Physics().Raycast({7, 0}, {0, 1}, 10)->object, &fixed);
}

TEST_F(RigidBodies, TypeChangesAndMovesByTheGameStartFromWhereTheObjectIs) {
    Physics().SetGravity({0, -10});
    SceneObject& knife = Create("knife", {0, 0, 0});
    auto& body = knife.AddComponent<RigidBody>();
    body.SetType(BodyType::Static);
    Box(knife, {0.2f, 1});
    Frames(2);
    knife.SetPosition({4, 2, 0});
    knife.SetEulerAngles({0, 0, 30});
    // The object was moved and turned while static and no frame has run since, so the body has to
    // take its start from the transform, not from where it stood at the last step.
    body.SetType(BodyType::Dynamic);
    Frames(1);
    EXPECT_NEAR(knife.Position().x, 4, 1e-5f);
    EXPECT_NEAR(knife.Position().y, 2 - Fallen(10, 1), 1e-4f);
    EXPECT_NEAR(knife.EulerAngles().z, 30, 1e-3f);

    knife.SetPosition({-3, 8, 0});  // the game moves a falling body: it goes on falling from there
    Frames(1);
    EXPECT_NEAR(knife.Position().x, -3, 1e-5f);
    // Only the second step's share of the fall: 10 / 3600 * (3 - 1) = 0.0056. Had the move reset
    // the speed, the drop would be 0.0028, which the tolerance tells apart.
    EXPECT_NEAR(knife.Position().y, 8 - (Fallen(10, 2) - Fallen(10, 1)), 1e-4f);
}

TEST_F(RigidBodies, ACollidersBodyIsTheNearestLiveOneUpTheHierarchy) {
    SceneObject& target = Create("target");
    auto& targetBody = target.AddComponent<RigidBody>();
    targetBody.SetType(BodyType::Kinematic);
    SceneObject& coin = Create("coin", {0, 2, 0}, &target);
    auto& coinBox = Box(coin, {0.5f, 0.5f});
    EXPECT_EQ(coinBox.AttachedBody(), &targetBody);

    auto& coinBody = coin.AddComponent<RigidBody>();
    EXPECT_EQ(coinBox.AttachedBody(), &coinBody);
    // A disabled body is passed over in the search, so the collider goes back to the parent's body
    // without a frame.
    coinBody.SetEnabled(false);
    EXPECT_EQ(coinBox.AttachedBody(), &targetBody);

    coin.SetParent(nullptr);
    Frames(1);
    EXPECT_EQ(coinBox.AttachedBody(), nullptr) << "it rides a static body of its own";
    EXPECT_EQ(Physics().Raycast({0, 0}, {0, 1}, 5)->object, &coin);
    // The coin now hangs under a parent whose body is disabled, and its own is disabled too, so
    // the search finds none.
    targetBody.SetEnabled(false);
    coin.SetParent(&target);
    Frames(1);
    EXPECT_EQ(coinBox.AttachedBody(), nullptr);
    targetBody.SetEnabled(true);
    EXPECT_EQ(coinBox.AttachedBody(), &targetBody);

    SceneObject& knife = Create("knife", {5, 0, 0});
    auto& knifeBox = Box(knife, {0.2f, 1});
    auto& knifeBody = knife.AddComponent<RigidBody>();  // added after its collider
    EXPECT_EQ(knifeBox.AttachedBody(), &knifeBody);
    EXPECT_NEAR(knifeBody.Mass(), 0.2f, 1e-5f);

    target.SetLocalScale({2, 2, 1});  // the coin moves out to (0, 4) and doubles in size
    Frames(1);
    auto hit = Physics().Raycast({0, 0}, {0, 1}, 10);
    ASSERT_TRUE(hit);
    // The side of 0.5 has grown to 1, so the lower side is 0.5 below the centre at y = 4.
    EXPECT_NEAR(hit->point.y, 3.5f, 1e-4f);
}

TEST_F(RigidBodies, ADeactivatedObjectLeavesTheWorldWithItsChildrenAndComesBackWhole) {
    SceneObject& target = Create("target");
    auto& body = target.AddComponent<RigidBody>();
    body.SetType(BodyType::Kinematic);
    SceneObject& coin = Create("coin", {0, 2, 0}, &target);
    auto& coinBox = Box(coin, {0.5f, 0.5f});
    // The collider is on the child, yet it loses its body and stops meeting rays as soon as the
    // parent is deactivated.
    target.SetActive(false);
    EXPECT_EQ(coinBox.AttachedBody(), nullptr);
    EXPECT_FALSE(Physics().Raycast({0, 0}, {0, 1}, 5));
    // Lets a step pass while the objects are out of the world, so the return is not just an undo
    // within the same frame.
    Frames(1);
    target.SetActive(true);
    EXPECT_EQ(coinBox.AttachedBody(), &body);
    EXPECT_EQ(Physics().Raycast({0, 0}, {0, 1}, 5)->object, &coin);
}

TEST_F(RigidBodies, TemplateCopiesGetBodiesOfTheirOwnAndTheTemplatesLaterSettings) {
    Physics().SetGravity({0, 0});
    SceneObject& knifeTemplate = runtime.CreateTemplate("KnifeTemplate");
    knifeTemplate.AddComponent<RigidBody>();
    auto& templateBox = knifeTemplate.AddComponent<BoxCollider>();
    EXPECT_FALSE(Physics().Raycast({0, -5}, {0, 1}, 10)) << "a template is not in the world";

    SceneObject& first = runtime.Instantiate(knifeTemplate, {-2, 0, 0}, {});
    SceneObject& second = runtime.Instantiate(knifeTemplate, {2, 0, 0}, {});
    // The copy weighs 1, so it moves at 1 unit per second and covers one unit in 60 frames. The
    // second copy and the template must stay put, which shows that the body is not shared.
    first.GetComponent<RigidBody>()->AddImpulse({0, 1});
    Frames(60);
    EXPECT_NEAR(first.Position().y, 1, 1e-3f);
    EXPECT_EQ(second.Position().y, 0);
    EXPECT_EQ(knifeTemplate.Position().y, 0);

    // Settings changed on the template reach copies made afterwards and no others: the third
    // weighs 2 * 2 = 4 while the second keeps 1. A trigger still adds to the mass.
    templateBox.SetSize({2, 2});
    templateBox.SetTrigger(true);
    SceneObject& third = runtime.Instantiate(knifeTemplate, {6, 0, 0}, {});
    EXPECT_NEAR(third.GetComponent<RigidBody>()->Mass(), 4, 1e-4f);
    EXPECT_NEAR(second.GetComponent<RigidBody>()->Mass(), 1, 1e-4f);
    EXPECT_FALSE(Physics().Raycast({6, -5}, {0, 1}, 10)) << "the third copy is a trigger";
    EXPECT_TRUE(Physics().Raycast({2, -5}, {0, 1}, 10));
}

TEST_F(RigidBodies, BadSettingsAreRefusedWithAnError) {
    SceneObject& object = Create("object");
    auto& body = object.AddComponent<RigidBody>();
    auto& box = Box(object, {1, 2});
    auto& circle = object.AddComponent<CircleCollider>();
    auto& edge = object.AddComponent<EdgeCollider>();
    // From here to the second Step there are ten bad calls. Each must leave the old or default
    // value in place and log one error, which the count at the end relies on.
    box.SetSize({0, 1});
    box.SetSize({1, NAN});
    circle.SetRadius(-1);
    edge.SetPoints({{0, 0}});
    box.SetDensity(-1);
    body.SetVelocity({INFINITY, 0});
    body.AddImpulse({NAN, 0});
    Physics().SetGravity({0, NAN});
    Physics().Step(0);
    Physics().Step(NAN);
    EXPECT_EQ(box.Size(), Vec2(1, 2));
    EXPECT_EQ(circle.Radius(), 0.5f);
    EXPECT_EQ(edge.Points().size(), 2u);
    EXPECT_EQ(box.Density(), 1);
    EXPECT_EQ(body.Velocity(), Vec2(0, 0));
    EXPECT_EQ(Physics().Gravity(), Vec2(0, -9.81f));
    EXPECT_EQ(object.Position(), Vec3(0, 0, 0)) << "no step was made";
    std::size_t errors = 0;
    // The comparison adds 0 or 1 per line. The fixture clears the log before the test, so an error
    // from any other call here would upset the total.
    for (const auto& line : Log::Lines()) errors += line.level == Log::Level::Error;
    EXPECT_EQ(errors, 10u);
}

} // namespace
} // namespace engine::test
