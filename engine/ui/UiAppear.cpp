#include "engine/ui/UiAppear.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UiEasing.h"
#include "engine/ui/UiGroup.h"

namespace engine {

void UiAppear::Awake() {
    ownScale_ = Object().LocalScale();
    if (!Object().GetComponent<UiGroup>()) Object().AddComponent<UiGroup>();
}

void UiAppear::OnEnable() {
    elapsed_ = 0;
    Apply(0);
}

void UiAppear::Settle() {
    elapsed_ = seconds;
    Apply(1);
}

void UiAppear::Update() {
    if (Settled()) return;
    elapsed_ += Time::UnscaledDeltaTime();
    Apply(seconds > 0 ? elapsed_ / seconds : 1);
}

void UiAppear::Apply(float t) {
    const float eased = Ease(UiEasing::QuadOut, std::clamp(t, 0.0f, 1.0f));
    if (fades) Object().GetComponent<UiGroup>()->SetAlpha(eased);
    const float scale = fromScale + (1 - fromScale) * eased;
    Object().SetLocalScale({ownScale_.x * scale, ownScale_.y * scale, ownScale_.z});
}

} // namespace engine
