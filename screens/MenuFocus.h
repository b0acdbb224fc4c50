#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/OldestWins.h"
#include "engine/core/Ref.h"

namespace engine {
class UiButton;
class UiImage;
}

// Keyboard and controller in the menus, for the whole run of the program (the first one
// made survives loads; a later one removes its own object). Outside play (a panel, the
// revive offer, the shop; the pause menu keeps to its own keys) one of the shown,
// interactable buttons on the screen has the focus: until an arrow is used, and whenever the
// focused button goes, the panel's main one (continue, restart, play, the shop's unlock or select;
// else the first in reading order). The arrow keys, a controller's pad or stick move the
// focus to the nearest button that way; Space, Enter and a controller's A press the focused
// button. `ring` marks the focus once such a key has been used, until the next tap. In play
// the keys throw instead and no focus is shown.
class MenuFocus : public engine::Cloneable<MenuFocus, engine::Behaviour> {
public:
    static MenuFocus* Instance() { return instance_.Get(); }

    // Over the whole screen, drawn over the menus; hidden while nothing has the focus.
    engine::UiImage* ring = nullptr;

    // The button a key would press now (before the arrows are used, the panel's main one).
    engine::UiButton* Focused() const;

    void Awake() override;
    void Update() override;

private:
    inline static engine::OldestWins<MenuFocus, engine::NewcomerRemoval::AtOnce> instance_;

    static bool InMenus();
    static std::vector<engine::UiButton*> Candidates();
    static bool StillShown(const engine::UiButton* button);
    static engine::UiButton* MainOf(const std::vector<engine::UiButton*>& buttons);
    // The nearest button from the focused one in that direction (y grows down); null when none.
    engine::UiButton* Toward(const std::vector<engine::UiButton*>& buttons, float dx, float dy) const;
    // True when an arrow was pressed.
    bool MoveFocus(const std::vector<engine::UiButton*>& buttons);
    void ShowRing();

    engine::Ref<engine::UiButton> focused_;
    bool keysInUse_ = false;
};
