#include "art/IconArt.h"

#include <vector>

#include "art/Capsule.h"
#include "art/Circle.h"
#include "art/Grown.h"
#include "art/Palette.h"
#include "art/PictureNames.h"
#include "art/Polygon.h"
#include "art/RoundedRect.h"
#include "art/ScreenAngle.h"
#include "art/Sector.h"

namespace art {

namespace {

using engine::Vec2;

constexpr engine::Color kInk = Palette::White;
constexpr float kStroke = 12;  // the width of the icons' lines
constexpr Vec2 kMiddle{IconArt::kSize * 0.5f, IconArt::kSize * 0.5f};

// A polygon with its corners rounded by `radius`.
void FillRounded(Canvas& canvas, std::vector<Vec2> points, float radius) {
    Polygon polygon(std::move(points));
    canvas.Fill(Grown(polygon, radius), kInk);
}

void Line(Canvas& canvas, Vec2 a, Vec2 b, float width = kStroke) { canvas.Fill(Capsule(a, b, width), kInk); }

// The speaker of the sound icons, facing right.
void Speaker(Canvas& canvas) {
    FillRounded(canvas, {{14, 37}, {28, 37}, {46, 20}, {46, 76}, {28, 59}, {14, 59}}, 3);
}

// The beamed pair of notes of the music icons.
void Notes(Canvas& canvas) {
    for (Vec2 head : {Vec2{30, 70}, Vec2{66, 62}}) {
        canvas.Fill(Polygon::Ellipse(head, 12, 9, 25), kInk);
        Line(canvas, head + Vec2{9, -2}, head + Vec2{9, -46}, 7);
    }
    FillRounded(canvas, {{36, 22}, {78, 12}, {78, 24}, {36, 34}}, 2);
}

} // namespace

const std::array<IconArt::Icon, 16>& IconArt::All() {
    static const std::array<Icon, 16> icons{{
        {PictureNames::PlayIcon, Play},         {PictureNames::RestartIcon, Restart},
        {PictureNames::ShopIcon, Shop},         {PictureNames::SettingsIcon, Settings},
        {PictureNames::SoundOnIcon, SoundOn},   {PictureNames::SoundOffIcon, SoundOff},
        {PictureNames::MusicOnIcon, MusicOn},   {PictureNames::MusicOffIcon, MusicOff},
        {PictureNames::MotionOnIcon, MotionOn}, {PictureNames::MotionOffIcon, MotionOff},
        {PictureNames::StarIcon, Star},         {PictureNames::GiftIcon, Gift},
        {PictureNames::VideoIcon, Video},       {PictureNames::BackIcon, Back},
        {PictureNames::LockIcon, Lock},         {PictureNames::CheckIcon, Check},
    }};
    return icons;
}

void IconArt::Play(Canvas& canvas) { FillRounded(canvas, {{33, 22}, {33, 74}, {76, 48}}, 6); }

void IconArt::Restart(Canvas& canvas) {
    // An arc turning counter-clockwise from the top round to the right, the arrowhead at
    // its top end pointing on, clockwise.
    canvas.Fill(Sector(kMiddle, 19, 19 + kStroke, 90, 285), kInk);
    FillRounded(canvas, {{48, 5}, {68, 23}, {48, 40}}, 2);
}

void IconArt::Shop(Canvas& canvas) {
    // A shopping bag: the handle's arch over a body that widens downward.
    canvas.Fill(Sector({48, 40}, 10, 17, 0, 180), kInk);
    FillRounded(canvas, {{24, 38}, {72, 38}, {78, 82}, {18, 82}}, 4);
    canvas.Erase(Circle({36, 50}, 3.5f));
    canvas.Erase(Circle({60, 50}, 3.5f));
}

void IconArt::Settings(Canvas& canvas) {
    // A gear of eight square teeth with a hole.
    std::vector<Vec2> outline;
    for (int tooth = 0; tooth < 8; ++tooth) {
        float at = tooth * 45.0f;
        for (auto [offset, radius] : {std::pair{-22.5f, 28.0f}, {-11.0f, 28.0f}, {-8.0f, 40.0f}, {8.0f, 40.0f},
                                      {11.0f, 28.0f}})
            outline.push_back(kMiddle + ScreenAngle::Direction(at + offset) * radius);
    }
    FillRounded(canvas, std::move(outline), 2);
    canvas.Erase(Circle(kMiddle, 12));
}

void IconArt::SoundOn(Canvas& canvas) {
    Speaker(canvas);
    Vec2 mouth{48, 48};
    canvas.Fill(Sector(mouth, 10, 17, -40, 80), kInk);
    canvas.Fill(Sector(mouth, 25, 32, -45, 90), kInk);
}

void IconArt::SoundOff(Canvas& canvas) {
    Speaker(canvas);
    Line(canvas, {60, 36}, {82, 60}, 9);
    Line(canvas, {60, 60}, {82, 36}, 9);
}

void IconArt::MusicOn(Canvas& canvas) { Notes(canvas); }

void IconArt::MusicOff(Canvas& canvas) {
    Notes(canvas);
    // The slash, with a clear margin cut round it so it stands apart from the notes.
    Vec2 from{14, 14}, to{82, 82};
    canvas.Erase(Capsule(from, to, kStroke + 10));
    Line(canvas, from, to, 9);
}

void IconArt::MotionOn(Canvas& canvas) {
    canvas.Fill(Circle({62, 48}, 18), kInk);
    for (float y : {34.0f, 48.0f, 62.0f}) Line(canvas, {14, y}, {y == 48 ? 34.0f : 30.0f, y}, 8);
}

void IconArt::MotionOff(Canvas& canvas) {
    canvas.Fill(Circle(kMiddle, 20), kInk);
    Vec2 from{14, 14}, to{82, 82};
    canvas.Erase(Capsule(from, to, kStroke + 10));
    Line(canvas, from, to, 9);
}

void IconArt::Star(Canvas& canvas) {
    Polygon star = Polygon::Star({48, 51}, 40, 17, 10, 90);
    canvas.Fill(Grown(star, 3), kInk);
}

void IconArt::Gift(Canvas& canvas) {
    canvas.Fill(RoundedRect(19, 46, 58, 38, 4), kInk);
    canvas.Fill(RoundedRect(14, 32, 68, 15, 4), kInk);
    // The ribbon shows as clear gaps between the box's quarters.
    canvas.Erase(RoundedRect(44, 32, 8, 52, 0));
    canvas.Erase(RoundedRect(14, 46, 68, 3, 0));
    // The bow: two loops over the lid.
    for (auto [centre, degrees] : {std::pair{Vec2{37, 22}, -25.0f}, {Vec2{59, 22}, 25.0f}}) {
        canvas.Fill(Polygon::Ellipse(centre, 13, 7, degrees), kInk);
        canvas.Erase(Polygon::Ellipse(centre, 6, 2.5f, degrees));
    }
}

void IconArt::Video(Canvas& canvas) {
    // A film camera: the body and the lens hood.
    canvas.Fill(RoundedRect(10, 28, 54, 40, 9), kInk);
    FillRounded(canvas, {{66, 44}, {84, 31}, {84, 65}, {66, 52}}, 3);
    canvas.Erase(Polygon({{30, 38}, {30, 58}, {46, 48}}));
}

void IconArt::Back(Canvas& canvas) {
    Vec2 tip{22, 48};
    Line(canvas, tip, {76, 48});
    Line(canvas, tip, {44, 26});
    Line(canvas, tip, {44, 70});
}

void IconArt::Lock(Canvas& canvas) {
    // The shackle: an arch with legs down into the body.
    Vec2 arch{48, 34};
    canvas.Fill(Sector(arch, 12, 20, 0, 180), kInk);
    canvas.Fill(RoundedRect(28, 33, 8, 14, 0), kInk);
    canvas.Fill(RoundedRect(60, 33, 8, 14, 0), kInk);
    canvas.Fill(RoundedRect(20, 44, 56, 42, 8), kInk);
    canvas.Erase(Circle({48, 60}, 6));
    canvas.Erase(Polygon({{45, 62}, {51, 62}, {53, 75}, {43, 75}}));
}

void IconArt::Check(Canvas& canvas) {
    Vec2 corner{40, 68};
    Line(canvas, {20, 48}, corner, 14);
    Line(canvas, corner, {78, 28}, 14);
}

} // namespace art
