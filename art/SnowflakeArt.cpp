/*
 * Paints an icy disc, lays six white arms with their branches over it, then a hub over the joint,
 * and bevels the disc's rim last.
 */
#include "art/SnowflakeArt.h"

#include "art/Capsule.h"
#include "art/Circle.h"
#include "art/Palette.h"
#include "art/RadialGradient.h"
#include "art/ScreenAngle.h"
#include "art/Shading.h"

namespace art {

void SnowflakeArt::Draw(Canvas& canvas, engine::Vec2 o, float r) {
    using engine::Color;
    Circle disc(o, r);
    canvas.Fill(disc, RadialGradient(o, r, Color::Hex(0xCFF3FF), Color::Hex(0x5FA8D8)));
    // Arms stand 60 degrees apart, the first at 90, straight up.
    for (int i = 0; i < 6; ++i) {
        const float angle = i * 60.0f + 90;
        const engine::Vec2 along = ScreenAngle::Direction(angle);
        canvas.Fill(Capsule(o, o + along * (0.82f * r), 0.07f * r), Palette::White);
        for (float at : {0.4f, 0.62f}) {
            const engine::Vec2 root = o + along * (at * r);
            // Branches lean 40 degrees either side of the arm; the outer pair ends about 0.78 r
            // from the centre, short of the arm's 0.82 r.
            for (float side : {-40.0f, 40.0f})
                canvas.Fill(Capsule(root, root + ScreenAngle::Direction(angle + side) * (0.2f * r), 0.05f * r), Palette::White);
        }
    }
    canvas.Fill(Circle(o, 0.1f * r), Palette::White);
    Shading::Bevel(canvas, disc, {-1, -1}, 0.08f * r, Palette::Highlight, Palette::Shadow);
}

} // namespace art
