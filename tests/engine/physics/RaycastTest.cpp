/*
 * Casts rays through the fixture's world and checks where they meet each collider shape, which
 * colliders they pass over, and which rays are refused. A test creates its objects, asks the world
 * for a hit, and compares the object, collider, point or distance that comes back. Only the
 * turning-parent test runs frames. The others cast straight after creating or changing objects, so
 * those changes must count without a step in between.
 */
#include "tests/engine/physics/PhysicsTestRun.h"

namespace engine::test {
namespace {

using Raycast = PhysicsTestRun;

struct ShapeCase {
    const char* kind;
    std::function<void(SceneObject&)> add;  // a shape on an object at (0, 5)
    Vec2 origin, direction;
    Vec2 point;
    // Measured in world units, whatever the length of the direction: the edge from above is cast
    // with {0, -2} from y = 9 and is met at y = 5, a distance of 4, not 2.
    float distance;
};

TEST_F(Raycast, MeetsEachKindOfColliderAtItsOutline) {
    // The turned box presents a corner to the ray. Half the diagonal of its default unit square is
    // 0.7071, so it is met at 5 - 0.7071 = 4.2929. The polyline's second segment climbs from (0,
    // 0) to (2, 2) in local space, so at x = 1 it lies one above the object, at y = 6.
    const ShapeCase cases[] = {
        {"box", [](SceneObject& o) { o.AddComponent<BoxCollider>().SetSize({1, 1}); }, {0, 0}, {0, 1}, {0, 4.5f}, 4.5f},
        {"box turned", [](SceneObject& o) { o.AddComponent<BoxCollider>(); o.SetEulerAngles({0, 0, 45}); },
         {0, 0}, {0, 1}, {0, 5 - 0.70710678f}, 5 - 0.70710678f},
        {"circle", [](SceneObject& o) { o.AddComponent<CircleCollider>().SetRadius(0.5f); }, {3, 5}, {-1, 0}, {0.5f, 5}, 2.5f},
        {"edge from below", [](SceneObject& o) { o.AddComponent<EdgeCollider>().SetPoints({{-1, 0}, {1, 0}}); },
         {0.5f, 0}, {0, 1}, {0.5f, 5}, 5},
        {"edge from above", [](SceneObject& o) { o.AddComponent<EdgeCollider>().SetPoints({{-1, 0}, {1, 0}}); },
         {0.5f, 9}, {0, -2}, {0.5f, 5}, 4},
        {"polyline, second segment", [](SceneObject& o) { o.AddComponent<EdgeCollider>().SetPoints({{-2, 0}, {0, 0}, {2, 2}}); },
         {1, 0}, {0, 1}, {1, 6}, 6},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.kind);
        SceneObject& object = Create(c.kind, {0, 5, 0});
        c.add(object);
        auto hit = Physics().Raycast(c.origin, c.direction, 20);
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->object, &object);
        EXPECT_EQ(hit->collider, object.GetComponent<Collider>());
        EXPECT_NEAR(hit->point.x, c.point.x, 1e-4f);
        EXPECT_NEAR(hit->point.y, c.point.y, 1e-4f);
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
        EXPECT_FALSE(Physics().Raycast(c.origin, c.direction, c.distance - 0.01f)) << "beyond the ray's reach";
        // Each case puts its shape at the same place, so one left behind could be hit in place of
        // the next.
        SceneObject::DestroyNow(&object);
    }
}

TEST_F(Raycast, SkipsTriggersDisabledAndListedCollidersAndMeetsTheNearestOfTheRest) {
    SceneObject& thrower = Create("thrower", {0, 1, 0});
    auto& own = thrower.AddComponent<CircleCollider>();
    Box(Create("coin", {0, 2, 0}), {1, 1}, true);
    BoxCollider& off = Box(Create("off", {0, 3, 0}), {1, 1});
    off.SetEnabled(false);
    // Created before the nearer box, so that the order of creation cannot pass for nearness.
    SceneObject& far = Create("far", {0, 8, 0});
    Box(far, {1, 1});
    SceneObject& near = Create("near", {0, 5, 0});
    Box(near, {1, 1});

    EXPECT_EQ(Physics().Raycast({0, 0}, {0, 1}, 20)->object, &thrower);
    auto hit = Physics().Raycast({0, 0}, {0, 1}, 20, {&own});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &near);
    std::vector<const Collider*> ignore{&own, near.GetComponent<Collider>()};
    EXPECT_EQ(Physics().Raycast({0, 0}, {0, 1}, 20, ignore)->object, &far);

    // Counts at once, with no frame run: at y = 3 this box now lies in front of the one at y = 5.
    off.SetEnabled(true);
    EXPECT_EQ(Physics().Raycast({0, 0}, {0, 1}, 20, {&own})->object, &off.Object());
}

TEST_F(Raycast, DoesNotMeetABoxOrCircleItStartsInside) {
    Box(Create("box", {0, 0, 0}), {2, 2});
    Create("circle", {0, 3, 0}).AddComponent<CircleCollider>().SetRadius(1);
    SceneObject& beyond = Create("beyond", {0, 6, 0});
    Box(beyond, {1, 1});

    // The ray leaves the box through its top at y = 1 without a hit and goes on to the circle,
    // whose outline starts at y = 2.
    auto fromBox = Physics().Raycast({0, 0}, {0, 1}, 20);
    ASSERT_TRUE(fromBox);
    EXPECT_EQ(fromBox->object->Name(), "circle");
    auto fromCircle = Physics().Raycast({0, 3}, {0, 1}, 20);
    ASSERT_TRUE(fromCircle);
    EXPECT_EQ(fromCircle->object, &beyond);
}

TEST_F(Raycast, SeesObjectsWhereTheyAreNowAlsoRidingATurningParent) {
    SceneObject& target = Create("target", {0, 0, 0});
    SceneObject& rim = Create("rim", {0, 0, 0}, &target);
    rim.SetLocalPosition({0, -2, 0});
    Box(rim, {0.5f, 0.5f});
    Frames(1);
    ASSERT_TRUE(Physics().Raycast({0, -5}, {0, 1}, 10));

    target.Rotate(90);  // the rim is now at (2, 0)
    EXPECT_FALSE(Physics().Raycast({0, -5}, {0, 1}, 10));
    auto hit = Physics().Raycast({2, -5}, {0, 1}, 10);
    ASSERT_TRUE(hit);
    // The box is 0.5 high around y = 0, and a quarter turn leaves its outline the same, so its
    // lower side is at -0.25.
    EXPECT_NEAR(hit->point.y, -0.25f, 1e-4f);

    target.AddComponent<Spinner>(90);
    Frames(60);  // a further quarter turn: the rim is at (0, 2)
    hit = Physics().Raycast({0, 5}, {0, -1}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, &rim);
    EXPECT_NEAR(hit->point.y, 2.25f, 1e-3f);
}

TEST_F(Raycast, RefusesRaysWithoutDirectionOrWithValuesThatAreNotFinite) {
    // Stands in the path of the upward rays, so the one of infinite reach comes back empty because
    // it is refused, not because nothing is there.
    Box(Create("box", {0, 5, 0}), {1, 1});
    EXPECT_FALSE(Physics().Raycast({0, 0}, {0, 0}, 10));
    EXPECT_TRUE(Log::Contains("ray", Log::Level::Error));
    Log::Clear();
    EXPECT_FALSE(Physics().Raycast({0, NAN}, {0, 1}, 10));
    EXPECT_FALSE(Physics().Raycast({0, 0}, {0, 1}, INFINITY));
    EXPECT_TRUE(Log::Contains("ray", Log::Level::Error));
    EXPECT_FALSE(Physics().Raycast({0, 0}, {0, 1}, 0));
    EXPECT_FALSE(Physics().Raycast({0, 0}, {0, 1}, -3));
}

} // namespace
} // namespace engine::test
