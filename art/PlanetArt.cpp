#include "art/PlanetArt.h"

#include <cmath>
#include <vector>

#include "art/Circle.h"
#include "art/Palette.h"
#include "art/Polygon.h"
#include "art/RadialGradient.h"
#include "art/Shading.h"

namespace art {

namespace {

// A band across the disc between two heights (fractions of the radius), its edges waving.
Polygon Stripe(engine::Vec2 o, float r, float top, float bottom, float phase) {
    std::vector<engine::Vec2> points;
    for (int i = 0; i <= 16; ++i) {
        float x = -1.1f + 2.2f * i / 16;
        points.push_back(o + engine::Vec2{x, top + 0.03f * std::sin(x * 5 + phase)} * r);
    }
    for (int i = 16; i >= 0; --i) {
        float x = -1.1f + 2.2f * i / 16;
        points.push_back(o + engine::Vec2{x, bottom + 0.03f * std::sin(x * 4 + phase + 2)} * r);
    }
    return Polygon(std::move(points));
}

} // namespace

void PlanetArt::Draw(Canvas& canvas, engine::Vec2 o, float r) {
    using engine::Color;
    Canvas layer(canvas.Width(), canvas.Height());
    Circle disc(o, r);
    layer.Fill(disc, Color::Hex(0x55C6F2));
    const float bands[][3] = {{-0.85f, -0.62f, 0x3A8BE0}, {-0.45f, -0.3f, 0x8FE3FA}, {-0.18f, 0.08f, 0x6A5AE0},
                              {0.2f, 0.32f, 0x8FE3FA},    {0.45f, 0.68f, 0x3A8BE0}, {0.78f, 1.0f, 0x6A5AE0}};
    for (const auto& band : bands)
        layer.Fill(Stripe(o, r, band[0], band[1], band[0] * 7), Color::Hex(static_cast<unsigned>(band[2])));
    Polygon storm = Polygon::Ellipse(o + engine::Vec2{0.3f, 0.42f} * r, 0.2f * r, 0.1f * r, -8);
    layer.Fill(storm, Palette::Magenta);
    layer.Fill(Polygon::Ellipse(o + engine::Vec2{0.3f, 0.42f} * r, 0.1f * r, 0.045f * r, -8), Color::Hex(0xFFB3DC));
    // Night side toward the bottom right.
    layer.Fill(disc, RadialGradient(o + engine::Vec2{-0.35f, -0.35f} * r, 1.6f * r, Color::Hex(0x0D0E22, 0),
                                    Color::Hex(0x0D0E22, 0.65f)));
    layer.Clip(disc);
    canvas.Composite(layer, 0, 0);
    Shading::Bevel(canvas, disc, {-1, -1}, 0.1f * r, Color::Hex(0xFFFFFF, 0.45f), Color::Hex(0x000000, 0.2f));
}

} // namespace art
