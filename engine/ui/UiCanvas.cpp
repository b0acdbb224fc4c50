#include "engine/ui/UiCanvas.h"

#include "engine/render/ReferenceScreen.h"

namespace engine {
namespace {
UiInsets safeArea;
} // namespace

PixelRect UiCanvas::ScreenRect() { return {0, 0, ReferenceScreen::kWidth, ReferenceScreen::kHeight}; }
const UiInsets& UiCanvas::SafeArea() { return safeArea; }
void UiCanvas::SetSafeArea(const UiInsets& insets) { safeArea = insets; }

} // namespace engine
