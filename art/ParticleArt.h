#pragma once
#include "engine/render/Picture.h"

namespace art {

// The small pictures particle effects throw around (see PictureNames for their use).
class ParticleArt {
public:
    static engine::Picture Spark();
    static engine::Picture Chip();
    static engine::Picture Shard();
    static engine::Picture Dot();
    static engine::Picture Square();
};

} // namespace art
