/*
 * Works out canvas rects for UI objects. FrameOf climbs from an object to its canvas, then calls
 * Place from the outermost parent down, each result being the next one's parent frame. Scale is
 * applied last at each step and carried on in the frame for the children.
 */
#include "engine/ui/UiLayout.h"

#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiGridLayout.h"
#include "engine/ui/UiPlacement.h"

namespace engine {
namespace {

UiFrame Scaled(const UiFrame& frame, Vec2 pivot, Vec3 scale) {
    const PixelRect& r = frame.rect;
    // The pivot point stays put: a rect 100 wide at x 0, pivot 0.5, scale 2, becomes 200 wide at x
    // -50.
    const Vec2 pivotPoint{r.x + r.width * pivot.x, r.y + r.height * pivot.y};
    const Vec2 size{r.width * scale.x, r.height * scale.y};
    return {{pivotPoint.x - size.x * pivot.x, pivotPoint.y - size.y * pivot.y, size.x, size.y},
            {frame.scale.x * scale.x, frame.scale.y * scale.y}};
}

const UiGridLayout* LiveGrid(const SceneObject* object) {
    if (!object) return nullptr;
    const UiGridLayout* grid = object->GetComponent<UiGridLayout>();
    return grid && grid->Enabled() ? grid : nullptr;
}

// The position of an object among its parent's active children, and their number.
void ActiveIndex(const SceneObject& object, int& index, int& count) {
    index = 0;
    count = 0;
    if (!object.Parent()) return;
    for (const SceneObject* sibling : object.Parent()->Children()) {
        // Skipped siblings leave no gap: with the second of three inactive, the third has index 1
        // of 2.
        if (!sibling->ActiveSelf() || sibling->IsDestroyed()) continue;
        if (sibling == &object) index = count;
        ++count;
    }
}

} // namespace

UiFrame UiLayout::Place(const SceneObject& object, const UiFrame& parent, int index, int siblings) {
    const UiPlacement* rect = object.GetComponent<UiPlacement>();
    // The pivot is read even under a grid, which replaces the object's placement but not the point
    // it scales about.
    const Vec2 pivot = rect ? rect->Pivot() : Vec2{0.5f, 0.5f};
    UiFrame frame = parent;
    if (const UiGridLayout* grid = LiveGrid(object.Parent()))
        frame = grid->PlaceChild(index, siblings, parent);
    else if (rect)
        frame = rect->Place(parent);
    return Scaled(frame, pivot, object.LocalScale());
}

UiFrame UiLayout::FrameOf(const SceneObject& object) {
    std::vector<const SceneObject*> chain;
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        // Stopping before the push keeps the canvas object's own scale out of the result.
        if (o->GetComponent<UiCanvas>()) break;
        chain.push_back(o);
    }
    UiFrame frame{UiCanvas::ScreenRect(), {1, 1}};
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        int index = 0, count = 0;
        ActiveIndex(**it, index, count);
        frame = Place(**it, frame, index, count);
    }
    return frame;
}

} // namespace engine
