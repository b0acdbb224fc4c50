#pragma once
#include "engine/core/Cloneable.h"
#include "engine/core/Component.h"
#include "engine/ui/PixelRect.h"
#include "engine/ui/UiInsets.h"

namespace engine {

// The root of a UI tree. Its rect is the whole screen (ScreenSize: 720 × 1280 reference
// pixels at the reference, origin top left), whatever its object's transform; the UI is
// drawn over the world.
// Canvases are drawn and hit-tested by sorting order, the higher on top; equal orders keep
// the order their objects were made in. A disabled canvas is neither drawn nor reacts.
//
// The safe area is the screen's: the part of the canvas not covered by a notch or rounded
// corners, as insets in reference pixels. It is zero on the desktop; a phone's backend sets
// it. Elements that keep to the safe area lay themselves out inside it (see UiRect).
class UiCanvas : public Cloneable<UiCanvas, Component> {
public:
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    static PixelRect ScreenRect();
    static const UiInsets& SafeArea();
    static void SetSafeArea(const UiInsets& insets);
    // The screen rect less the safe-area insets.
    static PixelRect SafeRect() { return ScreenRect().Inset(SafeArea()); }

private:
    int sortingOrder_ = 0;
};

} // namespace engine
