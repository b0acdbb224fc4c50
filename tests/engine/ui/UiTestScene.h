#pragma once
#include <functional>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/headless/ManualClock.h"
#include "engine/ui/PixelRect.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace engine::test {

// A headless runtime with the UI system installed and a pointer the test drives: each
// call plays one frame with that pointer action in it.
class UiTestScene {
public:
    UiTestScene() {
        UiSystem::Install(runtime);
        runtime.SetInputSource([this](InputState& input) {
            if (next_) next_(input);
            next_ = nullptr;
        });
    }

    void Build(const std::function<void()>& build) {
        runtime.LoadFixture([&](Runtime&) { build(); });
    }
    void Frame(std::function<void(InputState&)> input = nullptr) {
        next_ = std::move(input);
        runtime.Frame(1.0f / 60);
    }
    void Press(Vec2 at) { Frame([at](InputState& in) { in.Press(at); }); }
    void Release(Vec2 at) { Frame([at](InputState& in) { in.Release(at); }); }
    void Tap(Vec2 at) { Frame([at](InputState& in) { in.Press(at); in.Release(at); }); }

    static SceneObject& Canvas(const char* name, int order = 0) {
        SceneObject& canvas = SceneObject::Create(name);
        canvas.AddComponent<UiCanvas>().SetSortingOrder(order);
        return canvas;
    }
    // An element at a fixed rect of its parent's, measured from the parent's top left.
    static SceneObject& Element(const char* name, SceneObject& parent, PixelRect rect) {
        SceneObject& element = SceneObject::Create(name, &parent);
        UiRect& layout = element.AddComponent<UiRect>();
        layout.SetAnchor({0, 0});
        layout.SetPivot({0, 0});
        layout.SetAnchoredPosition(rect.Position());
        layout.SetSizeDelta(rect.Size());
        return element;
    }

    Runtime runtime{std::make_unique<ManualClock>()};

private:
    std::function<void(InputState&)> next_;
};

} // namespace engine::test
