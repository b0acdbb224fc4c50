#pragma once
#include <functional>
#include <initializer_list>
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
    // The wallet's pill, 208 x 80 (the HUD's, the title's); answers its digits.
    static engine::UiText& CoinPill(const char* name, const char* textName, engine::SceneObject& parent,
                                    engine::Vec2 anchor, engine::Vec2 offset);
    // A panel's background over the whole object: the panel picture, sliced.
    static engine::UiImage& Panel(engine::SceneObject& object, engine::Color color);
    // Whenever it is shown, an overlay fades in (its dim with it) and each of its panels
    // grows into place from a little smaller (with reduced motion it does not grow), in a
    // fifth of a second, and it eases out the same way when hidden (UiAppear).
    static void EasesIn(engine::SceneObject& overlay, std::initializer_list<engine::SceneObject*> panels);
    // A button with a picture and a label on it.
    static engine::SceneObject& Button(const std::string& name, engine::SceneObject& parent, engine::Vec2 anchor,
                                       engine::Vec2 offset, const std::string& label, std::function<void()> onClick);
    // How a wide button looks: its face's colour and size, and an icon before the label
    // (none when empty).
    struct ButtonLook {
        engine::Color color;
        engine::Vec2 size;
        std::string icon;
        int fontSize = 48;
    };
    static engine::SceneObject& Button(const std::string& name, engine::SceneObject& parent, engine::Vec2 anchor,
                                       engine::Vec2 offset, const ButtonLook& look, const std::string& label,
                                       std::function<void()> onClick);
    // A round button of that colour with a white icon on it. Buttons made here with an
    // empty handler take theirs later.
    static engine::SceneObject& RoundButton(const std::string& name, engine::SceneObject& parent, engine::Vec2 anchor,
                                            engine::Vec2 offset, engine::Color color, const std::string& icon,
                                            std::function<void()> onClick);
    // A picture in its own proportions, centred in the element.
    static engine::UiImage& Icon(const std::string& name, engine::SceneObject& parent, engine::Vec2 anchor,
                                 engine::Vec2 offset, engine::Vec2 size, const std::string& picture,
                                 engine::Color color = engine::Color::White());
    // A list of equal cells, one column or one row, that closes up over hidden entries.
    static engine::SceneObject& Column(const std::string& name, engine::SceneObject& parent, engine::Vec2 anchor,
                                       engine::Vec2 offset, engine::Vec2 size, engine::Vec2 cell, float spacing);
    static engine::SceneObject& Row(const std::string& name, engine::SceneObject& parent, engine::Vec2 anchor,
                                    engine::Vec2 offset, engine::Vec2 size, engine::Vec2 cell, float spacing);
};
