#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vec3.h"

namespace engine {
class UiImage;
}

// The mark of a lost stage, played the moment the failed knife is out of view: the field
// shakes (the main camera is jolted about its place, less and less), a red flash over it
// fades out, and the loseStage sound plays. It lasts kSeconds of game time; the camera is
// back in its place at the end. Playing it again while it plays starts it over from the
// same place. With reduced motion (ReducedMotion) only the sound plays.
class FailureCue : public engine::Cloneable<FailureCue, engine::Behaviour> {
public:
    static constexpr float kSeconds = 0.35f;

    // Full-screen, over the field and under the panels; hidden but while the cue plays.
    engine::UiImage* flash = nullptr;

    void Play();
    bool IsPlaying() const { return playing_; }

private:
    engine::Sequence Shaking();
    // The camera's offset from its place and the flash's strength, t seconds in.
    static engine::Vec3 ShakeAt(float t);
    void ShowFlash(float strength);

    bool playing_ = false;
    engine::Vec3 cameraHome_;
    int runs_ = 0;  // a newer run takes over from an older one
};
