#pragma once
#include <functional>
#include <vector>

#include "engine/ui/UiNode.h"

namespace engine {

class Runtime;
class SceneObject;
class UiCanvas;

// The order the UI is drawn in and hit-tested against, bottom first: live canvases by
// sorting order (equal orders by creation), and in each canvas its active objects depth
// first, an object before its children and children in sibling order, so later siblings
// lie on top. A canvas inside another canvas's tree is walked as a canvas of its own, not
// as part of the outer one. A walk allocates nothing once the first has run (the drawn
// frame walks the UI every frame); a visitor must not start another walk.
class UiWalk {
public:
    using Visitor = std::function<void(const UiNode&)>;

    static void Visit(const Runtime& runtime, const Visitor& visit);

private:
    static void CanvasesInOrder(const Runtime& runtime, std::vector<UiCanvas*>& canvases);
    static void VisitTree(const SceneObject& object, UiNode node, const Visitor& visit);
};

} // namespace engine
