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

int CoinManager::ShownCoins() const {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{currentCoins} - countingUp_, INT_MIN, INT_MAX));
}

void CoinManager::CountUp(int amount, float delay) {
    countingUp_ = std::max(0, amount);
    countUpWait_ = delay;
}

void CoinManager::Update() {
    if (countingUp_ == 0) return;
    if (countUpWait_ > 0) countUpWait_ -= engine::Time::DeltaTime();
    else --countingUp_;
}

void CoinManager::AddCoins(int amount) { SetCoins(static_cast<std::int64_t>(currentCoins) + amount); }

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
