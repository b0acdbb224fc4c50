#include "art/PieArt.h"

#include <algorithm>
#include <cmath>

#include "art/Capsule.h"
#include "art/Circle.h"
#include "art/Palette.h"
#include "art/Ring.h"
#include "art/ScreenAngle.h"
#include "art/Shading.h"

namespace art {

void PieArt::Draw(Canvas& canvas, engine::Vec2 o, float r) {
    using engine::Color;
    Circle disc(o, r);
    canvas.Fill(disc, Color::Hex(0xD9A05B));
    // The crust's flutes: a scallop of little mounds along the edge.
    for (int i = 0; i < 24; ++i) canvas.Fill(Circle(o + ScreenAngle::Direction(i * 15.0f) * (0.9f * r), 0.1f * r), Color::Hex(0xE2AE68));
    canvas.Fill(Ring(o, 0.84f * r, 0.03f * r), Color::Hex(0xB97E3E));
    canvas.Fill(Circle(o, 0.82f * r), Color::Hex(0xB3213A));
    // The lattice: four strips each way, clipped by the filling's edge.
    for (int i = -3; i <= 3; i += 2) {
        const float d = i * 0.2f * r, half = std::sqrt(std::max(0.0f, 0.82f * 0.82f * r * r - d * d));
        canvas.Fill(Capsule(o + engine::Vec2{d, -half}, o + engine::Vec2{d, half}, 0.1f * r), Color::Hex(0xF0C27A));
        canvas.Fill(Capsule(o + engine::Vec2{-half, d}, o + engine::Vec2{half, d}, 0.1f * r), Color::Hex(0xE8B56A));
    }
    Shading::Bevel(canvas, disc, {-1, -1}, 0.09f * r, Palette::Highlight, Palette::Shadow);
}

} // namespace art
