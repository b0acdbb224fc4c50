#include "art/GuardPlateArt.h"

#include "art/Circle.h"
#include "art/RadialGradient.h"
#include "art/Palette.h"
#include "art/ScreenAngle.h"
#include "art/Sector.h"
#include "art/Shading.h"

namespace art {

namespace {

constexpr float kInner = GuardPlateArt::kRimRadius - 2;  // a little into the wood, no gap under it
constexpr float kOuter = GuardPlateArt::kRimRadius + 54;
constexpr float kFrame = 5;       // the darker frame round the raised face
constexpr float kRivetRadius = 3.4f;

constexpr engine::Color kFrameInner = engine::Color::Hex(0x33496B);
constexpr engine::Color kFrameOuter = engine::Color::Hex(0x5E7BA3);
constexpr engine::Color kFaceInner = engine::Color::Hex(0x6F8DB8);
constexpr engine::Color kFaceOuter = engine::Color::Hex(0xC3D4EC);
constexpr engine::Color kRivet = engine::Color::Hex(0x2A3A55);

} // namespace

void GuardPlateArt::Draw(Canvas& canvas) {
    const engine::Vec2 centre{canvas.Width() * 0.5f, canvas.Height() * 0.5f + kAboveRim + kRimRadius};
    constexpr float kStart = 90 - kHalfDegrees, kSweep = 2 * kHalfDegrees;
    canvas.Fill(Sector(centre, kInner, kOuter, kStart, kSweep), RadialGradient(centre, kOuter, kFrameInner, kFrameOuter));
    // The face: inset by the frame along the band and across its ends, so that two plates
    // side by side show a seam of frame where they meet.
    const float inset = kFrame / kRimRadius * 57.29578f;
    const Sector face(centre, kInner + kFrame, kOuter - kFrame, kStart + inset, kSweep - 2 * inset);
    canvas.Fill(face, RadialGradient(centre, kOuter, kFaceInner, kFaceOuter));
    Shading::Bevel(canvas, face, {-1, -1}, 4, Palette::Highlight, Palette::Shadow);
    // A bright line along the outer edge, where the light catches it.
    canvas.Fill(Sector(centre, kOuter - kFrame - 2.5f, kOuter - kFrame, kStart + inset, kSweep - 2 * inset),
                engine::Color::Hex(0xFFFFFF, 0.55f));
    for (float side : {-1.0f, 1.0f}) {
        const engine::Vec2 at = centre + ScreenAngle::Direction(90 + side * (kHalfDegrees - 4.5f)) * (kRimRadius + 27);
        canvas.Fill(Circle(at, kRivetRadius + 1), kRivet);
        canvas.Fill(Circle(at, kRivetRadius), engine::Color::Hex(0x8FA6C8));
        canvas.Fill(Circle(at + engine::Vec2{-0.9f, -0.9f}, 1.3f), engine::Color::Hex(0xFFFFFF, 0.8f));
    }
}

} // namespace art
