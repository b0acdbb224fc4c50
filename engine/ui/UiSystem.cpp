/*
 * Turns the frame's pointer state into button presses and clicks. Step calls Press, Release and
 * Hover in the order the events happened, and the three share the one button the current press
 * began on. Each asks ButtonAt afresh, so a layout that moves during a press is respected.
 */
#include "engine/ui/UiSystem.h"

#include <memory>

#include "engine/core/Runtime.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiWalk.h"

namespace engine {

void UiSystem::Install(Runtime& runtime) {
    auto system = std::make_shared<UiSystem>(runtime);
    runtime.SetUiStage([system] { system->Step(); });
}

UiButton* UiSystem::ButtonAt(const Runtime& runtime, Vec2 point) {
    // The walk runs bottom first, so the last match is the topmost.
    UiButton* top = nullptr;
    UiWalk::Visit(runtime, [&](const UiNode& node) {
        if (!node.takesInput || !node.frame.rect.Contains(point)) return;
        if (UiButton* button = node.object->GetComponent<UiButton>(); button && button->IsLive()) top = button;
    });
    return top;
}

void UiSystem::Step() {
    const InputState& input = runtime_.FrameInput();
    const Vec2 point = input.PointerPosition();
    // Both in one frame with the pointer still down: the earlier press ended, then a new began.
    const bool releaseFirst = input.PointerReleased() && input.PointerPressedRaw() && input.PointerHeld();
    if (releaseFirst) Release(point);
    if (input.PointerPressedRaw()) Press(point);
    // A press and release within one frame, pointer now up, run in that order and can still click.
    if (input.PointerReleased() && !releaseFirst) Release(point);
    if (input.PointerHeld()) Hover(point);
}

void UiSystem::Press(Vec2 point) {
    if (UiButton* earlier = pressed_.Get()) earlier->SetPressed(false);
    pressed_.Reset();
    UiButton* hit = ButtonAt(runtime_, point);
    // A button that is not interactable still covers those beneath it, and the press is left
    // unclaimed.
    if (!hit || !hit->Interactable()) return;
    pressed_.Reset(hit);
    hit->SetPressed(true);
    runtime_.FrameInput().ClaimPointer();
}

void UiSystem::Release(Vec2 point) {
    UiButton* pressed = pressed_.Get();
    // Cleared before the click runs, so the press is already over by then.
    pressed_.Reset();
    if (!pressed) return;
    pressed->SetPressed(false);
    if (ButtonAt(runtime_, point) == pressed && pressed->Interactable()) pressed->Click();
}

void UiSystem::Hover(Vec2 point) {
    // Sliding off only changes the look; the press is kept, and sliding back shows it again.
    if (UiButton* pressed = pressed_.Get()) pressed->SetPressed(ButtonAt(runtime_, point) == pressed);
}

} // namespace engine
