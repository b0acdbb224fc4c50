#pragma once
#include "engine/core/Behaviour.h"

namespace engine {
class UiImage;
class UiText;
}

// What the coins are for, on the game-over panel: the cheapest skin for sale not owned yet and
// how many coins it still needs ("NEXT: ROYAL, 85 MORE"), with a bar of the wallet against its
// price; read from the wallet and the skins every frame, so it fills as coins come in. When the
// wallet can pay, it says so; with every skin owned, that. References left empty are skipped.
class NextGoal : public engine::Cloneable<NextGoal, engine::Behaviour> {
public:
    engine::UiText* goalTxt = nullptr;
    engine::UiImage* bar = nullptr;

    void OnEnable() override { Update(); }
    void Update() override;
};
