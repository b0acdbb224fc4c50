#include "art/BackdropArt.h"

#include <algorithm>
#include <cmath>

#include "art/Canvas.h"
#include "art/Palette.h"
#include "art/PictureNames.h"
#include "art/RoundedRect.h"

namespace art {

namespace {

constexpr int kWidth = 180, kHeight = 320;

// The whole backdrop in one pass: night blue fading downward, under a soft glow where the
// target turns (a little above the middle of the view), under darkened corners.
class NightPaint : public Paint {
public:
    void Span(engine::Vec2 first, int count, ColourRun& out) const override {
        engine::Color sky = engine::Color::Lerp(Palette::NightTop, Palette::NightBottom, first.y / kHeight);
        for (int i = 0; i < count; ++i) {
            engine::Vec2 p{first.x + i, first.y};
            float glow = kGlowAlpha * (1 - std::min((p - kGlowAt).Length() / kGlowRadius, 1.0f));
            float shade = kShadeAlpha * std::min((p - kMiddle).Length() / kShadeRadius, 1.0f);
            engine::Color c = engine::Color::Lerp(engine::Color::Lerp(sky, Palette::Glow, glow), Palette::Ink, shade);
            out.Set(i, c.r, c.g, c.b, 1);
        }
    }

private:
    static constexpr engine::Vec2 kGlowAt{kWidth * 0.5f, kHeight * 0.4f};
    static constexpr float kGlowRadius = 110, kGlowAlpha = 0.45f;
    static constexpr engine::Vec2 kMiddle{kWidth * 0.5f, kHeight * 0.5f};
    static constexpr float kShadeRadius = 190, kShadeAlpha = 0.7f;
};

} // namespace

engine::Picture BackdropArt::Picture() {
    Canvas canvas(kWidth, kHeight);
    canvas.Fill(RoundedRect(0, 0, kWidth, kHeight, 0), NightPaint());
    return canvas.ToPicture(PictureNames::Backdrop, 32);
}

} // namespace art
