#include "art/GearArt.h"

#include "art/Circle.h"
#include "art/Palette.h"
#include "art/Polygon.h"
#include "art/Ring.h"
#include "art/ScreenAngle.h"
#include "art/Shading.h"

namespace art {

void GearArt::Draw(Canvas& canvas, engine::Vec2 o, float r) {
    using engine::Color;
    // A dark ring behind the teeth keeps the rim whole where knives land.
    canvas.Fill(Circle(o, r), Color::Hex(0x2A2F3C));
    Circle plate(o, 0.84f * r);
    // Twenty teeth, each a short block standing out of the plate.
    for (int i = 0; i < 20; ++i) {
        const engine::Vec2 out = ScreenAngle::Direction(i * 18.0f), side = ScreenAngle::Direction(i * 18.0f + 90);
        canvas.Fill(Polygon({o + out * (0.8f * r) - side * (0.09f * r), o + out * (0.99f * r) - side * (0.07f * r),
                             o + out * (0.99f * r) + side * (0.07f * r), o + out * (0.8f * r) + side * (0.09f * r)}),
                    Palette::SteelShade);
    }
    canvas.Fill(plate, Palette::SteelShade);
    canvas.Fill(Ring(o, 0.7f * r, 0.05f * r), Palette::Iron);
    for (int i = 0; i < 6; ++i) canvas.Fill(Circle(o + ScreenAngle::Direction(i * 60.0f + 30) * (0.45f * r), 0.13f * r), Palette::Iron);
    Circle hub(o, 0.2f * r);
    canvas.Fill(hub, Palette::Steel);
    Shading::Bevel(canvas, hub, {-1, -1}, 0.05f * r, Palette::Highlight, Palette::Shadow);
    Shading::Bevel(canvas, plate, {-1, -1}, 0.08f * r, Palette::Highlight, Palette::Shadow);
}

} // namespace art
