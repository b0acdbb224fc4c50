#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/OldestWins.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

namespace engine {
class UiButton;
class UiImage;
}

// Keyboard and controller in the menus, for the whole run of the program (the first one
// made survives loads; a later one removes its own object). Outside play (a panel, the
// revive offer, the shop, the pause panel) one of the shown, interactable buttons on the
// screen has the focus (on the pause panel, one of its own): until a key is used, the
// panel's main one (continue, resume, restart, play, the shop's unlock or select; else the
// first in reading order). A focused button that goes hands the focus to the nearest one
// shown near its place (a switch's other look, the row the drawer slides in), else to the
// main one. The arrow keys, a controller's
// pad or stick move the focus to the nearest button that way; Tab and Shift+Tab to the next
// and the previous in reading order, round the end; Space, Enter and a controller's A
// press the focused button. A key that does so is used up (Input::UseUpKey): the game
// does not also throw with it. `ring` marks the focus once such a key has been used, until
// the next tap. In play the keys throw instead and no focus is shown.
class MenuFocus : public engine::Cloneable<MenuFocus, engine::Behaviour> {
public:
    static MenuFocus* Instance() { return instance_.Get(); }

    // Drawn over the menus round the focused button; hidden while nothing has the focus.
    engine::UiImage* ring = nullptr;
    static constexpr float kRingMargin = 20;  // each side of the button's rect

    // The button a key would press now (before the arrows are used, the panel's main one).
    engine::UiButton* Focused() const;

    void Awake() override;
    void Update() override;

private:
    inline static engine::OldestWins<MenuFocus, engine::NewcomerRemoval::AtOnce> instance_;

    static bool InMenus();
    static std::vector<engine::UiButton*> Candidates();
    static bool StillShown(const engine::UiButton* button);
    // The focus that a change of the screen leaves: kept, taken by the button in its place,
    // or the main one.
    void KeepFocus(const std::vector<engine::UiButton*>& buttons);
    // True when Tab or Shift+Tab was pressed.
    bool CycleFocus(const std::vector<engine::UiButton*>& buttons);
    static engine::UiButton* MainOf(const std::vector<engine::UiButton*>& buttons);
    // The nearest button from the focused one in that direction (y grows down); null when none.
    engine::UiButton* Toward(const std::vector<engine::UiButton*>& buttons, float dx, float dy) const;
    // True when an arrow was pressed.
    bool MoveFocus(const std::vector<engine::UiButton*>& buttons);
    void ShowRing();

    engine::Ref<engine::UiButton> focused_;
    engine::Vec2 focusedAt_;  // the focused button's centre when last seen
    float focusedReach_ = 0;  // how near a button must be to it to take the focus over
    bool keysInUse_ = false;
};
