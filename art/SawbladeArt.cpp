#include "art/SawbladeArt.h"

#include "art/Capsule.h"
#include "art/Circle.h"
#include "art/Palette.h"
#include "art/Polygon.h"
#include "art/RadialGradient.h"
#include "art/ScreenAngle.h"
#include "art/Shading.h"

namespace art {

void SawbladeArt::Draw(Canvas& canvas, engine::Vec2 o, float r) {
    using engine::Color;
    // A dark ring behind the teeth keeps the rim whole where knives land.
    canvas.Fill(Circle(o, r), Color::Hex(0x3A2018));
    // Twenty-four hooked teeth, each a triangle leaning the way the blade cuts.
    for (int i = 0; i < 24; ++i) {
        const float angle = i * 15.0f;
        canvas.Fill(Polygon({o + ScreenAngle::Direction(angle) * (0.8f * r), o + ScreenAngle::Direction(angle + 12) * (0.99f * r),
                             o + ScreenAngle::Direction(angle + 15) * (0.8f * r)}),
                    Palette::SteelShade);
    }
    Circle face(o, 0.82f * r);
    canvas.Fill(face, RadialGradient(o, 0.82f * r, Palette::Steel, Palette::SteelShade));
    for (int i = 0; i < 4; ++i) {
        const float angle = i * 90.0f + 20;
        canvas.Fill(Capsule(o + ScreenAngle::Direction(angle) * (0.45f * r), o + ScreenAngle::Direction(angle + 25) * (0.62f * r), 0.06f * r),
                    Palette::Iron);
    }
    canvas.Fill(Circle(o, 0.18f * r), Palette::Orange);
    canvas.Fill(Circle(o, 0.07f * r), Palette::Ink);
    Shading::Bevel(canvas, face, {-1, -1}, 0.06f * r, Palette::Highlight, Palette::Shadow);
}

} // namespace art
