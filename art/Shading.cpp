/*
 * Bevels a shape by filling a band just inside its outline with a paint that asks the same shape
 * for distance and normal at each pixel.
 */
#include "art/Shading.h"

#include <algorithm>
#include <cmath>

#include "art/Band.h"

namespace art {

namespace {

// The bevel's colour at a point: the outline's outward normal decides between highlight
// and shadow, the depth below the outline fades it.
class BevelPaint : public Paint {
public:
    BevelPaint(const Shape& shape, engine::Vec2 towardLight, float width, engine::Color highlight,
               engine::Color shadow)
        : shape_(shape), light_(towardLight.Normalized()), width_(width), highlight_(highlight), shadow_(shadow) {}

    void Span(engine::Vec2 first, int count, ColourRun& out) const override {
        for (int i = 0; i < count; ++i) {
            engine::Vec2 p{first.x + i, first.y};
            engine::Vec2 normal;
            float d = shape_.DistanceAndNormal(p, normal);
            float facing = normal.Dot(light_);
            // Full strength on the outline and outside it, nothing at width inside: 1 pixel deep
            // with a width of 4 gives 0.75.
            float fade = 1.0f - std::clamp(-d / width_, 0.0f, 1.0f);
            // Facing exactly 0 gives zero alpha, so either colour would do there.
            const engine::Color& c = facing >= 0 ? highlight_ : shadow_;
            out.Set(i, c.r, c.g, c.b, c.a * std::fabs(facing) * fade);
        }
    }

private:
    // Held by reference, so the shape must outlive the paint; Bevel uses the paint only within one
    // Fill call.
    const Shape& shape_;
    engine::Vec2 light_;
    float width_;
    engine::Color highlight_, shadow_;
};

} // namespace

void Shading::Bevel(Canvas& canvas, const Shape& shape, engine::Vec2 towardLight, float width,
                    engine::Color highlight, engine::Color shadow) {
    // Also keeps Span from dividing by a zero width.
    if (width <= 0) return;
    canvas.Fill(Band(shape, -width, 0), BevelPaint(shape, towardLight, width, highlight, shadow));
}

} // namespace art
