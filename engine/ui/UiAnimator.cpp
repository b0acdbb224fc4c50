/*
 * Keeps clips by name and poses the object from the one played last. Play and Update each set the
 * elapsed time and pass it to Apply, which writes the eased values. The clip is looked up by name
 * on every running update, so one replaced midway takes over at the next.
 */
#include "engine/ui/UiAnimator.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

namespace engine {
namespace {

template <class T>
T& ComponentOf(SceneObject& object) {
    if (T* found = object.GetComponent<T>()) return *found;
    return object.AddComponent<T>();
}

Vec2 Mix(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }

} // namespace

void UiAnimator::AddClip(UiAnimationClip clip) {
    auto same = std::find_if(clips_.begin(), clips_.end(), [&](const UiAnimationClip& c) { return c.name == clip.name; });
    if (same != clips_.end())
        *same = std::move(clip);
    else
        clips_.push_back(std::move(clip));
}

// The pointer holds only until the next AddClip, which may move the clips in memory.
const UiAnimationClip* UiAnimator::FindClip(const std::string& name) const {
    for (const UiAnimationClip& clip : clips_)
        if (clip.name == name) return &clip;
    return nullptr;
}

std::vector<std::string> UiAnimator::ClipNames() const {
    std::vector<std::string> names;
    for (const UiAnimationClip& clip : clips_) names.push_back(clip.name);
    return names;
}

bool UiAnimator::Play(const std::string& state, float normalizedTime) {
    const UiAnimationClip* clip = FindClip(state);
    if (!clip) {
        Log::Error("UI animator on \"" + Object().Name() + "\" has no state \"" + state + "\"");
        return false;
    }
    currentState_ = state;
    // Starting at 0.5 of a 0.25 second clip sets 0.125; starting at 1 shows the last pose without
    // playing.
    elapsed_ = std::clamp(normalizedTime, 0.0f, 1.0f) * clip->duration;
    playing_ = elapsed_ < clip->duration;
    Apply(*clip, elapsed_);
    return true;
}

void UiAnimator::Update() {
    if (!playing_) return;
    const UiAnimationClip* clip = FindClip(currentState_);
    if (!clip) return;
    // Capped so the last step lands on the end: 0.24 + 0.016 becomes 0.25, and that pose is still
    // applied.
    elapsed_ = std::min(elapsed_ + Time::DeltaTime(), clip->duration);
    playing_ = elapsed_ < clip->duration;
    Apply(*clip, elapsed_);
}

void UiAnimator::Apply(const UiAnimationClip& clip, float elapsed) {
    // A clip of no duration goes straight to its end instead of dividing by zero.
    const float t = Ease(clip.easing, clip.duration > 0 ? elapsed / clip.duration : 1);
    SceneObject& object = Object();
    if (clip.position) ComponentOf<UiRect>(object).SetAnchoredPosition(Mix(clip.position->from, clip.position->to, t));
    if (clip.scale) {
        Vec2 scale = Mix(clip.scale->from, clip.scale->to, t);
        object.SetLocalScale({scale.x, scale.y, object.LocalScale().z});
    }
    if (clip.alpha) ComponentOf<UiGroup>(object).SetAlpha(clip.alpha->from + (clip.alpha->to - clip.alpha->from) * t);
}

} // namespace engine
