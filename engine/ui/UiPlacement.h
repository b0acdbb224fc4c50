#pragma once
#include "engine/core/Vec2.h"
#include "engine/ui/UiFrame.h"

namespace engine {

// How a UI object places itself inside its parent's frame, as UiLayout asks it: UiRect is
// the one, so the layout need not know it.
class UiPlacement {
public:
    // The point of the object (0..1 of its own rect) its scale grows around.
    virtual Vec2 Pivot() const = 0;
    // The object's frame inside its parent's, before the object's own scale is applied.
    virtual UiFrame Place(const UiFrame& parent) const = 0;

protected:
    UiPlacement() = default;
    UiPlacement(const UiPlacement&) = default;
    UiPlacement& operator=(const UiPlacement&) = default;
    ~UiPlacement() = default;
};

} // namespace engine
