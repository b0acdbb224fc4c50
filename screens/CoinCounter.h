#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class UiText;
}

// The wallet's balance on the HUD (as CoinManager::ShownCoins has it, which lets a payout's
// coins arrive one a frame), counting towards it frame by frame instead of jumping:
// a quarter of the way a frame, rounded up, so a reward of 85 is counted in 13 frames (about
// a fifth of a second) and a struck coin at once. It shows the balance as it stands from the
// frame it comes into view.
class CoinCounter : public engine::Cloneable<CoinCounter, engine::Behaviour> {
public:
    static constexpr int kShareOfTheWay = 4;

    engine::UiText* text = nullptr;

    int Shown() const { return shown_; }

    void OnEnable() override;
    void Update() override;

private:
    void Show(int coins);

    int shown_ = 0;
};
