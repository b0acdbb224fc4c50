#include "engine/ui/UiImageMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Angle.h"

namespace engine {
namespace {

// Where a ray from the centre of the unit square, `degrees` clockwise from straight up,
// leaves the square.
Vec2 EdgePoint(float degrees) {
    const float radians = degrees * kPi / 180;
    const Vec2 direction{std::sin(radians), -std::cos(radians)};
    const float reach = std::max(std::fabs(direction.x), std::fabs(direction.y));
    return Vec2{0.5f, 0.5f} + direction * (0.5f / reach);
}
} // namespace

void UiImageMesh::Build(const PixelRect& rect, UiImage::FillMethod method, float amount) {
    vertices_.clear();
    indices_.clear();
    quad_ = false;
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0) return;
    switch (method) {
    case UiImage::FillMethod::Horizontal:
        Quad({rect.x, rect.y, rect.width * amount, rect.height}, {0, 0}, {amount, 1});
        break;
    case UiImage::FillMethod::Vertical:
        Quad({rect.x, rect.y + rect.height * (1 - amount), rect.width, rect.height * amount}, {0, 1 - amount}, {1, 1});
        break;
    case UiImage::FillMethod::Radial: RadialFan(rect, amount); break;
    }
}

void UiImageMesh::Build(const PixelRect& rect, Vec2 uvMin, Vec2 uvMax) {
    vertices_.clear();
    indices_.clear();
    Quad(rect, uvMin, uvMax);
}

void UiImageMesh::Quad(const PixelRect& rect, Vec2 uvMin, Vec2 uvMax) {
    const Vec2 corners[] = {{rect.x, rect.y}, {rect.x + rect.width, rect.y},
                            {rect.x + rect.width, rect.y + rect.height}, {rect.x, rect.y + rect.height}};
    const Vec2 uvs[] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
    for (int i = 0; i < 4; ++i) vertices_.push_back({corners[i], uvs[i]});
    indices_.insert(indices_.end(), {0, 1, 2, 0, 2, 3});
    quad_ = true;
}

// The fan's rim runs from the top middle clockwise through each corner the sweep has passed
// (at 45, 135, 225 and 315 degrees on the unit square) to where the sweep ends.
void UiImageMesh::RadialFan(const PixelRect& rect, float amount) {
    const float end = amount * 360;
    Add(rect, {0.5f, 0.5f});
    Add(rect, EdgePoint(0));
    for (float corner = 45; corner < end; corner += 90) Add(rect, EdgePoint(corner));
    Add(rect, EdgePoint(end));
    for (int i = 1; i + 1 < static_cast<int>(vertices_.size()); ++i) indices_.insert(indices_.end(), {0, i, i + 1});
}

} // namespace engine
