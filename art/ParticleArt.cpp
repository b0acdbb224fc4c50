/*
 * Each method paints one small picture on its own canvas and hands that canvas over to ToPicture
 * under its registered name. They share only the pixel density.
 */
#include "art/ParticleArt.h"

#include "art/Canvas.h"
#include "art/Capsule.h"
#include "art/Circle.h"
#include "art/Palette.h"
#include "art/PictureNames.h"
#include "art/Polygon.h"
#include "art/RadialGradient.h"
#include "art/RoundedRect.h"
#include "art/Shading.h"

namespace art {

namespace {
// Pixels per world unit: the 28-pixel spark is about 0.22 units long.
constexpr float kWorld = 128;
}

engine::Picture ParticleArt::Spark() {
    Canvas canvas(28, 10);
    // The capsule's round ends reach 4 pixels past its points, so it covers x = 1 to 27 and leaves
    // a one-pixel margin.
    canvas.Fill(Capsule({5, 5}, {23, 5}, 8), Palette::Yellow);
    canvas.Fill(Capsule({7, 5}, {21, 5}, 3.5f), Palette::White);
    return std::move(canvas).ToPicture(PictureNames::Spark, kWorld);
}

engine::Picture ParticleArt::Chip() {
    Canvas canvas(22, 16);
    Polygon chip({{2, 6}, {12, 1}, {21, 5}, {17, 14}, {6, 15}});
    canvas.Fill(chip, Palette::WoodLight);
    canvas.Fill(Capsule({6, 9}, {16, 7}, 2), Palette::WoodDark);
    // The bevel follows the grain line so that it shades that too.
    Shading::Bevel(canvas, chip, {-1, -1}, 3, Palette::Highlight, Palette::Shadow);
    return std::move(canvas).ToPicture(PictureNames::Chip, kWorld);
}

engine::Picture ParticleArt::Shard() {
    Canvas canvas(20, 20);
    canvas.Fill(Polygon({{3, 4}, {18, 2}, {11, 18}}), Palette::White);
    return std::move(canvas).ToPicture(PictureNames::Shard, kWorld);
}

engine::Picture ParticleArt::Dot() {
    Canvas canvas(16, 16);
    // Only the alpha falls off toward the edge; the colour stays white, which keeps the dot
    // tintable.
    canvas.Fill(Circle({8, 8}, 7.5f), RadialGradient({8, 8}, 7.5f, Palette::White, Palette::White.WithAlpha(0.4f)));
    canvas.Fill(Circle({8, 8}, 3), Palette::White);
    return std::move(canvas).ToPicture(PictureNames::Dot, kWorld);
}

engine::Picture ParticleArt::Square() {
    Canvas canvas(12, 12);
    canvas.Fill(RoundedRect(0, 0, 12, 12, 2), Palette::White);
    return std::move(canvas).ToPicture(PictureNames::Square, kWorld);
}

} // namespace art
