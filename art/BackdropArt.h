#pragma once
#include <cstddef>

#include "engine/render/Picture.h"

namespace art {

// The dark backdrop behind the play field: a sky fading downward, a soft glow behind the
// target and darkened corners. Small; meant to be stretched over the view. Eight skies for
// the ranges of normal stages (PictureNames::Backdrops): night (the scene's own), dusk,
// forest, ember, dawn, ocean, storm and aurora; and a sky of its own for each boss
// (PictureNames::BossBackdrop), in the colours of its picture.
class BackdropArt {
public:
    static constexpr int kSkies = 8;
    static engine::Picture Picture(int sky);
    static engine::Picture BossPicture(std::size_t boss);
};

} // namespace art
