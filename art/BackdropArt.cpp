#include "art/BackdropArt.h"

#include "art/Canvas.h"
#include "art/Circle.h"
#include "art/LinearGradient.h"
#include "art/Palette.h"
#include "art/PictureNames.h"
#include "art/RadialGradient.h"
#include "art/RoundedRect.h"

namespace art {

engine::Picture BackdropArt::Picture() {
    constexpr int kWidth = 180, kHeight = 320;
    Canvas canvas(kWidth, kHeight);
    RoundedRect all(0, 0, kWidth, kHeight, 0);
    canvas.Fill(all, LinearGradient({0, 0}, {0, kHeight}, Palette::NightTop, Palette::NightBottom));
    // The glow sits where the target turns, a little above the middle of the view.
    engine::Vec2 glow{kWidth * 0.5f, kHeight * 0.4f};
    canvas.Fill(Circle(glow, 110), RadialGradient(glow, 110, Palette::Glow.WithAlpha(0.45f), Palette::Glow.WithAlpha(0)));
    engine::Vec2 middle{kWidth * 0.5f, kHeight * 0.5f};
    canvas.Fill(all, RadialGradient(middle, 190, Palette::Ink.WithAlpha(0), Palette::Ink.WithAlpha(0.7f)));
    return canvas.ToPicture(PictureNames::Backdrop, 32);
}

} // namespace art
