#pragma once
#include "art/Paint.h"

namespace art {

// Blends from `inner` at the centre to `outer` at the radius and beyond.
class RadialGradient : public Paint {
public:
    RadialGradient(engine::Vec2 centre, float radius, engine::Color inner, engine::Color outer)
        : centre_(centre), radius_(radius), inner_(inner), outer_(outer) {}
    engine::Color At(engine::Vec2 p) const override;

private:
    engine::Vec2 centre_;
    float radius_;
    engine::Color inner_, outer_;
};

} // namespace art
