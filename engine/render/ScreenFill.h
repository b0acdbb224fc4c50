#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Cloneable.h"

namespace engine {

// Keeps what fills the view at the reference screen filling a grown one (ScreenSize): every
// frame it scales its object by the screen's growth, evenly, so the picture keeps its shape
// and reaches past the view along the side that did not grow. It owns its object's scale.
class ScreenFill : public Cloneable<ScreenFill, Behaviour> {
public:
    void Update() override;
};

} // namespace engine
