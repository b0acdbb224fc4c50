/*
 * Polls the preference store each frame; a change from working to failing starts the banner's
 * countdown.
 */
#include "screens/SavingNotice.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"

void SavingNotice::Awake() { instance_.Take(*this); }

void SavingNotice::Start() {
    if (notice) notice->SetActive(false);
}

void SavingNotice::Update() {
    const bool failing = engine::Preferences::Current().SavesFailing();
    if (failing && !failing_) shownFor_ = kShownSeconds;
    failing_ = failing;
    if (shownFor_ <= 0) return;
    shownFor_ -= engine::Time::UnscaledDeltaTime();
    // The frame that uses up the countdown hides the banner; later frames return above.
    const bool shown = shownFor_ > 0;
    if (notice && notice->ActiveSelf() != shown) notice->SetActive(shown);
}
