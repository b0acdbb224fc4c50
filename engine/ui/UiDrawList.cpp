/*
 * Flattens the live UI into a list of ready-to-draw items. Collect walks the nodes, and
 * AddGraphics turns each live image or text on them into an item whose colour already carries the
 * group alpha, dropping what would not show. A last pass from the top finds the item that hides
 * all beneath it; the items below it stay in the list, with firstShown_ marking where drawing can
 * begin.
 */
#include "engine/ui/UiDrawList.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/render/ScreenSize.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiWalk.h"

namespace engine {
namespace {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The largest rect of the picture's proportions inside `rect`, centred in it.
PixelRect Fitted(const PixelRect& rect, const Picture& picture) {
    if (picture.width <= 0 || picture.height <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    // The smaller ratio keeps both sides inside: a 200 x 100 picture in a 100 x 100 rect gets
    // scale 0.5, so it is 100 x 50 and starts 25 down.
    const float scale = std::min(rect.width / picture.width, rect.height / picture.height);
    const float width = picture.width * scale, height = picture.height * scale;
    return {rect.x + (rect.width - width) / 2, rect.y + (rect.height - height) / 2, width, height};
}

// A text may sit in a rect of no size (at a point, by its alignment); an image may not.
bool Shows(const UiDrawItem& item) {
    if (item.color.a <= 0) return false;
    if (item.kind == UiDrawItem::Kind::Text) return !item.text.empty();
    return item.rect.width > 0 && item.rect.height > 0 && item.fillAmount > 0;
}

UiDrawItem ImageItem(const UiImage& image, const UiNode& node) {
    UiDrawItem item;
    item.kind = UiDrawItem::Kind::Image;
    item.source = node.object;
    item.picture = image.GetPicture();
    item.rect = image.PreservesAspect() && item.picture ? Fitted(node.frame.rect, *item.picture) : node.frame.rect;
    Color color = image.GetColor();
    // Only a live button on the same object tints the image; one on a parent does not.
    if (const UiButton* button = node.object->GetComponent<UiButton>(); button && button->IsLive())
        color = Multiply(color, button->CurrentTint());
    item.color = color.WithAlpha(color.a * node.alpha);
    item.fillMethod = image.GetFillMethod();
    item.fillAmount = image.FillAmount();
    item.border = image.Border();
    return item;
}

UiDrawItem TextItem(const UiText& text, const UiNode& node) {
    UiDrawItem item;
    item.kind = UiDrawItem::Kind::Text;
    item.source = node.object;
    item.rect = node.frame.rect;
    Color color = text.GetColor();
    item.color = color.WithAlpha(color.a * node.alpha);
    item.text = text.Text();
    item.fontSize = text.FontSize();
    item.minFontSize = text.MinFontSize();
    item.bold = text.Bold();
    item.alignment = text.Alignment();
    item.scale = node.frame.scale;
    return item;
}

// An opaque plain image whose fill leaves the whole screen covered.
bool CoversScreen(const UiDrawItem& item) {
    // An item with a picture never counts, whatever its colour, since only plain colour is sure to
    // be opaque throughout.
    if (item.kind != UiDrawItem::Kind::Image || item.picture || item.color.a < 1 || item.fillAmount < 1) return false;
    // Half a pixel of tolerance at each edge, so a rect starting at 0.4 still covers.
    constexpr float kSlack = 0.5f;
    const Vec2 screen = ScreenSize::Current();
    const PixelRect& r = item.rect;
    return r.x <= kSlack && r.y <= kSlack && r.x + r.width >= screen.x - kSlack && r.y + r.height >= screen.y - kSlack;
}

} // namespace

void UiDrawList::Collect(const Runtime& runtime) {
    items_.clear();
    UiWalk::Visit(runtime, [this](const UiNode& node) { AddGraphics(node); });
    firstShown_ = 0;
    hidesWorld_ = false;
    // Testing before decrementing lets the unsigned index stop at 0 without wrapping, and skips an
    // empty list. The first match from the end is the topmost cover.
    for (std::size_t i = items_.size(); i-- > 0;)
        if (CoversScreen(items_[i])) {
            firstShown_ = i;
            hidesWorld_ = true;
            break;
        }
}

void UiDrawList::AddGraphics(const UiNode& node) {
    for (const auto& component : node.object->Components()) {
        if (!component->IsLive()) continue;
        if (const auto* image = dynamic_cast<const UiImage*>(component.get())) items_.push_back(ImageItem(*image, node));
        else if (const auto* text = dynamic_cast<const UiText*>(component.get())) items_.push_back(TextItem(*text, node));
        else continue;
        // Checked on the finished item, because the button tint and group alpha are in its colour
        // only then.
        if (!Shows(items_.back())) items_.pop_back();
    }
}

} // namespace engine
