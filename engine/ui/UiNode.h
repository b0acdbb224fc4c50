#pragma once
#include "engine/ui/UiFrame.h"

namespace engine {

class SceneObject;

// One UI object as a walk over the canvases meets it: where it is, the alpha of the groups
// above it (its own included) and whether all of them take input.
struct UiNode {
    const SceneObject* object = nullptr;
    UiFrame frame;
    float alpha = 1;
    bool takesInput = true;
};

} // namespace engine
