#pragma once
#include <vector>

#include "engine/ui/UiDrawItem.h"

namespace engine {

class Runtime;
struct UiNode;

// The UI of a runtime as an ordered list of images and texts, bottom first (see UiWalk):
// what a backend draws, and what tests look at. On an object, its graphics come in the
// order of its components. Graphics that would show nothing (alpha 0, an empty rect, a
// fill of 0, an empty text) are left out.
class UiDrawList {
public:
    // Rebuilds the list from the live canvases of the runtime.
    void Collect(const Runtime& runtime);
    const std::vector<UiDrawItem>& Items() const { return items_; }
    // The first item that shows: after the last opaque plain image over the whole screen
    // (ScreenSize), which hides everything before it and the world; 0 when there is none.
    std::size_t FirstShown() const { return firstShown_; }
    bool HidesWorld() const { return hidesWorld_; }

private:
    void AddGraphics(const UiNode& node);

    std::vector<UiDrawItem> items_;
    std::size_t firstShown_ = 0;
    bool hidesWorld_ = false;
};

} // namespace engine
