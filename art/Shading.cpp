#include "art/Shading.h"

#include <algorithm>

#include "art/Band.h"

namespace art {

namespace {

// The bevel's colour at a point: its outward normal, from the distance's gradient, decides
// between highlight and shadow; the depth below the outline fades it.
class BevelPaint : public Paint {
public:
    BevelPaint(const Shape& shape, engine::Vec2 towardLight, float width, engine::Color highlight,
               engine::Color shadow)
        : shape_(shape), light_(towardLight.Normalized()), width_(width), highlight_(highlight), shadow_(shadow) {}

    engine::Color At(engine::Vec2 p) const override {
        constexpr float h = 0.5f;
        engine::Vec2 normal{shape_.Distance({p.x + h, p.y}) - shape_.Distance({p.x - h, p.y}),
                            shape_.Distance({p.x, p.y + h}) - shape_.Distance({p.x, p.y - h})};
        float facing = normal.Normalized().Dot(light_);
        float fade = 1.0f - std::clamp(-shape_.Distance(p) / width_, 0.0f, 1.0f);
        engine::Color c = facing >= 0 ? highlight_ : shadow_;
        return c.WithAlpha(c.a * std::fabs(facing) * fade);
    }

private:
    const Shape& shape_;
    engine::Vec2 light_;
    float width_;
    engine::Color highlight_, shadow_;
};

} // namespace

void Shading::Bevel(Canvas& canvas, const Shape& shape, engine::Vec2 towardLight, float width,
                    engine::Color highlight, engine::Color shadow) {
    if (width <= 0) return;
    canvas.Fill(Band(shape, -width, 0), BevelPaint(shape, towardLight, width, highlight, shadow));
}

} // namespace art
