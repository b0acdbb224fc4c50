/*
 * Copies the growth factor into the object's local x and y scale on each update.
 */
#include "engine/render/ScreenFill.h"

#include "engine/core/SceneObject.h"
#include "engine/render/ScreenSize.h"

namespace engine {

void ScreenFill::Update() {
    const float growth = ScreenSize::Growth();
    Object().SetLocalScale({growth, growth, 1});
}

} // namespace engine
