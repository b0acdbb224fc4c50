#include "economy/CoinManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/prefs/Preferences.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

namespace QuillmereGames {

void CoinManager::Awake() {
    if (!instance_.Take(*this)) return;
    freeCoinsCountFrom_ = freeCoinsSavedAt_ = engine::Time::SinceStart();
}

// A stored count outside 0 to the wait (an edited store) is held to it.
void CoinManager::Start() {
    ResetCoins();
    const int stored = engine::Preferences::Current().GetInt(kFreeCoinsPlayedKey, 0);
    freeCoinsPlayedBefore_ = std::clamp(static_cast<float>(stored), 0.0f, kFreeCoinsPlaySeconds);
}

int CoinManager::ShownCoins() const {
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{currentCoins} - countingUp_, INT_MIN, INT_MAX));
}

void CoinManager::CountUp(int amount, float delay) {
    countingUp_ = std::max(0, amount);
    countUpWait_ = delay;
}

void CoinManager::Update() {
    if (engine::Time::SinceStart() - freeCoinsSavedAt_ >= kFreeCoinsSaveSeconds && FreeCoinsWait() > 0) SaveFreeCoinsPlayed();
    if (countingUp_ == 0) return;
    if (countUpWait_ > 0) countUpWait_ -= engine::Time::DeltaTime();
    else --countingUp_;
}

float CoinManager::FreeCoinsPlayed() const {
    return freeCoinsPlayedBefore_ + (engine::Time::SinceStart() - freeCoinsCountFrom_);
}

void CoinManager::SaveFreeCoinsPlayed() {
    freeCoinsSavedAt_ = engine::Time::SinceStart();
    const float played = std::min(FreeCoinsPlayed(), kFreeCoinsPlaySeconds);
    engine::Preferences::Current().SetInt(kFreeCoinsPlayedKey, static_cast<int>(played));
}

void CoinManager::AddCoins(int amount) {
    if (amount > 0) runEarned_ = static_cast<int>(std::min<std::int64_t>(INT_MAX, static_cast<std::int64_t>(runEarned_) + amount));
    SetCoins(static_cast<std::int64_t>(currentCoins) + amount);
}

void CoinManager::RemoveCoins(int amount) { SetCoins(static_cast<std::int64_t>(currentCoins) - amount); }

// The game never stores a balance below 0: one (a tampered store) reads as 0, with a warning
// the first time it is met.
void CoinManager::ResetCoins() {
    const int stored = engine::Preferences::Current().GetInt(PPK_COINS, initialCoins);
    if (stored < 0 && stored != reportedCoins_)
        engine::Log::Warning("The stored wallet of " + std::to_string(stored) + " coins is below 0; it reads as 0");
    if (stored < 0) reportedCoins_ = stored;
    currentCoins = std::max(stored, 0);
}

bool CoinManager::FreeCoinsOffered() const { return FreeCoinsPlayed() >= kFreeCoinsPlaySeconds; }

float CoinManager::FreeCoinsWait() const { return std::max(0.0f, kFreeCoinsPlaySeconds - FreeCoinsPlayed()); }

void CoinManager::TakeFreeCoins(int amount) {
    if (!FreeCoinsOffered()) return;  // not due yet: a second tap pays nothing
    freeCoinsPlayedBefore_ = 0;
    freeCoinsCountFrom_ = engine::Time::SinceStart();
    // The coins and the wait begun again in one commit, so a kill never pays them twice.
    engine::Preferences::Current().WriteTogether([&] {
        SaveFreeCoinsPlayed();
        AddCoins(amount);
    });
}

void CoinManager::SetCoins(std::int64_t coins) {
    currentCoins = static_cast<int>(std::clamp<std::int64_t>(coins, INT_MIN, INT_MAX));
    engine::Preferences::Current().SetInt(PPK_COINS, currentCoins);
    // Raised last, so listeners find both the field and the store up to date.
    CoinsUpdated.Raise(currentCoins);
}

} // namespace QuillmereGames
