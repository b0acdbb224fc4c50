/*
 * Shows the next skin to buy and how far the wallet reaches towards it, worked out afresh on each
 * Update.
 */
#include "screens/NextGoal.h"

#include <algorithm>
#include <string>

#include "economy/CharacterInfo.h"
#include "economy/CharacterManager.h"
#include "economy/CoinManager.h"
#include "economy/SkinGoals.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

void NextGoal::Update() {
    const CharacterManager* skins = CharacterManager::Instance();
    const QuillmereGames::CoinManager* wallet = QuillmereGames::CoinManager::Instance();
    if (!skins || !wallet) return;
    const CharacterInfo* next = SkinGoals::NextToBuy(*skins);
    // These values stand when no skin is left to buy.
    std::string text = "EVERY SKIN OWNED";
    float filled = 1;
    if (next) {
        // At least 1, so the division below never meets a zero price.
        const int price = std::max(1, next->characterPrice);
        const int missing = price - wallet->Coins();
        const std::string name = next->ShownName();
        text = missing > 0 ? "NEXT: " + name + ", " + std::to_string(missing) + " MORE" : name + " IS YOURS IN THE SHOP";
        // Clamped so that a fuller wallet stops at a full bar: 165 coins of 250 fill 0.66.
        filled = static_cast<float>(std::clamp(wallet->Coins(), 0, price)) / static_cast<float>(price);
    }
    if (goalTxt) goalTxt->SetText(text);
    if (bar) bar->SetFillAmount(filled);
}
