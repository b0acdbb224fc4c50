#include "economy/CoinManager.h"

#include "engine/core/SceneObject.h"
#include "engine/prefs/Preferences.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace QuillmereGames {

void CoinManager::Awake() { instance_.Take(*this); }

void CoinManager::Start() { ResetCoins(); }

void CoinManager::AddCoins(int amount) { SetCoins(static_cast<std::int64_t>(currentCoins) + amount); }

void CoinManager::RemoveCoins(int amount) { SetCoins(static_cast<std::int64_t>(currentCoins) - amount); }

void CoinManager::ResetCoins() { currentCoins = engine::Preferences::Current().GetInt(PPK_COINS, initialCoins); }

void CoinManager::SetCoins(std::int64_t coins) {
    currentCoins = static_cast<int>(std::clamp<std::int64_t>(coins, INT_MIN, INT_MAX));
    engine::Preferences::Current().SetInt(PPK_COINS, currentCoins);
    CoinsUpdated.Raise(currentCoins);
}

} // namespace QuillmereGames
