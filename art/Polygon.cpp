#include "art/Polygon.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "art/ScreenAngle.h"

namespace art {

Polygon::Polygon(std::vector<engine::Vec2> points) : points_(std::move(points)) {
    if (points_.size() < 3)
        throw std::invalid_argument("a polygon needs at least 3 points, got " + std::to_string(points_.size()));
    bounds_ = {points_[0].x, points_[0].y, points_[0].x, points_[0].y};
    for (engine::Vec2 p : points_) bounds_ = bounds_.United({p.x, p.y, p.x, p.y});
}

Polygon Polygon::Star(engine::Vec2 centre, float outerRadius, float innerRadius, int corners, float startDegrees) {
    std::vector<engine::Vec2> points;
    for (int i = 0; i < corners; ++i) {
        float radius = i % 2 == 0 ? outerRadius : innerRadius;
        points.push_back(centre + ScreenAngle::Direction(startDegrees + 360.0f * i / corners) * radius);
    }
    return Polygon(std::move(points));
}

Polygon Polygon::Ellipse(engine::Vec2 centre, float radiusX, float radiusY, float degrees, int segments) {
    std::vector<engine::Vec2> points;
    for (int i = 0; i < segments; ++i) {
        engine::Vec2 round = ScreenAngle::Direction(360.0f * i / segments);
        points.push_back(centre + ScreenAngle::Turn({round.x * radiusX, round.y * radiusY}, degrees));
    }
    return Polygon(std::move(points));
}

float Polygon::Distance(engine::Vec2 p) const {
    float nearest = (p - points_[0]).Dot(p - points_[0]);
    bool inside = false;
    for (std::size_t i = 0, j = points_.size() - 1; i < points_.size(); j = i++) {
        engine::Vec2 e = points_[j] - points_[i];
        engine::Vec2 w = p - points_[i];
        float length = e.Dot(e);
        float h = length > 0 ? std::clamp(w.Dot(e) / length, 0.0f, 1.0f) : 0.0f;
        engine::Vec2 b = w - e * h;
        nearest = std::min(nearest, b.Dot(b));
        bool up = p.y >= points_[i].y, down = p.y < points_[j].y, left = e.x * w.y > e.y * w.x;
        if ((up && down && left) || (!up && !down && !left)) inside = !inside;
    }
    float d = std::sqrt(nearest);
    return inside ? -d : d;
}

} // namespace art
