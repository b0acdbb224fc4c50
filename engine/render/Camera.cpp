/*
 * Works out how much of the world is visible from the orthographic size and the current screen,
 * converts points between world, viewport and canvas, and picks the camera to draw with. Screen
 * size and object position are read on each call, so a resize or a move counts at once. One list
 * serves every runtime, which is why Main filters it by owner.
 */
#include "engine/render/Camera.h"

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/render/ReferenceScreen.h"
#include "engine/render/ScreenSize.h"

namespace engine {

namespace {
// The live cameras of every runtime, in no order.
std::vector<Camera*>& Live() {
    static std::vector<Camera*> cameras;
    return cameras;
}
} // namespace

void Camera::OnGoLive() { Live().push_back(this); }

// Main dereferences every pointer in the list, so a camera has to leave it before it is destroyed.
void Camera::OnGoIdle() { std::erase(Live(), this); }

// The drawer asks every frame; a scene has a camera or two.
Camera* Camera::Main() {
    Runtime* runtime = Runtime::CurrentOrNull();
    if (!runtime) return nullptr;
    Camera* first = nullptr;
    Camera* tagged = nullptr;
    for (Camera* camera : Live()) {
        if (&camera->Object().Owner() != runtime) continue;
        // Compares made_ rather than taking the first entry, because list order changes when a
        // camera goes idle and live again.
        if (!first || camera->made_ < first->made_) first = camera;
        if (camera->Object().Tag() == "MainCamera" && (!tagged || camera->made_ < tagged->made_)) tagged = camera;
    }
    return tagged ? tagged : first;
}

// With a size of 5, a screen 1.2 times kHeight tall shows 2 * 5 * 1.2 = 12 units.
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
    // Canvas y runs down while viewport y runs up: y = 0.25 on a screen 800 pixels high gives 600.
    return {viewport.x * screen.x, (1 - viewport.y) * screen.y};
}

Vec3 Camera::CanvasToViewport(Vec2 canvas) {
    const Vec2 screen = ScreenSize::Current();
    return {canvas.x / screen.x, 1 - canvas.y / screen.y, 0};
}

} // namespace engine
