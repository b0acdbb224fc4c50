/*
 * Composites shapes into a premultiplied byte buffer and turns it into straight colour when the
 * drawing is handed over. The fills and Erase let Coverage::ForEach split a shape into runs of
 * equal coverage, already clipped to the canvas, so their callbacks index pixels_ directly. Each
 * call blends with what earlier calls left, so drawing order matters. ToPicture gives the buffer
 * away and must come last.
 */
#include "art/Canvas.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "art/Coverage.h"

namespace art {

namespace {

// Rounds a level to a byte. Levels never fall below 0 (colours, alphas and coverages all
// lie in 0..1); rounding may push them a little beyond 255.
std::uint8_t Level(float v) { return static_cast<std::uint8_t>(std::min(static_cast<int>(v + 0.5f), 255)); }

} // namespace

Canvas::Canvas(int width, int height) : width_(width), height_(height) {
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("canvas size must be positive, got " + std::to_string(width) + "x" +
                                    std::to_string(height));
    // Must follow the check: a negative size would become a huge size_t here. All zeros is
    // transparent black.
    pixels_.assign(static_cast<std::size_t>(width) * height * 4, 0);
}

// Coverage scales the source alpha. Opaque red at coverage 0.5 over opaque blue gives a = 0.5 and
// the pixel (128, 0, 128, 255).
void Canvas::Over(std::size_t index, int count, const ColourRun& s, float coverage) {
    std::uint8_t* p = &pixels_[index * 4];
    for (int i = 0; i < count; ++i) {
        float a = s.a[i] * coverage;
        float level = 255.0f * a, keep = 1.0f - a;
        p[i * 4] = Level(s.r[i] * level + p[i * 4] * keep);
        p[i * 4 + 1] = Level(s.g[i] * level + p[i * 4 + 1] * keep);
        p[i * 4 + 2] = Level(s.b[i] * level + p[i * 4 + 2] * keep);
        p[i * 4 + 3] = Level(level + p[i * 4 + 3] * keep);
    }
}

void Canvas::Fill(const Shape& shape, engine::Color color) {
    // Ready-made bytes for the opaque case, where nothing has to be blended.
    const std::uint8_t red = Level(color.r * 255), green = Level(color.g * 255), blue = Level(color.b * 255);
    Coverage::ForEach(shape, width_, height_, [&, red, green, blue](int x, int y, int count, float c) {
        float a = color.a * c, keep = 1.0f - a;
        std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
        if (a >= 1) {  // the common case: a solid colour over the inside of its shape
            for (int i = 0; i < count; ++i) {
                p[i * 4] = red;
                p[i * 4 + 1] = green;
                p[i * 4 + 2] = blue;
                p[i * 4 + 3] = 255;
            }
            return;
        }
        // Colour and coverage are constant over the run, so the premultiplied source is computed
        // once and only the pixels beneath vary.
        float level = 255.0f * a;
        float r = color.r * level, g = color.g * level, b = color.b * level;
        for (int i = 0; i < count; ++i, p += 4) {
            p[0] = Level(r + p[0] * keep);
            p[1] = Level(g + p[1] * keep);
            p[2] = Level(b + p[2] * keep);
            p[3] = Level(level + p[3] * keep);
        }
    });
}

void Canvas::Fill(const Shape& shape, const Paint& paint) {
    ColourRun colours;
    Coverage::ForEach(shape, width_, height_, [&](int x, int y, int count, float c) {
        // ColourRun holds kMax = 64 pixels, so longer runs are split. Coverage's tiles are 32
        // wide, so its runs fit in one pass; the loop keeps the buffer's bounds if tiles grow.
        for (int done = 0; done < count; done += ColourRun::kMax) {
            int n = std::min(ColourRun::kMax, count - done);
            // The half pixel moves the sample to the pixel's centre, where Coverage measures
            // distances too.
            paint.Span({x + done + 0.5f, y + 0.5f}, n, colours);
            Over(static_cast<std::size_t>(y) * width_ + x + done, n, colours, c);
        }
    });
}

void Canvas::Erase(const Shape& shape, float amount) {
    float strength = std::clamp(amount, 0.0f, 1.0f);
    Coverage::ForEach(shape, width_, height_, [&](int x, int y, int count, float c) {
        // Scaling all four channels by one factor keeps them premultiplied. An amount of 0.5 at
        // full coverage turns a level of 200 into 100.
        float keep = 1.0f - c * strength;
        std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
        for (int i = 0; i < count * 4; ++i) p[i] = Level(p[i] * keep);
    });
}

engine::Picture Canvas::ToPicture(std::string name, float pixelsPerUnit, engine::Vec2 pivot) && {
    engine::Picture picture;
    picture.name = std::move(name);
    picture.width = width_;
    picture.height = height_;
    picture.pixelsPerUnit = pixelsPerUnit;
    picture.pivot = pivot;
    // Leaves the canvas without pixels, so nothing may be drawn on it afterwards.
    picture.rgba = std::move(pixels_);
    // Solid and clear pixels read the same premultiplied or straight; the others are
    // divided by their alpha.
    std::uint8_t* p = picture.rgba.data();
    std::size_t end = picture.rgba.size();
    for (std::size_t i = 0; i < end; i += 4) {
        int a = p[i + 3];
        if (a == 0 || a == 255) continue;
        // For example, a level of 64 under alpha 128 becomes 64 * 255 / 128 = 127.5, rounded to
        // 128. Level caps whatever earlier rounding pushes past 255.
        float unpremultiply = 255.0f / a;
        for (int c = 0; c < 3; ++c) p[i + c] = Level(p[i + c] * unpremultiply);
    }
    return picture;
}

} // namespace art
