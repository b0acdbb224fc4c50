#pragma once

// Whether the game moves less for this player: no shake and no flash when a stage is lost,
// gentler breaks, panels and cards that fade without growing. The player's own switch,
// kept in the store (kKey: 1 reduced, 0 full motion), or while the player has never set it,
// the system's preference (engine::Platform::SystemReducesMotion, a page's
// prefers-reduced-motion).
class ReducedMotion {
public:
    static constexpr const char* kKey = "REDUCED_MOTION";

    static bool On();
    // The switch the other way from what On answers; from then on the system's preference
    // is no longer followed.
    static void Toggle();
};
