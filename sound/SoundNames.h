#pragma once
#include <array>
#include <string_view>

namespace sound::names {

// The clip names the sound manager's named sounds are filled from, one per sound.
inline constexpr std::string_view kBackground = "background";
inline constexpr std::string_view kButton = "button";
inline constexpr std::string_view kThrowKnife = "throwKnife";
inline constexpr std::string_view kHitTarget = "hitTarget";
inline constexpr std::string_view kHitCoin = "hitCoin";
inline constexpr std::string_view kFinishState = "finishState";
inline constexpr std::string_view kBossExplode = "bossExplode";
inline constexpr std::string_view kGameOver = "gameOver";
inline constexpr std::string_view kRewarded = "rewarded";
inline constexpr std::string_view kUnlock = "unlock";
inline constexpr std::string_view kTick = "tick";
inline constexpr std::string_view kLoseStage = "loseStage";
inline constexpr std::string_view kGameOverTune = "gameOverTune";

// Every effect: all the names but the music's.
inline constexpr std::array<std::string_view, 12> kEffects{kButton,      kThrowKnife,  kHitTarget, kHitCoin,
                                                           kFinishState, kBossExplode, kGameOver,  kRewarded,
                                                           kUnlock,      kTick,        kLoseStage, kGameOverTune};

} // namespace sound::names
