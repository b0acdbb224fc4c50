/*
 * Checks which camera counts as the main one and how cameras convert between world units and
 * canvas pixels. The numbers rest on a reference canvas of 720 x 1280 pixels showing 10 units of
 * height, that is 128 pixels per unit. World y grows upwards and canvas y downwards. The last
 * tests grow the screen, which is shared state, so their fixture puts the reference size back
 * afterwards.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/headless/ManualClock.h"
#include "engine/render/ScreenSize.h"

namespace engine {
namespace {

TEST(CameraMain, IsTheFirstLiveCameraTaggedMainCameraElseTheFirstLiveOne) {
    Runtime runtime(std::make_unique<ManualClock>());
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& off = runtime.Create("off").AddComponent<Camera>();
    off.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr) << "a disabled camera does not count";
    Camera& plain = runtime.Create("plain").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &plain);
    SceneObject& hidden = runtime.Create("hidden");
    // Tagged and older than the tagged camera expected below, but on an inactive object, so it
    // must be passed over.
    hidden.SetTag("MainCamera");
    hidden.AddComponent<Camera>();
    hidden.SetActive(false);
    SceneObject& main = runtime.Create("main");
    main.SetTag("MainCamera");
    Camera& tagged = main.AddComponent<Camera>();
    runtime.Create("second-main").SetTag("MainCamera");
    runtime.Create("second-main").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &tagged);
    // Deactivating the object is enough to take its camera out. The choice falls back to plain,
    // because the older "off" is still disabled.
    main.SetActive(false);
    EXPECT_EQ(Camera::Main(), &plain);
}

TEST(CameraConversions, MapTheViewOntoTheReferenceCanvas) {
    Runtime runtime(std::make_unique<ManualClock>());
    SceneObject& object = runtime.Create("camera");
    object.SetLocalPosition({1, 2, -10});
    Camera& camera = object.AddComponent<Camera>();
    // 720 pixels at 128 per unit.
    EXPECT_FLOAT_EQ(camera.ViewWidth(), 5.625f);
    const Vec2 centre = camera.WorldToCanvas({1, 2, 0});
    EXPECT_FLOAT_EQ(centre.x, 360);
    EXPECT_FLOAT_EQ(centre.y, 640);
    // Half the view is 2.8125 units wide and 5 high, so from the centre (1, 2) the top left corner
    // is (1 - 2.8125, 7).
    const Vec2 topLeft = camera.WorldToCanvas({1 - 2.8125f, 7, 0});
    EXPECT_NEAR(topLeft.x, 0, 1e-3f);
    EXPECT_NEAR(topLeft.y, 0, 1e-3f);
    const Vec3 back = camera.CanvasToWorld({720, 1280});
    EXPECT_NEAR(back.x, 1 + 2.8125f, 1e-4f);
    EXPECT_NEAR(back.y, -3, 1e-4f);
}

class GrownScreenCamera : public testing::Test {
protected:
    // The screen size is static and would otherwise carry over into later tests.
    void TearDown() override { ScreenSize::UseReference(); }

    // Must come before the camera, whose initialiser creates an object in it.
    Runtime runtime{std::make_unique<ManualClock>()};
    Camera& camera = runtime.Create("camera").AddComponent<Camera>();
};

// A 390 × 844 phone: 720 × 1558 reference pixels, 12.17 units of height over 5.625 of width.
TEST_F(GrownScreenCamera, ATallScreenShowsMoreHeightAroundTheSameCentreAtTheSameScale) {
    ScreenSize::ExpandTo(390, 844);
    EXPECT_FLOAT_EQ(camera.ViewHeight(), 10 * 1558.0f / 1280);
    EXPECT_FLOAT_EQ(camera.ViewWidth(), 5.625f);
    const Vec2 centre = camera.WorldToCanvas({0, 0, 0});
    EXPECT_FLOAT_EQ(centre.x, 360);
    EXPECT_FLOAT_EQ(centre.y, 779);
    EXPECT_NEAR(camera.WorldToCanvas({1, 1, 0}).x - centre.x, 128, 1e-3f) << "pixels per unit";
    EXPECT_NEAR(centre.y - camera.WorldToCanvas({1, 1, 0}).y, 128, 1e-3f);
    // The lower right corner lies 779 pixels below the centre, and 779 / 128 is about 6.09 units.
    const Vec3 bottom = camera.CanvasToWorld({720, 1558});
    EXPECT_NEAR(bottom.x, 2.8125f, 1e-4f);
    EXPECT_NEAR(bottom.y, -1558.0f / 2 / 128, 1e-4f);
    // Viewport y runs from 0 at the bottom to 1 at the top, so -0.1 is 0.6 view heights below the
    // centre: 0.6 x 12.17 is about 7.3 units.
    const Vec3 belowView = camera.ViewportToWorldPoint({0.5f, -0.1f, 0});
    EXPECT_NEAR(belowView.y, -0.6f * 1558 / 128, 1e-4f) << "a tenth of the grown view below it";
}

TEST_F(GrownScreenCamera, AWideScreenShowsMoreWidthAndKeepsItsHeight) {
    // At 3:4 this is wider than the reference, so the height stays 1280 and the width becomes 1280
    // x 768 / 1024 = 960 pixels, or 7.5 units.
    ScreenSize::ExpandTo(768, 1024);
    EXPECT_FLOAT_EQ(camera.ViewHeight(), 10);
    EXPECT_FLOAT_EQ(camera.ViewWidth(), 7.5f);
    const Vec2 right = camera.WorldToCanvas({3.75f, 0, 0});
    EXPECT_NEAR(right.x, 960, 1e-3f);
    EXPECT_NEAR(right.y, 640, 1e-3f);
}

} // namespace
} // namespace engine
