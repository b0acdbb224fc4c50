#pragma once
#include <string>
#include <vector>

#include "engine/render/Picture.h"

namespace art {

// Breaks a round picture into wedges along jagged cracks that run from its pivot (the
// disc's centre) out past its edge. Neighbouring wedges share their crack exactly, so the
// pieces' coverages add up to the whole picture, but for the pixels right round the pivot
// where all cracks meet and the edge coverages overlap a little. Each piece keeps the
// whole's pivot (PieceCutter), so pieces placed at the disc's position reassemble it.
// Piece i spans the screen angles (counter-clockwise from pointing right)
// firstAngle + i * 360 / count .. firstAngle + (i + 1) * 360 / count, give or take the
// cracks' wander; it is named PictureNames::Piece(whole.name, i).
class DiscBreaker {
public:
    // count >= 2 (std::invalid_argument otherwise). `seed` shapes the cracks.
    static std::vector<engine::Picture> Break(const engine::Picture& whole, int count, float firstAngle,
                                              unsigned seed);
};

} // namespace art
