#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

// What changed between two frames, told from what they draw: each piece drawn (a world quad,
// a UI item, a clear) is marked with the output pixels it may touch and a digest of all that
// decides its pixels, in the order drawn. Every tile of the output (kTile pixels square)
// keeps a digest of the pieces that touch it, in order; the tiles whose digest differs from
// the last frame's are the ones whose pixels may differ, whatever moved, came, went or
// changed its order. Changed() gathers them into a few rects.
class DamageTiles {
public:
    static constexpr int kTile = 32;
    // More rects than this become their bounding box: each is a pass over the frame.
    static constexpr std::size_t kMostRects = 6;

    // Starts a frame of the output's size; a new size forgets the last frame.
    void Begin(int width, int height);
    // A piece over `bounds` (output pixels; clipped to the output), its digest `key`.
    void Mark(const SDL_Rect& bounds, std::uint64_t key);
    void MarkAll(std::uint64_t key) { Mark({0, 0, width_, height_}, key); }
    // Reference canvas pixels to output pixels: times `scale`, then from `origin` (the
    // letterbox's corner).
    void SetMapping(float scale, SDL_Point origin) {
        scale_ = scale;
        origin_ = origin;
    }
    // A piece over the canvas rect from (left, top) to (right, bottom), with a margin of two
    // output pixels for the rasterisers' rounding.
    void MarkCanvas(float left, float top, float right, float bottom, std::uint64_t key);
    // The rects of output pixels that may differ from the last frame, after this frame's
    // marks; every one of them when the last frame is unknown (Forget, a new size). Keeps this
    // frame as the last one.
    const std::vector<SDL_Rect>& Changed();
    // The next frame is compared with nothing (the output's pixels are unknown).
    void Forget() { known_ = false; }

private:
    int width_ = 0, height_ = 0, columns_ = 0, rows_ = 0;
    float scale_ = 1;
    SDL_Point origin_{0, 0};
    bool known_ = false;
    std::vector<std::uint64_t> now_, last_;
    std::vector<SDL_Rect> rects_;
    std::vector<std::size_t> ending_, reaching_;  // indices into rects_, while gathering
};

} // namespace engine
