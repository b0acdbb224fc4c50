/*
 * Paints a biscuit as a shaded disc, then cracks, then bevelled chips, then a bevel over the
 * whole. Chips come after the cracks so that they cover them where they meet.
 */
#include "art/CookieArt.h"

#include "art/Circle.h"
#include "art/Palette.h"
#include "art/Polygon.h"
#include "art/RadialGradient.h"
#include "art/ScreenAngle.h"
#include "art/Shading.h"

namespace art {

void CookieArt::Draw(Canvas& canvas, engine::Vec2 o, float r) {
    using engine::Color;
    Circle disc(o, r);
    // The gradient's centre sits up and left. The farthest edge is then about 0.28 r + r = 1.28 r
    // away, just within its 1.3 r radius.
    canvas.Fill(disc, RadialGradient(o + engine::Vec2{-0.2f, -0.2f} * r, 1.3f * r, Color::Hex(0xF0C27A), Color::Hex(0xC98B42)));
    // Cracks in the baked top, then chips of chocolate pressed into it.
    for (float angle : {20.0f, 140.0f, 255.0f}) {
        const engine::Vec2 d = ScreenAngle::Direction(angle);
        // A sliver that starts in a point at 0.2 r and widens to one side before closing at 0.72
        // r.
        canvas.Fill(Polygon({o + d * (0.2f * r), o + d * (0.7f * r) + engine::Vec2{-d.y, d.x} * (0.05f * r),
                             o + d * (0.72f * r)}),
                    Color::Hex(0xA86E30, 0.7f));
    }
    // Each row holds an angle in degrees, then the distance from the centre and the chip's outer
    // radius as fractions of r.
    const float chips[][3] = {{30, 0.55f, 0.1f},  {95, 0.3f, 0.08f}, {160, 0.62f, 0.11f}, {210, 0.25f, 0.09f},
                              {275, 0.58f, 0.1f}, {330, 0.3f, 0.07f}, {0, 0.05f, 0.08f},   {120, 0.8f, 0.06f},
                              {240, 0.8f, 0.06f}};
    for (const auto& chip : chips) {
        const engine::Vec2 at = o + ScreenAngle::Direction(chip[0]) * (chip[1] * r);
        // The chip's angle also turns its star, so chips in different directions are not copies in
        // the same pose.
        Polygon piece = Polygon::Star(at, chip[2] * r, 0.7f * chip[2] * r, 5, chip[0]);
        canvas.Fill(piece, Color::Hex(0x4A2814));
        Shading::Bevel(canvas, piece, {-1, -1}, 0.03f * r, Color::Hex(0xFFFFFF, 0.25f), Palette::Shadow);
    }
    Shading::Bevel(canvas, disc, {-1, -1}, 0.1f * r, Palette::Highlight, Palette::Shadow);
}

} // namespace art
