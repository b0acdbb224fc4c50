#include "art/PlanetArt.h"

#include <cmath>

#include "art/Circle.h"
#include "art/Intersection.h"
#include "art/Palette.h"
#include "art/Polygon.h"
#include "art/RadialGradient.h"
#include "art/Shading.h"

namespace art {

namespace {

// A band across the disc between two heights (fractions of the radius), its edges waving
// as sines. The distance is the height to the nearer edge, shrunk by the edges' steepest
// slope so that it never exceeds the true distance.
class Stripe : public Shape {
public:
    Stripe(engine::Vec2 o, float r, float top, float bottom, float phase)
        : o_(o), r_(r), top_(top), bottom_(bottom), phase_(phase) {}

    float Distance(engine::Vec2 p) const override {
        float x = (p.x - o_.x) / r_, y = (p.y - o_.y) / r_;
        float above = top_ + kWave * std::sin(x * 5 + phase_) - y;
        float below = y - bottom_ - kWave * std::sin(x * 4 + phase_ + 2);
        return std::max(above, below) * r_ * kSlopeBound;
    }
    PixelBox Bounds() const override {
        return {o_.x - r_, o_.y + (top_ - kWave) * r_, o_.x + r_, o_.y + (bottom_ + kWave) * r_};
    }

private:
    static constexpr float kWave = 0.03f;
    static constexpr float kSlopeBound = 0.98f;  // 1 / sqrt(1 + (5 kWave)^2), rounded down

    engine::Vec2 o_;
    float r_, top_, bottom_, phase_;
};

} // namespace

void PlanetArt::Draw(Canvas& canvas, engine::Vec2 o, float r) {
    using engine::Color;
    Circle disc(o, r);
    canvas.Fill(disc, Color::Hex(0x55C6F2));
    const float bands[][3] = {{-0.85f, -0.62f, 0x3A8BE0}, {-0.45f, -0.3f, 0x8FE3FA}, {-0.18f, 0.08f, 0x6A5AE0},
                              {0.2f, 0.32f, 0x8FE3FA},    {0.45f, 0.68f, 0x3A8BE0}, {0.78f, 1.0f, 0x6A5AE0}};
    for (const auto& band : bands) {
        Stripe stripe(o, r, band[0], band[1], band[0] * 7);
        canvas.Fill(Intersection(stripe, disc), Color::Hex(static_cast<unsigned>(band[2])));
    }
    Polygon storm = Polygon::Ellipse(o + engine::Vec2{0.3f, 0.42f} * r, 0.2f * r, 0.1f * r, -8);
    canvas.Fill(storm, Palette::Magenta);
    canvas.Fill(Polygon::Ellipse(o + engine::Vec2{0.3f, 0.42f} * r, 0.1f * r, 0.045f * r, -8), Color::Hex(0xFFB3DC));
    // Night side toward the bottom right.
    canvas.Fill(disc, RadialGradient(o + engine::Vec2{-0.35f, -0.35f} * r, 1.6f * r, Color::Hex(0x0D0E22, 0),
                                     Color::Hex(0x0D0E22, 0.65f)));
    Shading::Bevel(canvas, disc, {-1, -1}, 0.09f * r, Color::Hex(0xFFFFFF, 0.45f), Color::Hex(0x000000, 0.2f));
}

} // namespace art
