#pragma once
#include <algorithm>

#include "art/Shape.h"

namespace art {

// The part of another shape's surroundings whose distance lies in from .. to: an outline
// of width w is Band(s, -w/2, w/2), an inner rim of width w is Band(s, -w, 0). The shape
// is held by reference and must outlive the band.
class Band : public Shape {
public:
    Band(const Shape& shape, float from, float to) : shape_(shape), from_(from), to_(to) {}
    float Distance(engine::Vec2 p) const override {
        float d = shape_.Distance(p);
        return std::max(from_ - d, d - to_);
    }
    PixelBox Bounds() const override { return shape_.Bounds().Grown(std::max(to_, 0.0f)); }

private:
    const Shape& shape_;
    float from_, to_;
};

} // namespace art
