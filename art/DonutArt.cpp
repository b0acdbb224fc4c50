/*
 * Paints dough, icing, sprinkles and a dark middle in that order, then bevels the whole disc. The
 * middle is painted rather than erased, so the disc stays opaque there.
 */
#include "art/DonutArt.h"

#include "art/Capsule.h"
#include "art/Circle.h"
#include "art/Palette.h"
#include "art/RadialGradient.h"
#include "art/Ring.h"
#include "art/ScreenAngle.h"
#include "art/Shading.h"

namespace art {

void DonutArt::Draw(Canvas& canvas, engine::Vec2 o, float r) {
    using engine::Color;
    Circle disc(o, r);
    canvas.Fill(disc, RadialGradient(o, r, Color::Hex(0xE9B872), Color::Hex(0xC98A45)));
    canvas.Fill(Ring(o, 0.58f * r, 0.62f * r), Color::Hex(0xFF8FC6));
    canvas.Fill(Ring(o, 0.58f * r, 0.05f * r), Color::Hex(0xFFB3D9, 0.7f));
    // Sprinkles: short strokes at fixed places on the icing, in four colours.
    const Color sprinkles[] = {Palette::Yellow, Palette::Cyan, Palette::White, Palette::Purple};
    for (int i = 0; i < 28; ++i) {
        // Both values follow from i, so every drawing is alike. (i * 7) % 5 runs 0, 2, 4, 1, 3,
        // spreading distances between 0.42 r and 0.72 r.
        const float angle = i * 37.0f + 11, distance = (0.42f + 0.3f * ((i * 7) % 5) / 4.0f) * r;
        const engine::Vec2 at = o + ScreenAngle::Direction(angle) * distance;
        // Half of the stroke, turned by another angle than the sprinkle's place so that the
        // strokes point in varied directions.
        const engine::Vec2 along = ScreenAngle::Direction(angle * 3 + 20) * (0.035f * r);
        canvas.Fill(Capsule(at - along, at + along, 0.025f * r), sprinkles[i % 4]);
    }
    Circle hole(o, 0.2f * r);
    canvas.Fill(hole, Color::Hex(0x8A5224));
    // The light colour has alpha 0, so only the shadow shows.
    Shading::Bevel(canvas, hole, {1, 1}, 0.06f * r, Color::Hex(0xFFFFFF, 0.0f), Palette::Shadow);
    Shading::Bevel(canvas, disc, {-1, -1}, 0.09f * r, Palette::Highlight, Palette::Shadow);
}

} // namespace art
