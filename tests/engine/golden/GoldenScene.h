#pragma once
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/headless/ManualClock.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/SdlFrameDrawer.h"

namespace engine::test {

// The scene the golden images show, made of pictures drawn here so that they depend on the
// engine alone. Header-only: the tests and the render benchmark share it. To show more in
// the golden images (UI, text), pass an Extension to Render: it adds its objects and
// overlays after the world is built.
class GoldenScene {
public:
    using Extension = std::function<void(Runtime&, SdlFrameDrawer&)>;
    static constexpr int kFrame = 30;  // the frame the golden images show: 0.5 s in

    // Turns its object at a steady speed.
    class Turner : public Cloneable<Turner, Behaviour> {
    public:
        float degreesPerSecond = 90;
        void Update() override { Object().Rotate(degreesPerSecond * Time::DeltaTime()); }
    };

    // A picture of `size` pixels whose colour at (x, y) (0..1 from the top left) comes from paint.
    static std::shared_ptr<const Picture> Paint(std::string name, int width, int height, float pixelsPerUnit,
                                                const std::function<std::uint32_t(float, float)>& paint) {
        auto picture = std::make_shared<Picture>();
        picture->name = std::move(name);
        picture->width = width;
        picture->height = height;
        picture->pixelsPerUnit = pixelsPerUnit;
        picture->rgba.resize(static_cast<std::size_t>(width) * height * 4);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const std::uint32_t c = paint((x + 0.5f) / width, (y + 0.5f) / height);
                std::uint8_t* p = &picture->rgba[(static_cast<std::size_t>(y) * width + x) * 4];
                p[0] = c >> 24, p[1] = (c >> 16) & 0xff, p[2] = (c >> 8) & 0xff, p[3] = c & 0xff;
            }
        return picture;
    }
    // A light disc with a soft edge and a dark notch at its top, so its turn shows.
    static std::shared_ptr<const Picture> Disc() {
        return Paint("disc", 128, 128, 128, [](float x, float y) -> std::uint32_t {
            const float dx = x - 0.5f, dy = y - 0.5f, r = std::sqrt(dx * dx + dy * dy);
            const float edge = std::fmin(std::fmax((0.5f - r) * 128, 0.0f), 1.0f);
            const bool notch = std::fabs(dx) < 0.06f && y < 0.25f;
            const std::uint32_t shade = notch ? 0x40 : static_cast<std::uint32_t>(255 - 90 * r);
            return shade << 24 | shade << 16 | shade << 8 | static_cast<std::uint32_t>(edge * 255);
        });
    }
    // A white bar with a dark tip at its top.
    static std::shared_ptr<const Picture> Bar() {
        return Paint("bar", 32, 128, 128, [](float, float y) -> std::uint32_t { return y < 0.2f ? 0x303030ff : 0xffffffff; });
    }
    static std::shared_ptr<const Picture> Tile() {
        return Paint("tile", 8, 8, 8, [](float, float) -> std::uint32_t { return 0xffffffff; });
    }
    static std::shared_ptr<const Picture> Dot() {
        return Paint("dot", 16, 16, 128, [](float x, float y) -> std::uint32_t {
            const float r = std::sqrt((x - 0.5f) * (x - 0.5f) + (y - 0.5f) * (y - 0.5f));
            return 0xffffff00u | static_cast<std::uint32_t>(std::fmax(0.0f, 1 - 2 * r) * 255);
        });
    }

    static SpriteRenderer& AddSprite(Runtime& runtime, const std::string& name, SceneObject* parent,
                                     std::shared_ptr<const Picture> picture, Color color, int order) {
        SceneObject& object = runtime.Create(name, parent);
        auto& sprite = object.AddComponent<SpriteRenderer>();
        sprite.SetPicture(std::move(picture));
        sprite.SetColor(color);
        sprite.SetSortingOrder(order);
        return sprite;
    }

    // A camera; a dark floor behind everything; a turning parent with a tinted disc and bars
    // turned outward around it (one behind the disc, one stretched, one see-through, one on
    // a turned child of its own); a burst of particles below it, played at the start.
    static void Build(Runtime& runtime) {
        SceneObject& camera = runtime.Create("Main Camera");
        camera.SetTag("MainCamera");
        camera.SetLocalPosition({0, 0, -10});
        camera.AddComponent<Camera>();

        SceneObject& floor = AddSprite(runtime, "floor", nullptr, Tile(), Color::Hex(0x2a3550), -10).Object();
        floor.SetLocalPosition({0, -3, 0});
        floor.SetLocalScale({5, 4, 1});

        SceneObject& turner = runtime.Create("turner");
        turner.SetLocalPosition({0, 1.5f, 0});
        turner.SetLocalEulerAngles({0, 0, 10});
        turner.AddComponent<Turner>();
        AddSprite(runtime, "disc", &turner, Disc(), Color::Hex(0xe08a3c), 0).Object().SetLocalScale({2.4f, 2.4f, 1});
        const Color tints[4] = {Color::Hex(0x6fd0ff), Color::Hex(0xff5a7a), Color::Hex(0x9cff6f), Color::Hex(0xffffff, 0.5f)};
        for (int i = 0; i < 4; ++i) {
            SceneObject& bar = AddSprite(runtime, "bar" + std::to_string(i), &turner, Bar(), tints[i], i == 1 ? -1 : 1).Object();
            const float angle = 90.0f * i;
            bar.SetLocalPosition(Vec3(Vec2{0, 1.5f}.Rotated(angle)));
            bar.SetLocalEulerAngles({0, 0, angle});
            if (i == 2) bar.SetLocalScale({1.5f, 0.75f, 1});
        }
        SceneObject& arm = runtime.Create("arm", &turner);
        arm.SetLocalPosition({1.6f, 1.6f, 0});
        arm.SetLocalEulerAngles({0, 0, -30});
        AddSprite(runtime, "arm-bar", &arm, Bar(), Color::Hex(0xffd84a), 2).Object().SetLocalPosition({0.3f, 0, 0});

        SceneObject& burst = runtime.Create("burst");
        burst.SetLocalPosition({0, -2.5f, 0});
        auto& effect = burst.AddComponent<ParticleEffect>();
        ParticleEffect::Settings settings;
        settings.count = 24;
        settings.minSpeed = 1;
        settings.maxSpeed = 3;
        settings.gravity = 4;
        settings.minSpin = -180;
        settings.maxSpin = 180;
        settings.minSize = 0.15f;
        settings.maxSize = 0.3f;
        settings.endSize = 0.5f;
        settings.color = Color::Hex(0xfff0a0);
        settings.fade = 0.8f;
        settings.lifetime = 1;
        settings.lifetimeSpread = 0.3f;
        settings.seed = 42;
        effect.SetSettings(settings);
        effect.SetPicture(Dot());
        effect.SetSortingOrder(5);
        effect.Play();
    }

    // Runs the scene on the virtual clock to kFrame and draws that frame into a fresh
    // software canvas of the given pixel size; answers its RGBA pixels. Turned sprites are
    // painted on the canvas as on a window, or with `painted` false left to SDL's triangles.
    static std::vector<std::uint8_t> Render(int width, int height, const Extension& extend = {}, bool painted = true) {
        std::string error;
        std::unique_ptr<SdlCanvas> canvas = SdlCanvas::Create(width, height, error);
        if (!canvas) return {};
        SdlFrameDrawer drawer(canvas->Renderer(), painted ? canvas->Target() : SdlSpritePainter::Target{});
        Run(drawer, extend);
        return canvas->ReadPixels();
    }

    // The same run, drawn by a drawer the caller owns (a window's).
    static void Run(SdlFrameDrawer& drawer, const Extension& extend = {}) {
        Runtime runtime(std::make_unique<ManualClock>());
        runtime.LoadFixture(Build);
        if (extend) extend(runtime, drawer);
        runtime.SetRenderStage([&] {
            if (runtime.Clock().FrameCount() == kFrame) drawer.Draw(runtime);
        });
        for (int i = 0; i < kFrame; ++i) runtime.Frame(1.0f / 60);
    }
};

} // namespace engine::test
