/*
 * Eases a UI object in when it is enabled and, if asked, eases a copy of it out when it is hidden.
 * Update adds unscaled time to elapsed_, and Apply turns the fraction done into group alpha and
 * scale. OnDisable may clone the whole tree, and the clone runs the same Update until it settles
 * and destroys itself.
 */
#include "engine/ui/UiAppear.h"

#include <algorithm>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiEasing.h"
#include "engine/ui/UiGroup.h"

namespace engine {
namespace {

void Rename(SceneObject& object) {
    object.SetName(object.Name() + " (leaving)");
    for (SceneObject* child : object.Children()) Rename(*child);
}

} // namespace

void UiAppear::Awake() {
    ownScale_ = Object().LocalScale();
    if (!Object().GetComponent<UiGroup>()) Object().AddComponent<UiGroup>();
}

void UiAppear::OnEnable() {
    elapsed_ = 0;
    shown_ = false;
    Apply(0);
}

// Only a hide of the object itself leaves an afterimage: not an ancestor's, nor the object
// going with its scene.
void UiAppear::OnDisable() {
    if (!leaves || !shown_ || afterimage_ || Object().ActiveSelf() || Object().IsDestroyed() || seconds <= 0) return;
    LeaveAnAfterimage();
}

void UiAppear::LeaveAnAfterimage() {
    std::vector<UiAppear*> parts = Object().FindAllInTree<UiAppear>(true);
    for (UiAppear* part : parts) part->afterimage_ = true;  // copied so into the afterimage
    SceneObject& copy = SceneObject::Instantiate(Object(), Object().Parent());
    // The originals take the flag back, so they ease in, not out, when next shown.
    for (UiAppear* part : parts) part->afterimage_ = false;
    Rename(copy);
    copy.PlaceAmongSiblings(Object().SiblingIndex() + 1);
    copy.GetComponent<UiGroup>()->SetTakesInput(false);
    for (UiButton* button : copy.FindAllInTree<UiButton>(true)) button->SetInteractable(false);
    copy.GetComponent<UiAppear>()->goesWhenDone_ = true;
    copy.SetActive(true);
}

void UiAppear::Settle() {
    elapsed_ = seconds;
    Apply(1);
}

void UiAppear::Update() {
    // Set before the early return, so a showing ended by Settle() still counts as shown.
    shown_ = true;
    if (Settled()) return;
    elapsed_ += Time::UnscaledDeltaTime();
    Apply(seconds > 0 ? elapsed_ / seconds : 1);
    if (goesWhenDone_ && Settled()) SceneObject::Destroy(&Object());
}

// An afterimage runs the same curve backwards.
void UiAppear::Apply(float t) {
    const float shown = std::clamp(t, 0.0f, 1.0f);
    // Halfway through, both directions give 0.75: 1 - 0.25 leaving, QuadOut's 0.75 arriving.
    const float eased = afterimage_ ? 1 - Ease(UiEasing::QuadIn, shown) : Ease(UiEasing::QuadOut, shown);
    if (fades) Object().GetComponent<UiGroup>()->SetAlpha(eased);
    // With fromScale 0.8 and eased 0.75 the scale is 0.8 + 0.2 * 0.75 = 0.95.
    const float scale = fromScale + (1 - fromScale) * eased;
    Object().SetLocalScale({ownScale_.x * scale, ownScale_.y * scale, ownScale_.z});
}

} // namespace engine
