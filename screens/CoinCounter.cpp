/*
 * Keeps a label in step with the wallet: coming into view takes the balance at once, later frames
 * close part of the gap.
 */
#include "screens/CoinCounter.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "economy/CoinManager.h"
#include "engine/ui/UiText.h"

void CoinCounter::OnEnable() {
    if (const auto* wallet = QuillmereGames::CoinManager::Instance()) Show(wallet->ShownCoins());
}

void CoinCounter::Update() {
    const auto* wallet = QuillmereGames::CoinManager::Instance();
    if (!wallet || wallet->ShownCoins() == shown_) return;
    const std::int64_t gap = static_cast<std::int64_t>(wallet->ShownCoins()) - shown_;
    // Rounding up keeps the step at 1 or more, so the count arrives: a gap of 5 closes by 2, 1, 1,
    // 1.
    const std::int64_t step = (std::llabs(gap) + kShareOfTheWay - 1) / kShareOfTheWay;
    Show(static_cast<int>(shown_ + (gap > 0 ? step : -step)));
}

void CoinCounter::Show(int coins) {
    shown_ = coins;
    if (text) text->SetText(std::to_string(coins));
}
