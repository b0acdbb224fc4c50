#pragma once
#include <string>
#include <vector>

#include "art/Shape.h"
#include "engine/render/Picture.h"

namespace art {

// Cuts pieces out of pictures of one size: the pixels under a mask (in the picture's
// pixels, row 0 at the top), cropped to what the mask covers. The mask's coverage is
// worked out once, as runs of pixels that share one coverage (rows inside it, pixels one
// by one along its edges), so cutting the same piece from many pictures costs a copy
// each and a cutter holds little more than its outline.
// A piece's pivot is the whole picture's pivot carried over, so a piece placed at the
// same position, rotation and scale as the whole sits exactly where it was cut from.
// Masks that share an edge split its pixels between them: the pieces' coverages add up
// to the whole.
class PieceCutter {
public:
    // For pictures of width x height. std::invalid_argument when the mask covers none of
    // their pixels.
    PieceCutter(const Shape& mask, int width, int height);

    // std::invalid_argument when the picture is not of the cutter's size.
    engine::Picture Cut(const engine::Picture& whole, std::string name) const;

private:
    int width_, height_;
    struct Run {
        int x, y, count;  // in the crop
        float coverage;   // > 0
    };
    int x0_ = 0, y0_ = 0, cropWidth_ = 0, cropHeight_ = 0;  // what the mask covers
    std::vector<Run> runs_;
};

} // namespace art
