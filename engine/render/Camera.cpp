#include "engine/render/Camera.h"

#include "engine/core/Runtime.h"
#include "engine/render/ReferenceScreen.h"
#include "engine/render/ScreenSize.h"

namespace engine {

// Walks the objects in place rather than gathering them: the drawer asks every frame.
Camera* Camera::Main() {
    Runtime* runtime = Runtime::CurrentOrNull();
    if (!runtime) return nullptr;
    Camera* first = nullptr;
    Camera* tagged = nullptr;
    runtime->ForEachLiveObject([&](const SceneObject& object) {
        for (const auto& component : object.Components()) {
            auto* camera = dynamic_cast<Camera*>(component.get());
            if (tagged || !camera || !camera->IsLive()) continue;
            if (object.Tag() == "MainCamera") tagged = camera;
            if (!first) first = camera;
        }
    });
    return tagged ? tagged : first;
}

float Camera::ViewHeight() const { return 2 * orthographicSize_ * ScreenSize::Current().y / ReferenceScreen::kHeight; }

float Camera::ViewWidth() const {
    const Vec2 screen = ScreenSize::Current();
    return ViewHeight() * screen.x / screen.y;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 eye = Object().Position();
    return {(world.x - eye.x) / ViewWidth() + 0.5f, (world.y - eye.y) / ViewHeight() + 0.5f, world.z - eye.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Vec3 eye = Object().Position();
    return {eye.x + (viewport.x - 0.5f) * ViewWidth(), eye.y + (viewport.y - 0.5f) * ViewHeight(), eye.z + viewport.z};
}

Vec2 Camera::ViewportToCanvas(Vec3 viewport) {
    const Vec2 screen = ScreenSize::Current();
    return {viewport.x * screen.x, (1 - viewport.y) * screen.y};
}

Vec3 Camera::CanvasToViewport(Vec2 canvas) {
    const Vec2 screen = ScreenSize::Current();
    return {canvas.x / screen.x, 1 - canvas.y / screen.y, 0};
}

} // namespace engine
