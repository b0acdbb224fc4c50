#include "art/UiArt.h"

#include "art/Canvas.h"
#include "art/Circle.h"
#include "art/Intersection.h"
#include "art/Palette.h"
#include "art/PictureNames.h"
#include "art/Ring.h"
#include "art/RoundedRect.h"

namespace art {

namespace {

// A rounded slab: the face is the whole picture but its bottom `lip` rows; the lip shows
// below it (drawn only where the face leaves it visible).
engine::Picture Slab(const char* name, int width, int height, float radius, float lip) {
    Canvas canvas(width, height);
    RoundedRect whole(0, 0, width, height, radius);
    RoundedRect below(0, height - lip - radius, width, lip + radius, 0);
    canvas.Fill(Intersection(below, whole), Palette::Mist);
    canvas.Fill(RoundedRect(0, 0, width, height - lip, radius), Palette::White);
    return std::move(canvas).ToPicture(name, 1);
}

} // namespace

engine::Picture UiArt::Button() { return Slab(PictureNames::Button, 360, 128, 40, 12); }

// The border holds the corners' 48 pixels and, below them, the lip's 16; the middle is one
// colour, 16 pixels so that it keeps a texel or more at any density.
engine::Picture UiArt::Panel() {
    constexpr int kSize = static_cast<int>(kPanelBorder) * 2 + 16;
    return Slab(PictureNames::Panel, kSize, kSize, 48, 16);
}

engine::Picture UiArt::RoundButton() {
    constexpr int kSize = 144;
    constexpr float kLip = 8, kRadius = (kSize - kLip) * 0.5f;
    // The lip is a smaller disc set lower, so it shows below the face only: one the face's
    // size would widen the sides into straight lines between the two.
    constexpr float kLipRadius = kRadius - kLip * 0.5f;
    Canvas canvas(kSize, kSize);
    canvas.Fill(Circle({kSize * 0.5f, kSize - kLipRadius}, kLipRadius), Palette::Mist);
    canvas.Fill(Circle({kSize * 0.5f, kRadius}, kRadius), Palette::White);
    return std::move(canvas).ToPicture(PictureNames::RoundButton, 1);
}

engine::Picture UiArt::CountdownRing() {
    constexpr int kSize = 240;
    constexpr float kWidth = 26;
    Canvas canvas(kSize, kSize);
    canvas.Fill(Ring({kSize * 0.5f, kSize * 0.5f}, (kSize - kWidth) * 0.5f - 1, kWidth), Palette::White);
    return std::move(canvas).ToPicture(PictureNames::CountdownRing, 1);
}

// Dark outside, white inside, clear in the middle. The bands are 6 and 7 pixels.
engine::Picture UiArt::FocusRing() {
    constexpr int kSize = static_cast<int>(kFocusBorder) * 2 + 16;
    constexpr float kRadius = 46, kDark = 6, kLight = 7;
    Canvas canvas(kSize, kSize);
    canvas.Fill(RoundedRect(0, 0, kSize, kSize, kRadius), Palette::Ink);
    canvas.Fill(RoundedRect(kDark, kDark, kSize - 2 * kDark, kSize - 2 * kDark, kRadius - kDark), Palette::White);
    constexpr float kHole = kDark + kLight;
    canvas.Erase(RoundedRect(kHole, kHole, kSize - 2 * kHole, kSize - 2 * kHole, kRadius - kHole));
    return std::move(canvas).ToPicture(PictureNames::FocusRing, 1);
}

engine::Picture UiArt::FocusRingRound() {
    constexpr int kSize = 176;
    constexpr float kDark = 6, kLight = 7, kOuter = kSize * 0.5f;
    Canvas canvas(kSize, kSize);
    const engine::Vec2 centre{kOuter, kOuter};
    canvas.Fill(Ring(centre, kOuter - kDark * 0.5f, kDark), Palette::Ink);
    canvas.Fill(Ring(centre, kOuter - kDark - kLight * 0.5f, kLight), Palette::White);
    return std::move(canvas).ToPicture(PictureNames::FocusRingRound, 1);
}

} // namespace art
