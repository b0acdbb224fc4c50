#pragma once
#include "engine/core/Cloneable.h"
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/core/Vec3.h"

namespace engine {

// An orthographic camera looking down the z axis at its object's position. It shows
// 2 × OrthographicSize world units of height over the reference canvas, and as many of
// width as the canvas's aspect gives (5.625 × 10 units for the default size of 5). On a
// grown screen (ScreenSize) it shows more around the same centre at the same world units
// per pixel: the view grows by the screen's growth along the grown side.
// Viewport points run from (0, 0) at the bottom left of the view to (1, 1) at the top right;
// their z is the distance in front of the camera, so a viewport point with z = 0 converts to
// a world point at the camera's own depth.
class Camera : public Cloneable<Camera, Component> {
public:
    Camera() : made_(++made) {}
    Camera(const Camera& other) : Cloneable(other), orthographicSize_(other.orthographicSize_), made_(++made) {}

    // The camera the game draws with: of the current runtime's live cameras, the first made
    // whose object is tagged "MainCamera", else the first made; null when there is none.
    // Cameras note themselves as they go live and idle, so this looks at those alone.
    static Camera* Main();

    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float halfHeight) { orthographicSize_ = halfHeight; }
    float ViewHeight() const;
    float ViewWidth() const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    // Screen pixels (ScreenSize, origin top left) to and from viewport points at z = 0.
    static Vec2 ViewportToCanvas(Vec3 viewport);
    static Vec3 CanvasToViewport(Vec2 canvas);
    Vec2 WorldToCanvas(Vec3 world) const { return ViewportToCanvas(WorldToViewportPoint(world)); }
    Vec3 CanvasToWorld(Vec2 canvas) const { return ViewportToWorldPoint(CanvasToViewport(canvas)); }

protected:
    void OnGoLive() override;
    void OnGoIdle() override;

private:
    static inline unsigned long made = 0;

    float orthographicSize_ = 5;
    unsigned long made_;  // the order cameras were made in
};

} // namespace engine
