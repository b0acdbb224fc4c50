#pragma once
#include <array>
#include <cstdint>
#include <memory>

struct SDL_Texture;

namespace engine {

// Where a readable texture's picture shows: a convex polygon round every texel that is not
// fully transparent, its sides facing kBounds directions evenly round the circle. Made once
// per texture (SdlTextureCache keeps it with the texture, as the texture's user data), so that
// a turned sprite blends only the texels inside its picture's outline, not the transparent
// corners of its box: each row's span is cut to the polygon, a few sums a row.
class TextureOutline {
public:
    // One side: the texel points p (in texels, from the texture's top left corner) of every
    // shown texel's square have p.x * x + p.y * y <= most.
    struct Bound {
        double x, y, most;
    };
    static constexpr int kBounds = 8;

    // Null when the texture cannot be read (not a streaming ARGB8888 one).
    static std::unique_ptr<TextureOutline> Of(SDL_Texture* texture);
    // The texture's outline when it has one.
    static const TextureOutline* Find(SDL_Texture* texture);

    // The polygon's sides; none of a picture with nothing shown lets any point in.
    const std::array<Bound, kBounds>& Bounds() const { return bounds_; }
    // A number of this outline's own among all made in the process: a texture made again at
    // the address of one destroyed has another.
    std::uint64_t Made() const { return made_; }

private:
    // The polygon grown to hold the shown texels from `first` to `last` of `row`.
    void Reach(int first, int last, int row);

    std::array<Bound, kBounds> bounds_{};
    std::uint64_t made_ = 0;
};

} // namespace engine
