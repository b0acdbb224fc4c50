#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/headless/ManualClock.h"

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
    hidden.SetTag("MainCamera");
    hidden.AddComponent<Camera>();
    hidden.SetActive(false);
    SceneObject& main = runtime.Create("main");
    main.SetTag("MainCamera");
    Camera& tagged = main.AddComponent<Camera>();
    runtime.Create("second-main").SetTag("MainCamera");
    runtime.Create("second-main").AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &tagged);
    main.SetActive(false);
    EXPECT_EQ(Camera::Main(), &plain);
}

TEST(CameraConversions, MapTheViewOntoTheReferenceCanvas) {
    Runtime runtime(std::make_unique<ManualClock>());
    SceneObject& object = runtime.Create("camera");
    object.SetLocalPosition({1, 2, -10});
    Camera& camera = object.AddComponent<Camera>();
    EXPECT_FLOAT_EQ(camera.ViewWidth(), 5.625f);
    const Vec2 centre = camera.WorldToCanvas({1, 2, 0});
    EXPECT_FLOAT_EQ(centre.x, 360);
    EXPECT_FLOAT_EQ(centre.y, 640);
    const Vec2 topLeft = camera.WorldToCanvas({1 - 2.8125f, 7, 0});
    EXPECT_NEAR(topLeft.x, 0, 1e-3f);
    EXPECT_NEAR(topLeft.y, 0, 1e-3f);
    const Vec3 back = camera.CanvasToWorld({720, 1280});
    EXPECT_NEAR(back.x, 1 + 2.8125f, 1e-4f);
    EXPECT_NEAR(back.y, -3, 1e-4f);
}

} // namespace
} // namespace engine
