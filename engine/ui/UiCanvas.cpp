/*
 * Answers the screen's rect at its current size and holds the one safe area the canvases share.
 */
#include "engine/ui/UiCanvas.h"

#include "engine/render/ScreenSize.h"

namespace engine {
namespace {
UiInsets safeArea;
} // namespace

PixelRect UiCanvas::ScreenRect() {
    const Vec2 screen = ScreenSize::Current();
    return {0, 0, screen.x, screen.y};
}
const UiInsets& UiCanvas::SafeArea() { return safeArea; }
void UiCanvas::SetSafeArea(const UiInsets& insets) { safeArea = insets; }

} // namespace engine
