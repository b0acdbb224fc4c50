#pragma once
#include "engine/ui/UiInsets.h"

namespace engine {

// A screen's safe area carried onto the canvas shown on it (the current ScreenSize). The
// canvas is scaled to fit the screen and centred (letterboxed, as SdlWindow shows it), so an
// inset of the screen reaches into the canvas only by what it covers beyond the bar on its
// side; a canvas grown to the screen's aspect has no bars and takes every inset whole.
// Screen sizes and insets are in the same units (a page's CSS pixels); the answer is in
// reference pixels, never negative. A screen with no area has no insets.
class LetterboxInsets {
public:
    static UiInsets OnCanvas(float screenWidth, float screenHeight, const UiInsets& screenInsets);
};

} // namespace engine
