/*
 * Turns key presses into calls on the pause menu, the screen controller, the scene loader and the
 * sound manager. Update polls the keys each frame, and Back picks a single action by what is
 * showing. The other objects are looked up at each press, since they may differ from scene to
 * scene.
 */
#include "screens/KeyboardShortcuts.h"

#include "audio/SoundManager.h"
#include "engine/core/Input.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/ui/UiAnimator.h"
#include "screens/PauseMenu.h"
#include "screens/UIManager.h"

using engine::Input;
using engine::Key;

namespace {

// The drawer is open while its animator's last state is the one that shows it.
UIManager* OpenSettingsDrawer() {
    UIManager* screens = UIManager::Instance();
    // Compared by state name, so the drawer counts as open as soon as the show state is the
    // current one.
    const bool open = screens && screens->settingAnim &&
                      screens->settingAnim->CurrentState() == screens->settingBtns_Show.name;
    return open ? screens : nullptr;
}

UIManager* ReviveOffered() {
    UIManager* screens = UIManager::Instance();
    return screens && screens->reviveUI && screens->reviveUI->ActiveInHierarchy() ? screens : nullptr;
}

} // namespace

void KeyboardShortcuts::Awake() { instance_.Take(*this); }

void KeyboardShortcuts::Update() {
    if (Input::KeyPressed(Key::Escape) || Input::KeyPressed(Key::ControllerB)) Back();
    if (Input::KeyPressed(Key::P) || Input::KeyPressed(Key::ControllerStart)) TogglePause();
    if (Input::KeyPressed(Key::M)) ToggleMute();
}

// Back takes the first of these that applies.
void KeyboardShortcuts::Back() {
    // The shop is settled first and returns either way: a negative index means there is no
    // gameplay scene to load.
    if (engine::Scenes::ActiveName() == kShopScene) {
        if (engine::Runtime::Current().SceneIndex(kGameplayScene) >= 0) engine::Scenes::Load(kGameplayScene);
        return;
    }
    // Pause is asked before the offer and the drawer, so with the game paused over either of them,
    // Back resumes and leaves it as it was.
    PauseMenu* pause = PauseMenu::Instance();
    if (pause && pause->IsPaused()) {
        pause->Resume();
        return;
    }
    if (UIManager* screens = ReviveOffered()) {
        // SkipBtn is called directly here, not through ScreenButtons::Clicking, so the button
        // sound has to be played by hand.
        screens->PlayButtonSound();
        screens->SkipBtn();
        return;
    }
    if (UIManager* screens = OpenSettingsDrawer()) {
        screens->BackBtn();
        return;
    }
    if (pause) pause->Pause();
}

void KeyboardShortcuts::TogglePause() {
    PauseMenu* pause = PauseMenu::Instance();
    if (!pause) return;  // a scene without play (the shop) has nothing to pause
    if (pause->IsPaused()) pause->Resume();
    else pause->Pause();
}

void KeyboardShortcuts::ToggleMute() {
    if (QuillmereGames::SoundManager* sounds = QuillmereGames::SoundManager::Instance()) sounds->ToggleMute();
}
