/*
 * Reads and flips one stored integer, the system's preference serving as GetInt's default until
 * Toggle writes a value.
 */
#include "field/ReducedMotion.h"

#include "engine/platform/Platform.h"
#include "engine/prefs/Preferences.h"

bool ReducedMotion::On() {
    const int system = engine::Platform::SystemReducesMotion() ? 1 : 0;
    return engine::Preferences::Current().GetInt(kKey, system) == 1;
}

void ReducedMotion::Toggle() { engine::Preferences::Current().SetInt(kKey, On() ? 0 : 1); }
