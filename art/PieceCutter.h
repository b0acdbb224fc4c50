#pragma once
#include <string>

#include "art/Shape.h"
#include "engine/render/Picture.h"

namespace art {

// Cuts a piece out of a picture: the pixels under a mask (in the picture's pixels, row 0
// at the top), cropped to what the mask covers. The piece's pivot is the whole picture's
// pivot carried over, so a piece placed at the same position, rotation and scale as the
// whole sits exactly where it was cut from. Masks that share an edge split its pixels
// between them: the pieces' coverages add up to the whole.
class PieceCutter {
public:
    // std::invalid_argument when the mask covers no pixel of the picture.
    static engine::Picture Cut(const engine::Picture& whole, const Shape& mask, std::string name);
};

} // namespace art
