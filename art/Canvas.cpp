#include "art/Canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "art/Coverage.h"

namespace art {

namespace {

// For v a little outside 0..1 at most (rounding); clamped as an integer, which keeps the
// conversion loop free of branches.
std::uint8_t ToByte(float v) {
    int i = static_cast<int>(v * 255.0f + 0.5f);
    return static_cast<std::uint8_t>(std::min(std::max(i, 0), 255));
}

// Paints are asked for at most this many pixels at a time.
constexpr int kSpan = 64;

} // namespace

Canvas::Canvas(int width, int height) : width_(width), height_(height) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("canvas size must be positive, got " + std::to_string(width) + "x" +
                                    std::to_string(height));
    pixels_.assign(static_cast<std::size_t>(width) * height * 4, 0.0f);
}

void Canvas::Over(std::size_t index, int count, const engine::Color* straight, float coverage) {
    float* p = &pixels_[index * 4];
    for (int i = 0; i < count; ++i, p += 4) {
        const engine::Color& s = straight[i];
        float a = s.a * coverage;
        float keep = 1.0f - a;
        p[0] = s.r * a + p[0] * keep;
        p[1] = s.g * a + p[1] * keep;
        p[2] = s.b * a + p[2] * keep;
        p[3] = a + p[3] * keep;
    }
}

void Canvas::Fill(const Shape& shape, engine::Color color) {
    float a0 = color.a;
    Coverage::ForEach(shape, width_, height_, [&](int x, int y, int count, float c) {
        float a = a0 * c, keep = 1.0f - a;
        float r = color.r * a, g = color.g * a, b = color.b * a;
        float* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
        for (int i = 0; i < count; ++i, p += 4) {
            p[0] = r + p[0] * keep;
            p[1] = g + p[1] * keep;
            p[2] = b + p[2] * keep;
            p[3] = a + p[3] * keep;
        }
    });
}

void Canvas::Fill(const Shape& shape, const Paint& paint) {
    engine::Color colours[kSpan];
    Coverage::ForEach(shape, width_, height_, [&](int x, int y, int count, float c) {
        for (int done = 0; done < count; done += kSpan) {
            int n = std::min(kSpan, count - done);
            paint.Span({x + done + 0.5f, y + 0.5f}, n, colours);
            Over(static_cast<std::size_t>(y) * width_ + x + done, n, colours, c);
        }
    });
}

void Canvas::Erase(const Shape& shape, float amount) {
    float strength = std::clamp(amount, 0.0f, 1.0f);
    Coverage::ForEach(shape, width_, height_, [&](int x, int y, int count, float c) {
        float keep = 1.0f - c * strength;
        float* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
        for (int i = 0; i < count * 4; ++i) p[i] *= keep;
    });
}

engine::Picture Canvas::ToPicture(std::string name, float pixelsPerUnit, engine::Vec2 pivot) const {
    engine::Picture picture;
    picture.name = std::move(name);
    picture.width = width_;
    picture.height = height_;
    picture.pixelsPerUnit = pixelsPerUnit;
    picture.pivot = pivot;
    picture.rgba.resize(pixels_.size());
    const float* p = pixels_.data();
    std::uint8_t* out = picture.rgba.data();
    std::size_t end = pixels_.size();
    for (std::size_t i = 0; i < end; i += 4) {
        float a = p[i + 3];
        // A clear pixel's colour is 0, so any finite factor keeps it 0. The maximum is taken
        // through an absolute value: with no branch the loop runs several pixels at a time.
        constexpr float kTiny = 1e-6f;
        float unpremultiply = 1.0f / (0.5f * (a + kTiny + std::fabs(a - kTiny)));
        out[i] = ToByte(p[i] * unpremultiply);
        out[i + 1] = ToByte(p[i + 1] * unpremultiply);
        out[i + 2] = ToByte(p[i + 2] * unpremultiply);
        out[i + 3] = ToByte(a);
    }
    return picture;
}

} // namespace art
