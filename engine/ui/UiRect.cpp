/*
 * Resolves anchors, offsets and size against a parent's frame into a rect in canvas pixels.
 */
#include "engine/ui/UiRect.h"

#include <algorithm>

#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiLayout.h"

namespace engine {
namespace {
Vec2 Times(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
} // namespace

UiFrame UiRect::Place(const UiFrame& parent) const {
    const PixelRect box = keepsToSafeArea_ ? PixelRect::Intersection(parent.rect, UiCanvas::SafeRect()) : parent.rect;
    const Vec2 low = box.Position() + Times(box.Size(), anchorMin_);
    const Vec2 span = Times(box.Size(), anchorMax_ - anchorMin_);
    Vec2 size = span + Times(sizeDelta_, parent.scale);
    // A negative size delta may exceed the anchor span; the size then stops at 0.
    size = {std::max(0.0f, size.x), std::max(0.0f, size.y)};
    // Parent width 200 at x 0, full stretch, size delta -20, pivot 0.5: pivot at 100, size 180,
    // left edge at 10.
    const Vec2 pivotPoint = low + Times(span, pivot_) + Times(anchoredPosition_, parent.scale);
    const Vec2 topLeft = pivotPoint - Times(size, pivot_);
    return {{topLeft.x, topLeft.y, size.x, size.y}, parent.scale};
}

PixelRect UiRect::CanvasRect() const { return UiLayout::FrameOf(Object()).rect; }

} // namespace engine
