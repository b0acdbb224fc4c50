#include "art/TargetArt.h"

#include "art/Circle.h"
#include "art/Palette.h"
#include "art/Polygon.h"
#include "art/RadialGradient.h"
#include "art/Ring.h"
#include "art/ScreenAngle.h"
#include "art/Shading.h"

namespace art {

namespace {

Polygon Check(engine::Vec2 o, float r, float degrees, float inner, float kink) {
    constexpr float kOuter = 0.88f, kHalfWidth = 1.4f;  // the width in degrees at the bark
    float middle = (kOuter + inner) * 0.5f;
    auto at = [&](float angle, float distance) { return o + ScreenAngle::Direction(degrees + angle) * (distance * r); };
    return Polygon({at(-kHalfWidth, kOuter), at(kink - kHalfWidth * 0.5f, middle), at(kink * 0.4f, inner),
                    at(kink + kHalfWidth * 0.5f, middle), at(kHalfWidth, kOuter)});
}

} // namespace

const std::array<TargetArt::Wood, TargetArt::kWoods>& TargetArt::Woods() {
    using engine::Color;
    static const std::array<Wood, kWoods> woods{{
        {Palette::WoodLight, Palette::Wood, Palette::WoodDark, Palette::Bark},                                   // oak
        {Color::Hex(0xFBF1DC), Color::Hex(0xE8D3AC), Color::Hex(0xB59A6E), Color::Hex(0xE9E6DF)},               // birch
        {Color::Hex(0xE98A6A), Color::Hex(0xB9553A), Color::Hex(0x7E2E1E), Color::Hex(0x4A1A12)},               // cherry
        {Color::Hex(0x6A5A66), Color::Hex(0x3E3340), Color::Hex(0x1E1822), Color::Hex(0x8C7A5A)},               // ebony
        {Color::Hex(0xB08560), Color::Hex(0x7A5236), Color::Hex(0x4A2E1C), Color::Hex(0x2E1D14)},               // walnut
        {Color::Hex(0xF6D9A0), Color::Hex(0xE0A85A), Color::Hex(0xA8662A), Color::Hex(0x6E3E1C)},               // maple
        {Color::Hex(0xC9D6C8), Color::Hex(0x93A896), Color::Hex(0x5B6E60), Color::Hex(0x37433A)},               // olive ash
        {Color::Hex(0xD9DCE0), Color::Hex(0xB3B8BF), Color::Hex(0x7F8691), Color::Hex(0x5C524A)},               // driftwood
    }};
    return woods;
}

void TargetArt::Draw(Canvas& canvas, engine::Vec2 o, float r, const Wood& wood) {
    Circle disc(o, r);
    // The end grain, painted only as far as the bark (drawn over its edge) leaves it visible.
    canvas.Fill(Circle(o, 0.9f * r), RadialGradient(o + engine::Vec2{-0.3f, -0.3f} * r, 1.4f * r, wood.light, wood.grain));

    // Growth rings around a heart a little off the middle, as in a real log.
    engine::Vec2 heart = o + engine::Vec2{0.05f, 0.04f} * r;
    const float rings[] = {0.13f, 0.25f, 0.36f, 0.49f, 0.6f, 0.72f};
    for (float ring : rings) canvas.Fill(Ring(heart, ring * r, 0.022f * r), wood.rings.WithAlpha(0.55f));
    canvas.Fill(Circle(heart, 0.045f * r), wood.rings);

    // Drying checks: thin wedges that open at the bark and taper toward the heart, kinked
    // once on the way.
    const float checks[][3] = {{35, 0.5f, 2}, {160, 0.6f, -3}, {248, 0.42f, 3}, {302, 0.68f, -2}};
    for (const auto& check : checks) canvas.Fill(Check(o, r, check[0], check[1], check[2]), wood.rings.WithAlpha(0.8f));

    canvas.Fill(Ring(o, 0.935f * r, 0.13f * r), wood.bark);
    canvas.Fill(Ring(o, 0.87f * r, 0.02f * r), wood.rings);
    for (int i = 0; i < 18; ++i)
        canvas.Fill(Circle(o + ScreenAngle::Direction(i * 20.0f + 7) * (0.935f * r), 0.022f * r),
                    Palette::Ink.WithAlpha(0.35f));
    Shading::Bevel(canvas, disc, {-1, -1}, 0.09f * r, Palette::Highlight, Palette::Shadow);
}

} // namespace art
