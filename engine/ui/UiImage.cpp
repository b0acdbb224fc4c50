/*
 * Looks a picture up by name and stores the result even when empty, so a failed lookup drops the
 * earlier picture.
 */
#include "engine/ui/UiImage.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/render/PictureLibrary.h"

namespace engine {

void UiImage::SetPicture(const std::string& name) {
    picture_ = PictureLibrary::Find(name);
    if (!picture_) Log::Warning("UI image on \"" + Object().Name() + "\": no picture is named \"" + name + "\"");
}

} // namespace engine
