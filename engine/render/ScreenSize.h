#pragma once
#include "engine/core/Vec2.h"

namespace engine {

// The screen the game is drawn on, in reference pixels: the reference canvas
// (ReferenceScreen) itself, or that canvas grown along one side to fill a screen of another
// aspect. A screen taller than 9:16 keeps the reference width and grows in height; a wider
// one keeps the reference height and grows in width. It is never smaller than the reference
// in either side, and its sides are whole pixels (they are the renderer's logical size).
// World units per reference pixel stay the same, so a grown screen shows more of the world
// around the same centre.
//
// The desktop keeps the reference and letterboxes it; a phone's page expands it to its own
// aspect. The camera, the UI canvas and the SDL backends read it whenever they need it.
class ScreenSize {
public:
    static Vec2 Current();
    // The factor of the grown side over the reference's (1 at the reference).
    static float Growth();
    // Expands to the aspect of a width × height screen (any units); a screen with no area
    // gives the reference.
    static void ExpandTo(float width, float height);
    static void UseReference() { ExpandTo(0, 0); }
    // The size ExpandTo sets for a width × height screen.
    static Vec2 ExpandedFor(float width, float height);
};

} // namespace engine
