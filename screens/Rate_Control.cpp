/*
 * Hides its own object at wake-up when the platform cannot open the store address; an empty
 * address does so silently, another unusable one logs a warning.
 */
#include "screens/Rate_Control.h"

#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

void Rate_Control::Awake() {
    if (engine::Platform::IsOpenableUrl(cons.IOS_urlRate)) return;
    if (!cons.IOS_urlRate.empty())
        engine::Log::Warning("The rate button is hidden: the store page is no http or https address");
    Object().SetActive(false);
}

void Rate_Control::btnRate() { engine::Platform::OpenUrl(cons.IOS_urlRate); }
