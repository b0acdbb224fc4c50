#pragma once
#include <string>
#include <vector>

#include "art/PieceCutter.h"
#include "engine/core/Vec2.h"
#include "engine/render/Picture.h"

namespace art {

// Breaks round pictures of one size into wedges along jagged cracks that run from the
// pivot (the disc's centre) out past the edge. Neighbouring wedges share their crack
// exactly, so the pieces' coverages add up to the whole picture, but for the pixels right
// round the pivot where all cracks meet and the edge coverages overlap a little. Each
// piece keeps the whole's pivot (PieceCutter), so pieces placed at the disc's position
// reassemble it. Piece i spans the screen angles (counter-clockwise from pointing right)
// firstAngle + i * 360 / count .. firstAngle + (i + 1) * 360 / count, give or take the
// cracks' wander; it is named PictureNames::Piece(whole.name, i). The cracks are laid once,
// so every picture broken by one breaker breaks the same way.
class DiscBreaker {
public:
    // For pictures of width x height with the given pivot (0..1 from the bottom left).
    // count >= 2 (std::invalid_argument otherwise). `seed` shapes the cracks.
    DiscBreaker(int width, int height, engine::Vec2 pivot, int count, float firstAngle, unsigned seed);

    // std::invalid_argument when the picture is not of the breaker's size and pivot.
    std::vector<engine::Picture> Break(const engine::Picture& whole) const;

private:
    engine::Vec2 pivot_;
    std::vector<PieceCutter> cutters_;
};

} // namespace art
