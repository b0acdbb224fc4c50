#pragma once
#include "engine/render/Picture.h"

namespace art {

// The dark backdrop behind the play field: a sky fading downward, a soft glow behind the
// target and darkened corners. Small; meant to be stretched over the view. Four skies, one
// for each range of normal stages (PictureNames::Backdrops): night (the scene's own), dusk,
// forest and ember.
class BackdropArt {
public:
    static constexpr int kSkies = 4;
    static engine::Picture Picture(int sky);
};

} // namespace art
