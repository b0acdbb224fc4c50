#include "economy/CoinManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace QuillmereGames {

void CoinManager::Awake() {
    if (!instance_.Take(*this)) return;
    freeCoinsTakenAt_ = engine::Time::SinceStart();
}

void CoinManager::Start() { ResetCoins(); }

void CoinManager::AddCoins(int amount) {
    if (amount > 0) runEarned_ = static_cast<int>(std::min<std::int64_t>(INT_MAX, static_cast<std::int64_t>(runEarned_) + amount));
    SetCoins(static_cast<std::int64_t>(currentCoins) + amount);
}

void CoinManager::RemoveCoins(int amount) { SetCoins(static_cast<std::int64_t>(currentCoins) - amount); }

void CoinManager::ResetCoins() { currentCoins = engine::Preferences::Current().GetInt(PPK_COINS, initialCoins); }

bool CoinManager::FreeCoinsOffered() const {
    return engine::Time::SinceStart() - freeCoinsTakenAt_ >= kFreeCoinsPlaySeconds;
}

void CoinManager::TakeFreeCoins(int amount) {
    if (!FreeCoinsOffered()) return;
    freeCoinsTakenAt_ = engine::Time::SinceStart();
    AddCoins(amount);
}

void CoinManager::SetCoins(std::int64_t coins) {
    currentCoins = static_cast<int>(std::clamp<std::int64_t>(coins, INT_MIN, INT_MAX));
    engine::Preferences::Current().SetInt(PPK_COINS, currentCoins);
    CoinsUpdated.Raise(currentCoins);
}

} // namespace QuillmereGames
