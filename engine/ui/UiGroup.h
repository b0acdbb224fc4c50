#pragma once
#include <algorithm>

#include "engine/core/Cloneable.h"
#include "engine/core/Component.h"

namespace engine {

// Settings for a whole subtree: its alpha multiplies every graphic below (groups inside
// groups multiply), and a group that does not take input hides every button below from
// the pointer. A disabled group has no effect.
class UiGroup : public Cloneable<UiGroup, Component> {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }
    bool TakesInput() const { return takesInput_; }
    void SetTakesInput(bool takes) { takesInput_ = takes; }

private:
    float alpha_ = 1;
    bool takesInput_ = true;
};

} // namespace engine
