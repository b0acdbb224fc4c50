#pragma once
#include "engine/ui/UiFrame.h"

namespace engine {

class SceneObject;

// Where UI objects go. An object is placed in its parent's frame by the parent's grid
// layout when the parent has a live one, else by its UiRect, else over the whole parent;
// then its own scale (x, y) grows the rect about its pivot. A canvas's frame is the whole
// reference canvas; an object with no canvas above it is placed as if under one.
class UiLayout {
public:
    // `index` and `siblings` count only the active children of the parent; the grid uses them.
    static UiFrame Place(const SceneObject& object, const UiFrame& parent, int index, int siblings);
    // The frame of an object, from the chain of its parents.
    static UiFrame FrameOf(const SceneObject& object);
};

} // namespace engine
