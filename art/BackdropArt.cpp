/*
 * Paints the game's backdrops: a vertical fade between two colours, a round glow and darkened
 * edges. Each backdrop is a row in one of two colour tables, one for ordinary skies and one for
 * bosses. The public methods pick a row and a name, and Drawn fills a canvas through SkyPaint,
 * which works out the colour of each pixel from its position.
 */
#include "art/BackdropArt.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "art/Canvas.h"
#include "art/Palette.h"
#include "art/PictureNames.h"
#include "art/RoundedRect.h"

namespace art {

namespace {

// In pixels. At the 32 pixels per unit given in Drawn, a backdrop is 5.625 units wide and 10 high.
constexpr int kWidth = 180, kHeight = 320;

struct Sky {
    // top is the colour at y 0, bottom the one the fade approaches at kHeight, and glow the tint
    // mixed in around kGlowAt.
    engine::Color top, bottom, glow;
};

// The row number is the sky number given to Picture, and it also picks the name in
// PictureNames::Backdrops, so both must keep the same order.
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

// The bosses' skies, in PictureNames::Bosses order: dark, so that the boss stands out,
// each tinted after its boss.
constexpr Sky kBossSkies[] = {
    {engine::Color::Hex(0x4A3A12), engine::Color::Hex(0x160F04), engine::Color::Hex(0xC8A040)},  // cheese
    {engine::Color::Hex(0x1E2A5A), engine::Color::Hex(0x080C20), engine::Color::Hex(0x6A84D0)},  // shield
    {engine::Color::Hex(0x2E2E36), engine::Color::Hex(0x0C0C10), engine::Color::Hex(0x7A7A90)},  // tyre
    {engine::Color::Hex(0x5A1E18), engine::Color::Hex(0x1A0806), engine::Color::Hex(0xD0603A)},  // pizza
    {engine::Color::Hex(0x2A1A4E), engine::Color::Hex(0x0A0618), engine::Color::Hex(0x8A5CD0)},  // planet
    {engine::Color::Hex(0x3A3020), engine::Color::Hex(0x100C06), engine::Color::Hex(0xB09060)},  // clock
    {engine::Color::Hex(0x5A2442), engine::Color::Hex(0x1A0814), engine::Color::Hex(0xE070A8)},  // donut
    {engine::Color::Hex(0x123A4A), engine::Color::Hex(0x041218), engine::Color::Hex(0x40A0C0)},  // compass
    {engine::Color::Hex(0x3A0E2A), engine::Color::Hex(0x10040C), engine::Color::Hex(0xD03A70)},  // record
    {engine::Color::Hex(0x3E2812), engine::Color::Hex(0x120A04), engine::Color::Hex(0xA87040)},  // cookie
    {engine::Color::Hex(0x0E3A5A), engine::Color::Hex(0x04101C), engine::Color::Hex(0xE05050)},  // lifebuoy
    {engine::Color::Hex(0x1E4A1E), engine::Color::Hex(0x061606), engine::Color::Hex(0xE0C040)},  // sunflower
    {engine::Color::Hex(0x14462A), engine::Color::Hex(0x04140A), engine::Color::Hex(0xE05070)},  // melon
    {engine::Color::Hex(0x5A3210), engine::Color::Hex(0x1A0C02), engine::Color::Hex(0xFFA040)},  // orange
    {engine::Color::Hex(0x28323E), engine::Color::Hex(0x0A0E12), engine::Color::Hex(0x90A8C0)},  // gear
    {engine::Color::Hex(0x163A22), engine::Color::Hex(0x06120A), engine::Color::Hex(0xC04040)},  // dartboard
    {engine::Color::Hex(0x3A1A12), engine::Color::Hex(0x100604), engine::Color::Hex(0xE0E6F0)},  // sawblade
    {engine::Color::Hex(0x6A3A0E), engine::Color::Hex(0x2A0E04), engine::Color::Hex(0xFFD050)},  // sun
    {engine::Color::Hex(0x0E1430), engine::Color::Hex(0x02040E), engine::Color::Hex(0xB0B8D8)},  // moon
    {engine::Color::Hex(0x0E4A60), engine::Color::Hex(0x04182A), engine::Color::Hex(0xF0E090)},  // beach ball
    {engine::Color::Hex(0x1A3A5E), engine::Color::Hex(0x081426), engine::Color::Hex(0xC8F0FF)},  // snowflake
    {engine::Color::Hex(0x4A1420), engine::Color::Hex(0x160408), engine::Color::Hex(0xE0A060)},  // pie
    {engine::Color::Hex(0x3A2A14), engine::Color::Hex(0x140C04), engine::Color::Hex(0xC0A070)},  // wagon wheel
    {engine::Color::Hex(0x2A0A2E), engine::Color::Hex(0x0C020E), engine::Color::Hex(0x40D8F0)},  // eye
};
// Catches a boss added without a sky, or the reverse. It compares only the counts; the order has
// to be kept by hand.
static_assert(std::size(kBossSkies) == PictureNames::Bosses.size());

// The whole backdrop in one pass: the sky fading downward, under a soft glow where the
// target turns (a little above the middle of the view), under darkened corners.
class SkyPaint : public Paint {
public:
    // Only a reference is kept, so the Sky must outlive the paint. The table rows do, as they last
    // for the whole run.
    explicit SkyPaint(const Sky& sky) : sky_(sky) {}
    void Span(engine::Vec2 first, int count, ColourRun& out) const override {
        // A span lies on one row, so the fade is worked out once for all its pixels. At y 160 it
        // is halfway from top to bottom.
        engine::Color sky = engine::Color::Lerp(sky_.top, sky_.bottom, first.y / kHeight);
        for (int i = 0; i < count; ++i) {
            engine::Vec2 p{first.x + i, first.y};
            // Strongest at the centre and fading evenly with distance: 0.45 at 0 pixels, 0.225 at
            // 55, and nothing from 110 on. Without the min the strength would turn negative beyond
            // the radius.
            float glow = kGlowAlpha * (1 - std::min((p - kGlowAt).Length() / kGlowRadius, 1.0f));
            // Grows the other way, from nothing in the middle to 0.35 at 95 pixels. A corner is
            // about 184 pixels away, which gives about 0.68, just short of the full 0.7.
            float shade = kShadeAlpha * std::min((p - kMiddle).Length() / kShadeRadius, 1.0f);
            // The glow is mixed into the sky first and the shade laid over the result, so the
            // darkening dims the glow too.
            engine::Color c = engine::Color::Lerp(engine::Color::Lerp(sky, sky_.glow, glow), Palette::Ink, shade);
            out.Set(i, c.r, c.g, c.b, 1);
        }
    }

private:
    const Sky& sky_;
    // At (90, 128), which is 32 pixels, or one unit, above the middle of the picture at (90, 160).
    static constexpr engine::Vec2 kGlowAt{kWidth * 0.5f, kHeight * 0.4f};
    static constexpr float kGlowRadius = 110, kGlowAlpha = 0.45f;
    static constexpr engine::Vec2 kMiddle{kWidth * 0.5f, kHeight * 0.5f};
    static constexpr float kShadeRadius = 190, kShadeAlpha = 0.7f;
};

engine::Picture Drawn(const Sky& sky, const std::string& name) {
    Canvas canvas(kWidth, kHeight);
    // A corner radius of 0 keeps the corners square, so the paint reaches the whole canvas.
    canvas.Fill(RoundedRect(0, 0, kWidth, kHeight, 0), SkyPaint(sky));
    return std::move(canvas).ToPicture(name, 32);
}

} // namespace

// sky indexes both tables directly, so it must lie from 0 to kSkies - 1.
engine::Picture BackdropArt::Picture(int sky) { return Drawn(kSkyColours[sky], PictureNames::Backdrops[static_cast<std::size_t>(sky)]); }

// boss must be below PictureNames::Bosses.size(), the length the assertion above ties kBossSkies
// to.
engine::Picture BackdropArt::BossPicture(std::size_t boss) { return Drawn(kBossSkies[boss], PictureNames::BossBackdrop(boss)); }

} // namespace art
