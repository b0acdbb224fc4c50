/*
 * Assembles the scenes' UI out of engine components. Element makes a placed object and Stretched
 * one that fills its parent; Text, Image and Panel add a component to an object that already
 * exists, and the pill, icons, buttons and lists are put together from those. Objects are made at
 * once under the given parent, and all but EasesIn hand back a reference for further adjustment.
 * Nothing is kept here between calls.
 */
#include "scenes/UiPieces.h"

#include "art/PictureNames.h"
#include "art/UiArt.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiAppear.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiGridLayout.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "field/ReducedMotion.h"
#include "scenes/ScreenColors.h"

using engine::SceneObject;

namespace {

constexpr engine::Vec2 kButtonSize{360, 128};
constexpr engine::Color kButtonColor = engine::Color::Hex(0x2E86DE);
constexpr engine::Vec2 kRoundButtonSize{144, 144};
constexpr float kIconShare = 0.55f;  // of a button's height
constexpr float kIconMargin = 26;
constexpr float kPanelGrowsFrom = 0.9f;

// A button may be given its handler later.
SceneObject& Clickable(SceneObject& button, std::function<void()> onClick) {
    auto& clickable = button.AddComponent<engine::UiButton>();
    // An empty std::function throws when it is called, so it is not registered; the button then
    // simply starts without a handler.
    if (onClick) clickable.AddOnClick(std::move(onClick));
    return button;
}

// Shared by Column and Row, which differ only in the axis of the spacing and in the column count.
SceneObject& List(SceneObject& list, engine::Vec2 cell, engine::Vec2 spacing, int columns) {
    auto& grid = list.AddComponent<engine::UiGridLayout>();
    grid.SetCellSize(cell);
    grid.SetSpacing(spacing);
    grid.SetColumnCount(columns);
    grid.SetChildAlignment(engine::UiAlign::Centre);
    return list;
}

} // namespace

SceneObject& UiPieces::Canvas(const std::string& name, int sortingOrder) {
    SceneObject& canvas = SceneObject::Create(name);
    canvas.AddComponent<engine::UiCanvas>().SetSortingOrder(sortingOrder);
    return canvas;
}

// The offset runs from the anchor to the element's centre: anchor {1, 0.5}, offset {-42, -3} and
// size 60 x 60 put the centre 42 pixels in from the parent's right edge, and the element's own
// right edge 12 pixels in.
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
    // The rect keeps its defaults, which span the parent; an anchor or size set as in Element
    // would give that up.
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
    // With an empty name no picture is set and the image has its colour alone.
    if (!picture.empty()) image.SetPicture(picture);
    image.SetColor(color);
    return image;
}

engine::UiImage& UiPieces::Panel(SceneObject& object, engine::Color color) {
    engine::UiImage& image = Image(object, art::PictureNames::Panel, color);
    // The border marks the edges that slicing keeps unstretched, so the corners hold their shape
    // at any panel size.
    image.SetBorder(art::UiArt::kPanelBorder);
    return image;
}

// The digits right-aligned, 12 pixels clear of the icon.
engine::UiText& UiPieces::CoinPill(const char* name, const char* textName, SceneObject& parent, engine::Vec2 anchor,
                                   engine::Vec2 offset) {
    SceneObject& coins = Element(name, parent, anchor, offset, {208, 80});
    Image(coins, art::PictureNames::Button, ScreenColors::kPill);
    // Across the pill's 208 pixels the digits take 12 to 124 and the icon 136 to 196, so a change
    // to one offset or width has to be weighed against the other.
    Icon("CoinIcon", coins, {1, 0.5f}, {-42, -3}, {60, 60}, art::PictureNames::CoinIcon);
    engine::UiText& digits =
        Text(Element(textName, coins, {0, 0.5f}, {68, -3}, {112, 80}), "0", 42, engine::UiAlign::Right, true);
    digits.SetColor(ScreenColors::kGold);
    return digits;
}

void UiPieces::EasesIn(SceneObject& overlay, std::initializer_list<SceneObject*> panels) {
    // Only the overlay is set to leave and only the panels are kept from fading: the fade is the
    // overlay's, the growth the panels'.
    overlay.AddComponent<engine::UiAppear>().leaves = true;
    for (SceneObject* panel : panels) {
        auto& grows = panel->AddComponent<engine::UiAppear>();
        // Growing from 1 is no growth at all, which is how reduced motion is met. The setting is
        // read here, while the panel is being built.
        grows.fromScale = ReducedMotion::On() ? 1 : kPanelGrowsFrom;
        grows.fades = false;
    }
}

SceneObject& UiPieces::Button(const std::string& name, SceneObject& parent, engine::Vec2 anchor, engine::Vec2 offset,
                              const std::string& label, std::function<void()> onClick) {
    // The empty icon name sends this through the plain branch below, with the label over the whole
    // face.
    return Button(name, parent, anchor, offset, ButtonLook{kButtonColor, kButtonSize, "", 48}, label,
                  std::move(onClick));
}

// With an icon, the label keeps to the middle, clear of the icon on the left.
SceneObject& UiPieces::Button(const std::string& name, SceneObject& parent, engine::Vec2 anchor, engine::Vec2 offset,
                              const ButtonLook& look, const std::string& label, std::function<void()> onClick) {
    SceneObject& button = Element(name, parent, anchor, offset, look.size);
    Image(button, art::PictureNames::Button, look.color);
    if (look.icon.empty()) {
        Text(Stretched("Label", button), label, look.fontSize, engine::UiAlign::Centre, true);
        return Clickable(button, std::move(onClick));
    }
    // For a height of 128 the icon is 70.4 pixels square, its centre 61.2 from the left edge. The
    // inset of 96.4 is taken off both sides, not just the icon's, so the label stays centred: on a
    // 360 wide button it has 167.2 pixels left.
    float side = look.size.y * kIconShare;
    Icon("Icon", button, {0, 0.5f}, {kIconMargin + side / 2, -4}, {side, side}, look.icon);
    float inset = kIconMargin + side;
    Text(Element("Label", button, {0.5f, 0.5f}, {0, -4}, {look.size.x - 2 * inset, look.size.y}), label, look.fontSize,
         engine::UiAlign::Centre, true);
    return Clickable(button, std::move(onClick));
}

SceneObject& UiPieces::RoundButton(const std::string& name, SceneObject& parent, engine::Vec2 anchor,
                                   engine::Vec2 offset, engine::Color color, const std::string& icon,
                                   std::function<void()> onClick) {
    SceneObject& button = Element(name, parent, anchor, offset, kRoundButtonSize);
    Image(button, art::PictureNames::RoundButton, color);
    float side = kRoundButtonSize.y * kIconShare;
    Icon("Icon", button, {0.5f, 0.5f}, {0, -4}, {side, side}, icon);
    return Clickable(button, std::move(onClick));
}

engine::UiImage& UiPieces::Icon(const std::string& name, SceneObject& parent, engine::Vec2 anchor, engine::Vec2 offset,
                                engine::Vec2 size, const std::string& picture, engine::Color color) {
    engine::UiImage& icon = Image(Element(name, parent, anchor, offset, size), picture, color);
    icon.SetPreserveAspect(true);
    return icon;
}

SceneObject& UiPieces::Column(const std::string& name, SceneObject& parent, engine::Vec2 anchor, engine::Vec2 offset,
                              engine::Vec2 size, engine::Vec2 cell, float spacing) {
    return List(Element(name, parent, anchor, offset, size), cell, {0, spacing}, 1);
}

SceneObject& UiPieces::Row(const std::string& name, SceneObject& parent, engine::Vec2 anchor, engine::Vec2 offset,
                           engine::Vec2 size, engine::Vec2 cell, float spacing) {
    // The column count of 0, against Column's 1, is what lays the entries out as a single row; the
    // spacing then counts only between neighbours.
    return List(Element(name, parent, anchor, offset, size), cell, {spacing, 0}, 0);
}
