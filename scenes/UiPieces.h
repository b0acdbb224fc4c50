#pragma once
#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/ui/UiAlign.h"

namespace engine {
class SceneObject;
class UiImage;
class UiText;
}

// Small builders for the UI of the scenes. Places are given as an anchor in the parent
// (0..1, top left (0, 0)), an offset from it in reference pixels and a size; the pivot is
// the element's centre.
class UiPieces {
public:
    static engine::SceneObject& Canvas(const std::string& name, int sortingOrder);
    static engine::SceneObject& Element(const std::string& name, engine::SceneObject& parent, engine::Vec2 anchor,
                                        engine::Vec2 offset, engine::Vec2 size);
    // Over the whole parent.
    static engine::SceneObject& Stretched(const std::string& name, engine::SceneObject& parent);
    static engine::UiText& Text(engine::SceneObject& object, const std::string& text, int fontSize,
                                engine::UiAlign alignment = engine::UiAlign::Centre, bool bold = false);
    static engine::UiImage& Image(engine::SceneObject& object, const std::string& picture, engine::Color color);
    // A button with a picture and a label on it.
    static engine::SceneObject& Button(const std::string& name, engine::SceneObject& parent, engine::Vec2 anchor,
                                       engine::Vec2 offset, const std::string& label, std::function<void()> onClick);
};
