#include "art/TargetArt.h"

#include "art/Capsule.h"
#include "art/Circle.h"
#include "art/Palette.h"
#include "art/RadialGradient.h"
#include "art/Ring.h"
#include "art/ScreenAngle.h"
#include "art/Shading.h"

namespace art {

void TargetArt::Draw(Canvas& canvas, engine::Vec2 o, float r) {
    Circle disc(o, r);
    canvas.Fill(disc, RadialGradient(o + engine::Vec2{-0.3f, -0.3f} * r, 1.4f * r, Palette::WoodLight, Palette::Wood));

    // Growth rings around a heart a little off the middle, as in a real log.
    engine::Vec2 heart = o + engine::Vec2{0.05f, 0.04f} * r;
    const float rings[] = {0.13f, 0.25f, 0.36f, 0.49f, 0.6f, 0.72f};
    for (float ring : rings) canvas.Fill(Ring(heart, ring * r, 0.022f * r), Palette::WoodDark.WithAlpha(0.55f));
    canvas.Fill(Circle(heart, 0.045f * r), Palette::WoodDark);

    // Drying cracks from the heart.
    const float cracks[][2] = {{28, 0.52f}, {150, 0.38f}, {250, 0.6f}, {320, 0.3f}};
    for (const auto& crack : cracks) {
        engine::Vec2 dir = ScreenAngle::Direction(crack[0]);
        canvas.Fill(Capsule(heart + dir * (0.08f * r), heart + dir * (crack[1] * r), 0.025f * r), Palette::WoodDark);
    }

    canvas.Fill(Ring(o, 0.935f * r, 0.13f * r), Palette::Bark);
    canvas.Fill(Ring(o, 0.87f * r, 0.02f * r), Palette::WoodDark);
    for (int i = 0; i < 18; ++i)
        canvas.Fill(Circle(o + ScreenAngle::Direction(i * 20.0f + 7) * (0.935f * r), 0.022f * r),
                    Palette::Ink.WithAlpha(0.35f));
    Shading::Bevel(canvas, disc, {-1, -1}, 0.14f * r, Palette::Highlight, Palette::Shadow);
}

} // namespace art
