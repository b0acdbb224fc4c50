#include "engine/ui/UiWalk.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiLayout.h"

namespace engine {

std::vector<const UiCanvas*> UiWalk::CanvasesInOrder(const Runtime& runtime) {
    std::vector<UiCanvas*> found;
    runtime.FindAllOfType(found);
    std::vector<const UiCanvas*> canvases;
    for (const UiCanvas* canvas : found)
        if (canvas->IsLive()) canvases.push_back(canvas);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const UiCanvas* a, const UiCanvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    return canvases;
}

void UiWalk::Visit(const Runtime& runtime, const Visitor& visit) {
    for (const UiCanvas* canvas : CanvasesInOrder(runtime))
        VisitTree(canvas->Object(), UiNode{&canvas->Object(), {UiCanvas::ScreenRect(), {1, 1}}, 1, true}, visit);
}

void UiWalk::VisitTree(const SceneObject& object, UiNode node, const Visitor& visit) {
    if (const UiGroup* group = object.GetComponent<UiGroup>(); group && group->IsLive()) {
        node.alpha *= group->Alpha();
        node.takesInput = node.takesInput && group->TakesInput();
    }
    visit(node);
    int count = 0;
    for (const SceneObject* child : object.Children())
        if (child->ActiveSelf() && !child->IsDestroyed()) ++count;
    int index = 0;
    for (const SceneObject* child : object.Children()) {
        if (!child->ActiveSelf() || child->IsDestroyed()) continue;
        const int at = index++;
        if (child->GetComponent<UiCanvas>()) continue;
        UiNode childNode = node;
        childNode.object = child;
        childNode.frame = UiLayout::Place(*child, node.frame, at, count);
        VisitTree(*child, childNode, visit);
    }
}

} // namespace engine
