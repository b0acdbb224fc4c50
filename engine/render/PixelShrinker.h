#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Shrinks straight-alpha RGBA pixels (Picture's layout) by area: each pixel made is the
// mean of the source area it covers, the source pixels cut by its edges counted by the share
// inside, colours weighted by their alpha so that clear pixels lend no colour to an edge.
// Its working rows are kept between calls, so shrinking again at a size seen before
// allocates nothing.
class PixelShrinker {
public:
    // Where the pixels made go: rows `pitch` bytes apart, red, green, blue and alpha at the
    // bytes `order` gives within each pixel's four (RGBA by default; a texture's own order,
    // so that it is filled straight from the shrinker).
    struct Target {
        std::uint8_t* pixels;
        std::ptrdiff_t pitch;
        std::array<int, 4> order{0, 1, 2, 3};
    };
    // Writes toWidth x toHeight pixels to `to`, each size taken as at most the source's own
    // (nothing is written past that).
    void Shrink(const std::uint8_t* from, int fromWidth, int fromHeight, int toWidth, int toHeight, const Target& to);

private:
    // For each pixel made along one axis, the source pixels it covers and their shares.
    struct Taps {
        int count = 0;             // per pixel made, the longest run covered
        std::vector<int> first;    // per pixel made, the first source pixel
        std::vector<float> share;  // per pixel made, `count` shares (zero past its run)
        void Make(int from, int to);
    };
    Taps columns_, rows_;
    std::vector<float> row_;  // one source row's worth, premultiplied, summed over a made row's sources
};

} // namespace engine
