/*
 * Draws a knife by building its parts in design pixels and mapping them through a Frame, so one
 * set of numbers serves at any place, size and turn. The handle goes down first, then the blade,
 * then the guard across their joint. BladeOutline supplies the points, Placed turns them into a
 * canvas polygon, and Bar does the same for straight strokes. Picture runs the same drawing on a
 * canvas cut to the scaled design box.
 */
#include "art/KnifeArt.h"

#include <cmath>
#include <vector>

#include "art/Capsule.h"
#include "art/Circle.h"
#include "art/LinearGradient.h"
#include "art/Polygon.h"

namespace art {

namespace {

using engine::Vec2;
using Points = std::vector<Vec2>;
using Blade = KnifeStyle::Blade;

// This must stay at half of KnifeArt::kWidth, since the header promises the tip at the middle of
// the top edge.
constexpr Vec2 kTip{20, 0};
// The guard's stroke, 9 wide about y = 94, starts at 89.5 and so hides the blade's square end
// here.
constexpr float kBladeBase = 90;

// Appends a quadratic curve from the last point through `control` to `to`.
void CurveTo(Points& points, Vec2 control, Vec2 to, int steps = 6) {
    // The list must not be empty. The last point is copied because push_back may move the storage,
    // and the loop starts at 1 so that it is not added twice.
    Vec2 from = points.back();
    for (int i = 1; i <= steps; ++i) {
        float t = float(i) / steps, u = 1 - t;
        points.push_back(from * (u * u) + control * (2 * u * t) + to * (t * t));
    }
}

// Gives count * 2 + 1 points: even ones lie on the line, odd ones are shifted left by `depth`.
// That cuts into the blade only on its right edge.
Points Teeth(Vec2 from, Vec2 to, int count, float depth) {
    Points points;
    for (int i = 0; i <= count * 2; ++i) {
        float t = float(i) / (count * 2);
        Vec2 p = from + (to - from) * t;
        points.push_back({p.x + (i % 2 ? -depth : 0), p.y});
    }
    return points;
}

// The blade outline in design pixels, tip first and then clockwise on screen.
Points BladeOutline(Blade blade) {
    Points p{kTip};
    switch (blade) {
    case Blade::Classic:
        CurveTo(p, {31, 14}, {31, 42});
        p.insert(p.end(), {{31, kBladeBase}, {9, kBladeBase}, {9, 30}});
        CurveTo(p, {9, 10}, kTip);
        break;
    case Blade::Dagger:
        p.insert(p.end(), {{26, 18}, {30, kBladeBase}, {10, kBladeBase}, {14, 18}});
        break;
    case Blade::Cleaver:
        p.insert(p.end(), {{35, 9}, {35, kBladeBase}, {5, kBladeBase}, {5, 13}});
        break;
    case Blade::Scimitar:
        CurveTo(p, {38, 34}, {30, kBladeBase});
        p.push_back({10, kBladeBase});
        CurveTo(p, {10, 36}, kTip);
        break;
    case Blade::Wavy:
        // Down the right side, then back up the left, to keep the outline in order. The half width
        // grows from about 5.5 at y = 8 to 11 at the base, where the sway is sin(3 pi), about 0,
        // so the blade meets the guard centred on x = 20.
        for (int side : {1, -1})
            for (int i = 0; i <= 12; ++i) {
                float y = side > 0 ? 8 + i * (kBladeBase - 8) / 12 : kBladeBase - i * (kBladeBase - 8) / 12;
                float half = 5 + 6 * (y / kBladeBase);
                float sway = 4 * std::sin(y / kBladeBase * 3 * 3.14159265f);
                p.push_back({20 + sway + side * half, y});
            }
        break;
    case Blade::Tanto:
        p.insert(p.end(), {{31, 22}, {31, kBladeBase}, {9, kBladeBase}, {9, 12}});
        break;
    case Blade::Serrated: {
        CurveTo(p, {31, 14}, {31, 42});
        Points teeth = Teeth({31, 42}, {31, kBladeBase - 4}, 6, 4);
        // The first tooth point is skipped: it is {31, 42}, where the curve has just ended.
        p.insert(p.end(), teeth.begin() + 1, teeth.end());
        p.insert(p.end(), {{31, kBladeBase}, {9, kBladeBase}, {9, 30}});
        CurveTo(p, {9, 10}, kTip);
        break;
    }
    case Blade::Needle:
        p.insert(p.end(), {{23, 12}, {27, kBladeBase}, {13, kBladeBase}, {17, 12}});
        break;
    }
    return p;
}

// Where the blade turns from its light flat to its dark bevel.
float BevelLine(Blade blade) { return blade == Blade::Tanto ? 27.0f : 20.0f; }

Polygon Placed(const Points& design, const Frame& frame) {
    Points placed;
    placed.reserve(design.size());
    for (Vec2 p : design) placed.push_back(frame(p));
    return Polygon(std::move(placed));
}

void Bar(Canvas& canvas, const Frame& frame, Vec2 a, Vec2 b, float thickness, engine::Color color) {
    canvas.Fill(Capsule(frame(a), frame(b), frame.Length(thickness)), color);
}

// The pommel comes last, over the handle's lower end. The wrap's loop makes five slanted bands,
// starting at y = 100, 108, 116, 124 and 132.
void DrawHandle(Canvas& canvas, const Frame& frame, const KnifeStyle& style) {
    Bar(canvas, frame, {20, 104}, {20, 140}, 16, style.handle);
    switch (style.grip) {
    case KnifeStyle::Grip::Rivets:
        for (float y : {110.0f, 122.0f, 134.0f})
            canvas.Fill(Circle(frame({20, y}), frame.Length(2.8f)), style.handleDetail);
        break;
    case KnifeStyle::Grip::Wrap:
        for (float y = 100; y < 140; y += 8) Bar(canvas, frame, {14, y}, {26, y + 5}, 3, style.handleDetail);
        break;
    case KnifeStyle::Grip::Rings:
        for (float y : {108.0f, 118.0f, 128.0f, 138.0f}) Bar(canvas, frame, {14, y}, {26, y}, 3, style.handleDetail);
        break;
    }
    canvas.Fill(Circle(frame({20, 147}), frame.Length(6.5f)), style.guard);
}

} // namespace

void KnifeArt::Draw(Canvas& canvas, const Frame& frame, const KnifeStyle& style) {
    DrawHandle(canvas, frame, style);
    Polygon blade = Placed(BladeOutline(style.blade), frame);
    float split = BevelLine(style.blade);
    // The blend is one design pixel wide, which gives a crisp yet smooth edge between flat and
    // bevel. Both ends pass through the frame, so the edge turns with the knife.
    canvas.Fill(blade, LinearGradient(frame({split - 0.5f, 0}), frame({split + 0.5f, 0}), style.bladeLight,
                                      style.bladeDark));
    Bar(canvas, frame, {4, 94}, {36, 94}, 9, style.guard);
}

engine::Picture KnifeArt::Picture(std::string name, const KnifeStyle& style, float scale, float pixelsPerUnit) {
    // Rounding up keeps the last partial row or column: at scale 0.6 the height is 92.4, so the
    // canvas gets 93 rows.
    Canvas canvas(static_cast<int>(std::ceil(kWidth * scale)), static_cast<int>(std::ceil(kHeight * scale)));
    Draw(canvas, Frame{{0, 0}, {0, 0}, scale, 0}, style);
    return std::move(canvas).ToPicture(std::move(name), pixelsPerUnit);
}

} // namespace art
