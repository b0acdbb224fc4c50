#include "engine/ui/UiWalk.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiLayout.h"

namespace engine {

// Live canvases by sorting order, equal orders kept in creation order: an insertion sort,
// stable and without the buffer std::stable_sort allocates, over the few canvases a scene has.
void UiWalk::CanvasesInOrder(const Runtime& runtime, std::vector<UiCanvas*>& canvases) {
    canvases.clear();
    runtime.FindAllOfType(canvases);
    std::erase_if(canvases, [](const UiCanvas* canvas) { return !canvas->IsLive(); });
    for (std::size_t i = 1; i < canvases.size(); ++i)
        for (std::size_t j = i; j > 0 && canvases[j]->SortingOrder() < canvases[j - 1]->SortingOrder(); --j)
            std::swap(canvases[j], canvases[j - 1]);
}

void UiWalk::Visit(const Runtime& runtime, const Visitor& visit) {
    thread_local std::vector<UiCanvas*> canvases;  // kept, so later walks reuse its room
    CanvasesInOrder(runtime, canvases);
    for (const UiCanvas* canvas : canvases)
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
