#include "art/Canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "art/Coverage.h"

namespace art {

namespace {
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}

Canvas::Canvas(int width, int height) : width_(width), height_(height) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("canvas size must be positive, got " + std::to_string(width) + "x" +
                                    std::to_string(height));
    pixels_.assign(static_cast<std::size_t>(width) * height * 4, 0.0f);
}

Canvas::Canvas(const engine::Picture& picture) : Canvas(picture.width, picture.height) {
    if (picture.rgba.size() != pixels_.size())
        throw std::invalid_argument("picture '" + picture.name + "' holds " + std::to_string(picture.rgba.size()) +
                                    " bytes, expected " + std::to_string(pixels_.size()));
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        float a = picture.rgba[i + 3] / 255.0f;
        for (int c = 0; c < 3; ++c) pixels_[i + c] = picture.rgba[i + c] / 255.0f * a;
        pixels_[i + 3] = a;
    }
}

void Canvas::Over(std::size_t index, engine::Color straight, float coverage) {
    float a = straight.a * coverage;
    float keep = 1.0f - a;
    float* p = &pixels_[index * 4];
    p[0] = straight.r * a + p[0] * keep;
    p[1] = straight.g * a + p[1] * keep;
    p[2] = straight.b * a + p[2] * keep;
    p[3] = a + p[3] * keep;
}

void Canvas::Fill(const Shape& shape, engine::Color color) {
    Coverage::ForEach(shape, width_, height_, [&](int x, int y, float c) {
        Over(static_cast<std::size_t>(y) * width_ + x, color, c);
    });
}

void Canvas::Fill(const Shape& shape, const Paint& paint) {
    Coverage::ForEach(shape, width_, height_, [&](int x, int y, float c) {
        Over(static_cast<std::size_t>(y) * width_ + x, paint.At({x + 0.5f, y + 0.5f}), c);
    });
}

void Canvas::Erase(const Shape& shape, float amount) {
    Coverage::ForEach(shape, width_, height_, [&](int x, int y, float c) {
        float keep = 1.0f - c * std::clamp(amount, 0.0f, 1.0f);
        float* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
        for (int i = 0; i < 4; ++i) p[i] *= keep;
    });
}

void Canvas::Clip(const Shape& shape) {
    std::vector<float> keep(static_cast<std::size_t>(width_) * height_, 0.0f);
    Coverage::ForEach(shape, width_, height_, [&](int x, int y, float c) { keep[static_cast<std::size_t>(y) * width_ + x] = c; });
    for (std::size_t i = 0; i < keep.size(); ++i)
        for (int c = 0; c < 4; ++c) pixels_[i * 4 + c] *= keep[i];
}

void Canvas::Composite(const Canvas& source, int x, int y) {
    for (int sy = std::max(0, -y); sy < source.height_ && sy + y < height_; ++sy)
        for (int sx = std::max(0, -x); sx < source.width_ && sx + x < width_; ++sx) {
            const float* s = &source.pixels_[(static_cast<std::size_t>(sy) * source.width_ + sx) * 4];
            float* d = &pixels_[(static_cast<std::size_t>(sy + y) * width_ + sx + x) * 4];
            float keep = 1.0f - s[3];
            for (int i = 0; i < 4; ++i) d[i] = s[i] + d[i] * keep;
        }
}

engine::Color Canvas::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        throw std::out_of_range("pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is outside the " +
                                std::to_string(width_) + "x" + std::to_string(height_) + " canvas");
    const float* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    if (p[3] <= 0) return engine::Color::Clear();
    return {p[0] / p[3], p[1] / p[3], p[2] / p[3], p[3]};
}

engine::Picture Canvas::ToPicture(std::string name, float pixelsPerUnit, engine::Vec2 pivot) const {
    engine::Picture picture;
    picture.name = std::move(name);
    picture.width = width_;
    picture.height = height_;
    picture.pixelsPerUnit = pixelsPerUnit;
    picture.pivot = pivot;
    picture.rgba.resize(pixels_.size());
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        float a = pixels_[i + 3];
        float unpremultiply = a > 0 ? 1.0f / a : 0.0f;
        for (int c = 0; c < 3; ++c) picture.rgba[i + c] = ToByte(pixels_[i + c] * unpremultiply);
        picture.rgba[i + 3] = ToByte(a);
    }
    return picture;
}

} // namespace art
