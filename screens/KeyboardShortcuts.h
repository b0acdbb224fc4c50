#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/OldestWins.h"

// The keyboard's and game controllers' shortcuts, for the whole run of the program: the
// first one made survives scene loads, and one that arrives with a later load removes its
// own object at once.
// - Escape (or a phone's back button) and a controller's B go back: they resume a paused
//   game, decline the revive offer, close the settings drawer, pause a game in play, and
//   leave the knife-skin shop ("Character") for "Gameplay" when that scene exists.
// - P and a controller's Start pause a game in play and resume a paused one.
// - M switches the sound off or on (the sound manager's stored mute switch).
// Throws (Space, Enter, Up, a controller's A) are the game controller's own, through the
// path of a tap; in the menus the same keys press buttons (MenuFocus).
class KeyboardShortcuts : public engine::Cloneable<KeyboardShortcuts, engine::Behaviour> {
public:
    static KeyboardShortcuts* Instance() { return instance_.Get(); }

    static constexpr const char* kGameplayScene = "Gameplay";
    static constexpr const char* kShopScene = "Character";

    void Awake() override;
    void Update() override;

private:
    inline static engine::OldestWins<KeyboardShortcuts, engine::NewcomerRemoval::AtOnce> instance_;

    static void Back();
    static void TogglePause();
    static void ToggleMute();
};
