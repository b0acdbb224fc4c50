/*
 * Answers how far a point lies from a polygon's outline, negative inside, from edge data prepared
 * once. The constructor turns the points into parallel per-edge arrays and a bounding box; Star
 * and Ellipse only generate points and pass through it, so its minimum of three points binds them
 * too. Both distance queries read the arrays unchanged and repeat the same clamped projection and
 * crossing test, so a change to one belongs in the other as well.
 */
#include "art/Polygon.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "art/ScreenAngle.h"

namespace art {

Polygon::Polygon(std::vector<engine::Vec2> points) {
    if (points.size() < 3)
        throw std::invalid_argument("a polygon needs at least 3 points, got " + std::to_string(points.size()));
    // Starts from a real point: a default box would pull the origin into the bounds.
    bounds_ = {points[0].x, points[0].y, points[0].x, points[0].y};
    // j trails i by one and starts at the last point, so the first edge closes the outline.
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        bounds_ = bounds_.United({points[i].x, points[i].y, points[i].x, points[i].y});
        engine::Vec2 e = points[j] - points[i];
        float lengthSquared = e.Dot(e);
        edges_.x.push_back(points[i].x);
        edges_.y.push_back(points[i].y);
        edges_.dx.push_back(e.x);
        edges_.dy.push_back(e.y);
        // A repeated point makes an edge of zero length; the inverse of 0 then pins the projection
        // to that point.
        edges_.inverse.push_back(lengthSquared > 0 ? 1.0f / lengthSquared : 0.0f);
        edges_.previousY.push_back(points[j].y);
    }
}

Polygon Polygon::Star(engine::Vec2 centre, float outerRadius, float innerRadius, int corners, float startDegrees) {
    std::vector<engine::Vec2> points;
    for (int i = 0; i < corners; ++i) {
        // An odd count puts two outer points side by side where the outline closes.
        float radius = i % 2 == 0 ? outerRadius : innerRadius;
        points.push_back(centre + ScreenAngle::Direction(startDegrees + 360.0f * i / corners) * radius);
    }
    return Polygon(std::move(points));
}

Polygon Polygon::Ellipse(engine::Vec2 centre, float radiusX, float radiusY, float degrees, int segments) {
    std::vector<engine::Vec2> points;
    for (int i = 0; i < segments; ++i) {
        engine::Vec2 round = ScreenAngle::Direction(360.0f * i / segments);
        // Stretched before turning; a circle turned first would give an ellipse that never tilts.
        points.push_back(centre + ScreenAngle::Turn({round.x * radiusX, round.y * radiusY}, degrees));
    }
    return Polygon(std::move(points));
}

float Polygon::Distance(engine::Vec2 p) const {
    // Two passes over each chunk of edges: the first, free of branches (minimum and maximum
    // through absolute values) and of carried results, runs several edges at a time; the
    // second folds the squared distances and ray crossings (the even-odd test) together.
    constexpr std::size_t kChunk = 32;
    float squared[kChunk];
    int crossed[kChunk];
    float nearest[4] = {INFINITY, INFINITY, INFINITY, INFINITY};
    int crossings = 0;
    for (std::size_t from = 0; from < edges_.x.size(); from += kChunk) {
        std::size_t n = std::min(kChunk, edges_.x.size() - from);
        const float* x = edges_.x.data() + from;
        const float* y = edges_.y.data() + from;
        const float* dx = edges_.dx.data() + from;
        const float* dy = edges_.dy.data() + from;
        const float* inverse = edges_.inverse.data() + from;
        const float* previousY = edges_.previousY.data() + from;
        for (std::size_t i = 0; i < n; ++i) {
            float wx = p.x - x[i], wy = p.y - y[i];
            float h = (wx * dx[i] + wy * dy[i]) * inverse[i];
            h = 0.5f * (h + std::fabs(h));               // max(h, 0)
            h = 0.5f * (h + 1.0f - std::fabs(h - 1.0f));  // min(h, 1)
            float bx = wx - dx[i] * h, by = wy - dy[i] * h;
            squared[i] = bx * bx + by * by;
            // An edge counts when all three flags agree, which puts it across a ray running right
            // from p. In the square (0,0), (10,0), (10,10), (0,10) with p = (5,5), only the edge
            // at x = 10 does (0, 0, 0), so p is inside. Pairing >= with < counts a shared corner's
            // height once and skips level edges.
            int up = p.y >= y[i], down = p.y < previousY[i], left = dx[i] * wy > dy[i] * wx;
            crossed[i] = (up ^ down ^ 1) & (down ^ left ^ 1);
        }
        for (std::size_t i = 0; i < n; ++i) {
            nearest[i % 4] = std::min(nearest[i % 4], squared[i]);
            crossings += crossed[i];
        }
    }
    float d = std::sqrt(std::min(std::min(nearest[0], nearest[1]), std::min(nearest[2], nearest[3])));
    return crossings % 2 ? -d : d;
}

float Polygon::DistanceAndNormal(engine::Vec2 p, engine::Vec2& normal) const {
    float nearest = INFINITY;
    engine::Vec2 away;  // from the nearest edge point to p
    int crossings = 0;
    for (std::size_t i = 0; i < edges_.x.size(); ++i) {
        engine::Vec2 w{p.x - edges_.x[i], p.y - edges_.y[i]}, e{edges_.dx[i], edges_.dy[i]};
        engine::Vec2 b = w - e * std::clamp(w.Dot(e) * edges_.inverse[i], 0.0f, 1.0f);
        if (b.Dot(b) < nearest) {
            nearest = b.Dot(b);
            away = b;
        }
        bool up = p.y >= edges_.y[i], down = p.y < edges_.previousY[i], left = e.x * w.y > e.y * w.x;
        crossings += up == down && down == left;
    }
    float d = std::sqrt(nearest);
    bool inside = crossings % 2;
    // Inside, the vector from the outline to p points inward, so it is flipped to keep the normal
    // outward.
    normal = (inside ? -away : away).Normalized();
    return inside ? -d : d;
}

} // namespace art
