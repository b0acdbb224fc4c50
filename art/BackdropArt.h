#pragma once
#include "engine/render/Picture.h"

namespace art {

// The dark backdrop behind the play field: night blue fading downward, a soft glow
// behind the target and darkened corners. Small; meant to be stretched over the view.
class BackdropArt {
public:
    static engine::Picture Picture();
};

} // namespace art
