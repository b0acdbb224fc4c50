#include "art/CheeseArt.h"

#include "art/Circle.h"
#include "art/Palette.h"
#include "art/RadialGradient.h"
#include "art/Ring.h"
#include "art/Shading.h"

namespace art {

void CheeseArt::Draw(Canvas& canvas, engine::Vec2 o, float r) {
    using engine::Color;
    const Color cheese = Color::Hex(0xFFD84A), deep = Color::Hex(0xF2B632), rind = Color::Hex(0xE08A1E);
    Circle disc(o, r);
    // The paste, painted only as far as the rind (drawn over its edge) leaves it visible.
    canvas.Fill(Circle(o, 0.9f * r), RadialGradient(o, r, Color::Hex(0xFFE680), cheese));
    canvas.Fill(Ring(o, 0.94f * r, 0.12f * r), rind);
    canvas.Fill(Ring(o, 0.86f * r, 0.025f * r), deep);

    // Holes: darker pits, shadowed at the top left where their wall hides the light.
    const float holes[][3] = {{-0.38f, -0.35f, 0.16f}, {0.2f, -0.5f, 0.1f}, {0.42f, -0.08f, 0.14f},
                              {-0.05f, 0.05f, 0.08f},  {-0.5f, 0.22f, 0.1f}, {0.1f, 0.45f, 0.17f},
                              {0.52f, 0.38f, 0.07f},   {-0.2f, 0.62f, 0.06f}, {-0.1f, -0.68f, 0.06f}};
    for (const auto& hole : holes) {
        Circle pit(o + engine::Vec2{hole[0], hole[1]} * r, hole[2] * r);
        canvas.Fill(pit, deep);
        Shading::Bevel(canvas, pit, {1, 1}, 0.5f * hole[2] * r, Color::Hex(0xFFF3B0, 0.6f), Color::Hex(0xA8620E, 0.55f));
    }
    Shading::Bevel(canvas, disc, {-1, -1}, 0.09f * r, Palette::Highlight, Palette::Shadow);
}

} // namespace art
