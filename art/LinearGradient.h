#pragma once
#include "art/Paint.h"

namespace art {

// Blends from `from` at point a to `to` at point b along the line between them; the ends
// hold their colour beyond the points.
class LinearGradient : public Paint {
public:
    LinearGradient(engine::Vec2 a, engine::Vec2 b, engine::Color from, engine::Color to);
    void Span(engine::Vec2 first, int count, ColourRun& out) const override;

private:
    engine::Vec2 a_, step_;  // step_ = (b - a) / |b - a|^2
    engine::Color from_, to_;
};

} // namespace art
