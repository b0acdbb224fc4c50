/*
 * Takes the bar on each side off that side's inset and divides the rest by the canvas scale.
 */
#include "engine/sdl/LetterboxInsets.h"

#include <algorithm>

#include "engine/render/ScreenSize.h"

namespace engine {

UiInsets LetterboxInsets::OnCanvas(float screenWidth, float screenHeight, const UiInsets& screenInsets) {
    if (screenWidth <= 0 || screenHeight <= 0) return {};
    const Vec2 canvas = ScreenSize::Current();
    const float scale = std::min(screenWidth / canvas.x, screenHeight / canvas.y);
    const float barX = (screenWidth - canvas.x * scale) / 2;
    const float barY = (screenHeight - canvas.y * scale) / 2;
    // A 1000x600 screen with an 800x600 canvas has scale 1 and side bars of 100, so a left inset
    // of 130 becomes 30 and one of 80 becomes 0.
    auto into = [scale](float inset, float bar) { return std::max(0.0f, inset - bar) / scale; };
    return {into(screenInsets.left, barX), into(screenInsets.top, barY), into(screenInsets.right, barX),
            into(screenInsets.bottom, barY)};
}

} // namespace engine
