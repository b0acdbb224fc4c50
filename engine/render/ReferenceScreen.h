#pragma once

namespace engine {

// The portrait reference canvas the game is laid out on, in reference pixels. The desktop
// window shows it scaled and letterboxed; a phone's page grows it to its own aspect
// (ScreenSize). Pointer positions arrive in these units, origin at the top left.
struct ReferenceScreen {
    static constexpr float kWidth = 720;
    static constexpr float kHeight = 1280;
    static constexpr float kAspect = kWidth / kHeight;
};

} // namespace engine
