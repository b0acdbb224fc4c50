/*
 * Resolves a picture name once, when it is set; a failed lookup also drops the previous picture.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/platform/Log.h"
#include "engine/render/PictureLibrary.h"

namespace engine {

void SpriteRenderer::SetPicture(const std::string& name) {
    picture_ = PictureLibrary::Find(name);
    if (!picture_) Log::Warning("no picture is named \"" + name + "\"; the sprite draws nothing");
}

} // namespace engine
