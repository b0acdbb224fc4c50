/*
 * Plays the sound, camera shake and red flash of a lost stage. Play starts the Shaking sequence,
 * which sets the camera and the flash anew each frame from the time elapsed, then puts the camera
 * back and hides the flash. The run number lets a restarted cue retire the older sequence.
 */
#include "screens/FailureCue.h"

#include "field/ReducedMotion.h"

#include <algorithm>
#include <cmath>

#include "audio/SoundManager.h"
#include "engine/core/Angle.h"
#include "engine/core/Check.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiImage.h"

namespace {

constexpr float kShakeUnits = 0.16f;  // at the start, in world units
constexpr float kShakeHz = 21;
constexpr float kFlashAlpha = 0.42f;
constexpr float kTwoPi = 2 * engine::kPi;

engine::SceneObject* CameraObject() {
    engine::Camera* camera = engine::Camera::Main();
    return camera ? &camera->Object() : nullptr;
}

} // namespace

// With reduced motion the sound plays alone: no shake, no flash.
void FailureCue::Play() {
    QuillmereGames::SoundManager::PlayIfPresent(&QuillmereGames::SoundManager::loseStage);
    if (ReducedMotion::On()) return;
    // During a run the camera stands at a jolted position, so its home is read only when no run is
    // going; otherwise each restart could shift it.
    if (!playing_) {
        if (engine::SceneObject* camera = CameraObject()) cameraHome_ = camera->LocalPosition();
    }
    StartSequence(Shaking());
}

engine::Sequence FailureCue::Shaking() {
    const int run = ++runs_;
    playing_ = true;
    for (float t = 0; t < kSeconds; t += engine::Time::DeltaTime()) {
        if (engine::SceneObject* camera = CameraObject()) camera->SetLocalPosition(cameraHome_ + ShakeAt(t));
        ShowFlash(1 - t / kSeconds);
        co_await engine::NextFrame();
        // A newer run began during the wait and now owns the camera, the flash and playing_, so
        // this one leaves them alone.
        if (run != runs_) co_return;
    }
    if (engine::SceneObject* camera = CameraObject()) camera->SetLocalPosition(cameraHome_);
    ShowFlash(0);
    playing_ = false;
}

// Two sines out of step, so the jolt is not a straight line, dying away to nothing.
engine::Vec3 FailureCue::ShakeAt(float t) {
    const float left = std::max(0.0f, 1 - t / kSeconds);
    // Squared, the shake dies away faster than the flash: halfway through it is down to a quarter,
    // 0.04 units, while the flash is at half.
    const float a = kShakeUnits * left * left;
    return {a * std::sin(kTwoPi * kShakeHz * t), a * 0.6f * std::cos(kTwoPi * kShakeHz * 1.37f * t), 0};
}

void FailureCue::ShowFlash(float strength) {
    ENGINE_CHECK(flash, "the failure cue has no flash: the gameplay scene gives it its full-screen image");
    if (!flash) return;
    flash->Object().SetActive(strength > 0);
    flash->SetColor(flash->GetColor().WithAlpha(kFlashAlpha * std::clamp(strength, 0.0f, 1.0f)));
}
