#include "scenes/UiPieces.h"

#include "art/PictureNames.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

using engine::SceneObject;

namespace {

constexpr engine::Vec2 kButtonSize{360, 128};
constexpr engine::Color kButtonColor = engine::Color::Hex(0x2E86DE);

} // namespace

SceneObject& UiPieces::Canvas(const std::string& name, int sortingOrder) {
    SceneObject& canvas = SceneObject::Create(name);
    canvas.AddComponent<engine::UiCanvas>().SetSortingOrder(sortingOrder);
    return canvas;
}

SceneObject& UiPieces::Element(const std::string& name, SceneObject& parent, engine::Vec2 anchor, engine::Vec2 offset,
                               engine::Vec2 size) {
    SceneObject& element = SceneObject::Create(name, &parent);
    auto& rect = element.AddComponent<engine::UiRect>();
    rect.SetAnchor(anchor);
    rect.SetAnchoredPosition(offset);
    rect.SetSizeDelta(size);
    return element;
}

SceneObject& UiPieces::Stretched(const std::string& name, SceneObject& parent) {
    SceneObject& element = SceneObject::Create(name, &parent);
    element.AddComponent<engine::UiRect>();
    return element;
}

engine::UiText& UiPieces::Text(SceneObject& object, const std::string& text, int fontSize, engine::UiAlign alignment,
                               bool bold) {
    auto& label = object.AddComponent<engine::UiText>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetAlignment(alignment);
    label.SetBold(bold);
    return label;
}

engine::UiImage& UiPieces::Image(SceneObject& object, const std::string& picture, engine::Color color) {
    auto& image = object.AddComponent<engine::UiImage>();
    if (!picture.empty()) image.SetPicture(picture);
    image.SetColor(color);
    return image;
}

SceneObject& UiPieces::Button(const std::string& name, SceneObject& parent, engine::Vec2 anchor, engine::Vec2 offset,
                              const std::string& label, std::function<void()> onClick) {
    SceneObject& button = Element(name, parent, anchor, offset, kButtonSize);
    Image(button, art::PictureNames::Button, kButtonColor);
    button.AddComponent<engine::UiButton>().AddOnClick(std::move(onClick));
    Text(Stretched("Label", button), label, 48, engine::UiAlign::Centre, true);
    return button;
}
