#pragma once
#include <string>

class CharacterInfo;
class CharacterManager;

// What the skins of the catalogue offer as goals: the next one to buy, and the ones a boss
// gives.
class SkinGoals {
public:
    // The cheapest skin for sale that the player does not own (the first in the catalogue of
    // those at that price); null when every one is owned.
    static const CharacterInfo* NextToBuy(const CharacterManager& skins);
    // A boss with this picture is beaten: the skins it gives become the player's, once (a
    // later round of the same boss gives nothing more), each queued on the manager for the
    // screens to announce.
    static void GrantBossSkin(CharacterManager& skins, const std::string& bossPicture);
};
