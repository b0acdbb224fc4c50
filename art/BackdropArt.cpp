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

struct Sky {
    engine::Color top, bottom, glow;
};

constexpr Sky kSkyColours[BackdropArt::kSkies] = {
    {Palette::NightTop, Palette::NightBottom, Palette::Glow},
    {engine::Color::Hex(0x4A2A5E), engine::Color::Hex(0x160C22), engine::Color::Hex(0x9A4F8E)},  // dusk
    {engine::Color::Hex(0x1F4A3E), engine::Color::Hex(0x081A16), engine::Color::Hex(0x3F8A6A)},  // forest
    {engine::Color::Hex(0x5A2A22), engine::Color::Hex(0x1E0A08), engine::Color::Hex(0xB0503A)},  // ember
    {engine::Color::Hex(0x2A4A7A), engine::Color::Hex(0x0A1430), engine::Color::Hex(0xE0A070)},  // dawn
    {engine::Color::Hex(0x0E4A5E), engine::Color::Hex(0x031820), engine::Color::Hex(0x3AA6B8)},  // ocean
    {engine::Color::Hex(0x3A3F4A), engine::Color::Hex(0x101216), engine::Color::Hex(0x8A94A8)},  // storm
    {engine::Color::Hex(0x142A3A), engine::Color::Hex(0x060A14), engine::Color::Hex(0x5AD08A)},  // aurora
};

// The whole backdrop in one pass: the sky fading downward, under a soft glow where the
// target turns (a little above the middle of the view), under darkened corners.
class SkyPaint : public Paint {
public:
    explicit SkyPaint(const Sky& sky) : sky_(sky) {}
    void Span(engine::Vec2 first, int count, ColourRun& out) const override {
        engine::Color sky = engine::Color::Lerp(sky_.top, sky_.bottom, first.y / kHeight);
        for (int i = 0; i < count; ++i) {
            engine::Vec2 p{first.x + i, first.y};
            float glow = kGlowAlpha * (1 - std::min((p - kGlowAt).Length() / kGlowRadius, 1.0f));
            float shade = kShadeAlpha * std::min((p - kMiddle).Length() / kShadeRadius, 1.0f);
            engine::Color c = engine::Color::Lerp(engine::Color::Lerp(sky, sky_.glow, glow), Palette::Ink, shade);
            out.Set(i, c.r, c.g, c.b, 1);
        }
    }

private:
    const Sky& sky_;
    static constexpr engine::Vec2 kGlowAt{kWidth * 0.5f, kHeight * 0.4f};
    static constexpr float kGlowRadius = 110, kGlowAlpha = 0.45f;
    static constexpr engine::Vec2 kMiddle{kWidth * 0.5f, kHeight * 0.5f};
    static constexpr float kShadeRadius = 190, kShadeAlpha = 0.7f;
};

} // namespace

engine::Picture BackdropArt::Picture(int sky) {
    Canvas canvas(kWidth, kHeight);
    canvas.Fill(RoundedRect(0, 0, kWidth, kHeight, 0), SkyPaint(kSkyColours[sky]));
    return std::move(canvas).ToPicture(PictureNames::Backdrops[static_cast<std::size_t>(sky)], 32);
}

} // namespace art
