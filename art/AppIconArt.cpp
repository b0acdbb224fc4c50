#include "art/AppIconArt.h"

#include "art/Canvas.h"
#include "art/KnifeArt.h"
#include "art/KnifeStyles.h"
#include "art/LinearGradient.h"
#include "art/Palette.h"
#include "art/RoundedRect.h"
#include "art/ScreenAngle.h"
#include "art/TargetArt.h"

namespace art {

engine::Picture AppIconArt::Picture(int size) {
    Canvas canvas(size, size);
    float s = static_cast<float>(size);
    canvas.Fill(RoundedRect(0, 0, s, s, 0.22f * s),
                LinearGradient({0, 0}, {0, s}, Palette::Glow, Palette::NightBottom));
    engine::Vec2 centre{0.5f * s, 0.42f * s};
    float radius = 0.27f * s;
    // The knives point at the centre with their tips well inside the rim; the target is
    // drawn over their blades.
    const auto& skins = KnifeStyles::Skins();
    const float knives[][2] = {{270, 0}, {30, 3}, {150, 1}};
    for (const auto& knife : knives) {
        float at = knife[0];
        engine::Vec2 tip = centre + ScreenAngle::Direction(at) * (0.5f * radius);
        // The knife reaches out to 1.7 radii from the centre.
        Frame frame{tip, {KnifeArt::kWidth * 0.5f, 0}, 1.2f * radius / KnifeArt::kHeight, at + 90};
        KnifeArt::Draw(canvas, frame, skins[static_cast<int>(knife[1])]);
    }
    TargetArt::Draw(canvas, centre, radius, TargetArt::Woods()[0]);
    return std::move(canvas).ToPicture("app_icon", 1);
}

} // namespace art
