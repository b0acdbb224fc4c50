#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "art/Paint.h"
#include "art/Shape.h"
#include "engine/core/Color.h"
#include "engine/render/Picture.h"

namespace art {

// A drawing surface: width x height pixels, row 0 at the top, transparent at first.
// Every fill composites "source over" with anti-aliased coverage. Pixels are kept as
// premultiplied 8-bit RGBA while drawing (each step rounds to the nearest level, so a
// picture is small enough to stay in the processor's cache while it is drawn) and turned
// into straight RGBA at the end.
class Canvas {
public:
    // Sizes must be positive (std::invalid_argument otherwise).
    Canvas(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    void Fill(const Shape& shape, engine::Color color);
    void Fill(const Shape& shape, const Paint& paint);
    // Removes what lies under the shape ("destination out"), by `amount` 0..1.
    void Erase(const Shape& shape, float amount = 1);

    // The canvas's pixels become the picture's (a canvas is drawn once, then handed over:
    // no copy of it is made).
    engine::Picture ToPicture(std::string name, float pixelsPerUnit, engine::Vec2 pivot = {0.5f, 0.5f}) &&;

private:
    // Composites a run of `count` pixels from pixel `index` on with one coverage.
    void Over(std::size_t index, int count, const ColourRun& straight, float coverage);

    int width_, height_;
    std::vector<std::uint8_t> pixels_;  // premultiplied R, G, B, A
};

} // namespace art
