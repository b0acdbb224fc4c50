#pragma once
#include "engine/core/Cloneable.h"
#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/ui/PixelRect.h"
#include "engine/ui/UiFrame.h"
#include "engine/ui/UiPlacement.h"

namespace engine {

// The layout of one UI object inside its parent's rect, in canvas pixels (origin top left,
// y down, the units of pointer positions):
// - anchors: two points as fractions of the parent's rect, (0, 0) its top left and (1, 1) its
//   bottom right. Equal anchors pin the object to one point of the parent (a corner, the
//   middle of an edge); apart, they stretch it with the parent along that axis;
// - pivot: the point of the object itself (0..1 of its own rect) that the position places
//   and that scale grows around;
// - anchored position: from the anchor point (between the anchors where they differ) to the
//   pivot;
// - size delta: the size added to the distance between the anchors (the whole size when the
//   anchors meet).
// Offsets and sizes are in the parent's units: a scaled parent scales them, and the object's
// own scale then grows its rect about the pivot. An object that keeps to the safe area
// anchors to the part of its parent's rect inside the safe area. Rotation is not used.
// The default stretches over the whole parent, as an object with no UiRect does.
class UiRect : public Cloneable<UiRect, Component>, public UiPlacement {
public:
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max) { anchorMin_ = min; anchorMax_ = max; }
    void SetAnchor(Vec2 point) { SetAnchors(point, point); }
    Vec2 Pivot() const override { return pivot_; }
    void SetPivot(Vec2 pivot) { pivot_ = pivot; }
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 position) { anchoredPosition_ = position; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 size) { sizeDelta_ = size; }
    bool KeepsToSafeArea() const { return keepsToSafeArea_; }
    void SetKeepsToSafeArea(bool keeps) { keepsToSafeArea_ = keeps; }

    // This object's frame inside its parent's frame, before the object's own scale is
    // applied (see UiLayout, which applies it).
    UiFrame Place(const UiFrame& parent) const override;
    // The rect in canvas pixels, from the chain of parents up to the canvas.
    PixelRect CanvasRect() const;

private:
    Vec2 anchorMin_{0, 0};
    Vec2 anchorMax_{1, 1};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_;
    Vec2 sizeDelta_;
    bool keepsToSafeArea_ = false;
};

} // namespace engine
