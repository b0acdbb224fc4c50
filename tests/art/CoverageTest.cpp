#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "art/Capsule.h"
#include "art/Circle.h"
#include "art/Coverage.h"
#include "art/Polygon.h"
#include "art/Ring.h"
#include "art/Sector.h"

namespace {

using art::Coverage;
using engine::Vec2;

// The hierarchical walk must give every pixel exactly the coverage its own distance gives,
// visiting each once: here checked against asking every pixel of the grid, for shapes that
// are large, thin, clipped by the grid's edges or outside it.
TEST(CoverageTest, WalkMatchesEveryPixelAskedAlone) {
    constexpr int kWidth = 150, kHeight = 110;
    std::vector<std::unique_ptr<art::Shape>> shapes;
    shapes.push_back(std::make_unique<art::Circle>(Vec2{70, 50}, 45));
    shapes.push_back(std::make_unique<art::Circle>(Vec2{-10, 100}, 40));  // over two edges
    shapes.push_back(std::make_unique<art::Ring>(Vec2{75, 55}, 50, 1.5f));
    shapes.push_back(std::make_unique<art::Capsule>(Vec2{3, 3}, Vec2{147, 97}, 0.8f));
    shapes.push_back(std::make_unique<art::Sector>(Vec2{75, 55}, 10, 60, 30, 250));
    shapes.push_back(std::make_unique<art::Polygon>(art::Polygon::Star({75, 55}, 52, 20, 14, 90)));
    shapes.push_back(std::make_unique<art::Circle>(Vec2{500, 50}, 20));  // off the grid
    for (std::size_t s = 0; s < shapes.size(); ++s) {
        SCOPED_TRACE("shape " + std::to_string(s));
        std::vector<float> walked(kWidth * kHeight, 0.0f);
        std::vector<int> visits(kWidth * kHeight, 0);
        Coverage::ForEach(*shapes[s], kWidth, kHeight, [&](int x, int y, int count, float c) {
            ASSERT_GT(count, 0);
            ASSERT_GT(c, 0);
            for (int i = 0; i < count; ++i) {
                ASSERT_TRUE(x + i >= 0 && x + i < kWidth && y >= 0 && y < kHeight);
                walked[y * kWidth + x + i] = c;
                ++visits[y * kWidth + x + i];
            }
        });
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                float alone = Coverage::FromDistance(shapes[s]->Distance({x + 0.5f, y + 0.5f}));
                ASSERT_LE(visits[y * kWidth + x], 1) << x << ", " << y;
                ASSERT_NEAR(walked[y * kWidth + x], alone, 1e-6f) << x << ", " << y;
            }
    }
}

// The plain even-odd test and nearest-edge search, as a reference for the polygon's
// branch-free distance.
float ReferenceDistance(const std::vector<Vec2>& points, Vec2 p) {
    float nearest = INFINITY;
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        Vec2 a = points[i], b = points[j];
        Vec2 e = b - a, w = p - a;
        float h = std::clamp(w.Dot(e) / e.Dot(e), 0.0f, 1.0f);
        nearest = std::min(nearest, (w - e * h).Length());
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
    }
    return inside ? -nearest : nearest;
}

TEST(PolygonTest, DistanceAndNormalMatchThePlainComputation) {
    // A concave outline with more edges than one chunk of the distance loop holds.
    std::vector<Vec2> points;
    for (int i = 0; i < 45; ++i) {
        float degrees = i * 8.0f, radius = i % 3 == 0 ? 20.0f : 40.0f;
        points.push_back(Vec2{50, 50} + Vec2{std::cos(degrees / 57.2958f), -std::sin(degrees / 57.2958f)} * radius);
    }
    std::vector<std::vector<Vec2>> outlines{points, {{10, 10}, {90, 20}, {20, 90}}, {{0, 0}, {60, 0}, {60, 60}, {30, 20}, {0, 60}}};
    for (const auto& outline : outlines) {
        art::Polygon polygon(outline);
        for (float y = -5.25f; y < 105; y += 3.5f)
            for (float x = -5.75f; x < 105; x += 3.5f) {
                float reference = ReferenceDistance(outline, {x, y});
                ASSERT_NEAR(polygon.Distance({x, y}), reference, 1e-3f) << x << ", " << y;
                // The one-pass distance and normal that bevels use agree, and the normal
                // points outward: a step along it moves away from the inside.
                Vec2 normal;
                ASSERT_NEAR(polygon.DistanceAndNormal({x, y}, normal), reference, 1e-3f) << x << ", " << y;
                ASSERT_NEAR(normal.Length(), 1, 1e-4f) << x << ", " << y;
                if (reference < -1) {
                    ASSERT_GT(polygon.Distance(Vec2{x, y} + normal * 0.25f), reference) << x << ", " << y;
                }
            }
    }
    EXPECT_THROW(art::Polygon({{0, 0}, {1, 1}}), std::invalid_argument);
}

} // namespace
