#include "art/PizzaArt.h"

#include <cmath>

#include "art/Capsule.h"
#include "art/Circle.h"
#include "art/Palette.h"
#include "art/Polygon.h"
#include "art/ScreenAngle.h"
#include "art/Shading.h"

namespace art {

namespace {

// The melted cheese: a disc whose edge wobbles in and out with the angle. Its distance is
// the radial one, shrunk by the edge's steepest slope so that it never exceeds the true
// distance (which widens the soft edge a little, to about a pixel and a half).
class Cheese : public Shape {
public:
    Cheese(engine::Vec2 o, float r) : o_(o), r_(r) {}

    float Distance(engine::Vec2 p) const override {
        engine::Vec2 d = p - o_;
        float angle = std::atan2(-d.y, d.x);
        float edge = (kRadius + kSlow * std::sin(7 * angle) + kFast * std::sin(17 * angle + 1)) * r_;
        return (d.Length() - edge) * kSlopeBound;
    }
    PixelBox Bounds() const override {
        float reach = (kRadius + kSlow + kFast) * r_;
        return {o_.x - reach, o_.y - reach, o_.x + reach, o_.y + reach};
    }

private:
    static constexpr float kRadius = 0.74f, kSlow = 0.04f, kFast = 0.025f;
    // 1 / sqrt(1 + s^2) for the edge's slope s = (7 kSlow + 17 kFast) / (kRadius - kSlow - kFast),
    // rounded down.
    static constexpr float kSlopeBound = 0.68f;

    engine::Vec2 o_;
    float r_;
};

} // namespace

void PizzaArt::Draw(Canvas& canvas, engine::Vec2 o, float r) {
    using engine::Color;
    Circle disc(o, r);
    canvas.Fill(disc, Color::Hex(0xE9A24F));
    Circle sauce(o, 0.83f * r);
    canvas.Fill(sauce, Color::Hex(0xE2412F));
    Shading::Bevel(canvas, sauce, {1, 1}, 0.05f * r, Color::Hex(0xFFFFFF, 0.0f), Color::Hex(0x7A1E10, 0.45f));
    canvas.Fill(Cheese(o, r), Color::Hex(0xFFD35A));

    for (int i = 0; i < 4; ++i) {
        engine::Vec2 dir = ScreenAngle::Direction(i * 45.0f + 10) * (0.83f * r);
        canvas.Fill(Capsule(o - dir, o + dir, 0.018f * r), Color::Hex(0xC9822F, 0.8f));
    }
    const float pepperoni[][2] = {{60, 0.5f}, {150, 0.52f}, {235, 0.48f}, {320, 0.55f}, {105, 0.2f}, {280, 0.22f}, {15, 0.25f}};
    for (const auto& slice : pepperoni) {
        engine::Vec2 at = o + ScreenAngle::Direction(slice[0]) * (slice[1] * r);
        Circle round(at, 0.13f * r);
        canvas.Fill(round, Color::Hex(0xC7283A));
        for (float a : {30.0f, 160.0f, 270.0f})
            canvas.Fill(Circle(at + ScreenAngle::Direction(a + slice[0]) * (0.06f * r), 0.018f * r), Color::Hex(0x8E1426));
        Shading::Bevel(canvas, round, {-1, -1}, 0.04f * r, Palette::Highlight, Palette::Shadow);
    }
    for (float a : {10.0f, 200.0f, 110.0f}) {
        engine::Vec2 at = o + ScreenAngle::Direction(a) * (0.42f * r);
        canvas.Fill(Polygon::Ellipse(at, 0.075f * r, 0.035f * r, a + 40), Palette::GreenDark);
    }
    Shading::Bevel(canvas, disc, {-1, -1}, 0.09f * r, Palette::Highlight, Palette::Shadow);
}

} // namespace art
