#pragma once
#include <utility>
#include <vector>

#include "sound/effects/Partial.h"
#include "sound/kit/Signal.h"

namespace sound {

// A struck body as a sum of decaying sine partials: whole-number ratios ring like a
// chime, scattered ones like metal or wood.
class Bell {
public:
    explicit Bell(std::vector<Partial> partials) : partials_(std::move(partials)) {}

    Signal Render(float hz, float seconds) const;

private:
    std::vector<Partial> partials_;
};

} // namespace sound
