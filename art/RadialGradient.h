#pragma once
#include "art/Paint.h"

namespace art {

// Blends from `inner` at the centre to `outer` at the radius and beyond.
class RadialGradient : public Paint {
public:
    RadialGradient(engine::Vec2 centre, float radius, engine::Color inner, engine::Color outer)
        : centre_(centre), inverseRadius_(radius > 0 ? 1.0f / radius : 0.0f), inner_(inner), outer_(outer) {}
    void Span(engine::Vec2 first, int count, ColourRun& out) const override;

private:
    engine::Vec2 centre_;
    float inverseRadius_;  // 0 for a radius of 0: the outer colour everywhere
    engine::Color inner_, outer_;
};

} // namespace art
