#include "art/CoinArt.h"

#include "art/Circle.h"
#include "art/Palette.h"
#include "art/Polygon.h"
#include "art/Ring.h"
#include "art/Shading.h"

namespace art {

void CoinArt::Draw(Canvas& canvas, engine::Vec2 o, float r) {
    Circle disc(o, r);
    canvas.Fill(disc, Palette::GoldDark);
    Circle face(o, 0.8f * r);
    canvas.Fill(face, Palette::Gold);
    Shading::Bevel(canvas, face, {1, 1}, 0.15f * r, engine::Color::Hex(0xFFFFFF, 0.3f), engine::Color::Hex(0x8A4E00, 0.35f));
    canvas.Fill(Ring(o, 0.66f * r, 0.04f * r), Palette::GoldDark);
    Polygon star = Polygon::Star(o, 0.46f * r, 0.2f * r, 10, 90);
    canvas.Fill(star, Palette::GoldDark);
    Shading::Bevel(canvas, star, {-1, -1}, 0.08f * r, engine::Color::Hex(0xFFF3B0, 0.8f), engine::Color::Hex(0x8A4E00, 0.4f));
    Shading::Bevel(canvas, disc, {-1, -1}, 0.18f * r, engine::Color::Hex(0xFFFFFF, 0.5f), Palette::Shadow);
    // A dark edge: where gold and wood come out alike (tritanopia turns both pink, a red-green
    // deficiency both olive), the coin still stands apart from the target by lightness.
    canvas.Fill(Ring(o, 0.94f * r, 0.12f * r), Palette::Ink);
}

} // namespace art
