#pragma once
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/LifeToken.h"

// What the game controller asks of the screens, declared here so the game depends on no
// screen: the screens implement it and the scene hands it to the controller. Held through
// an engine::Ref, so Token() is the implementing component's.
class GameHud {
public:
    // Recolours the knife icons to show `knifeCount` knives left.
    virtual void UpdateKnifesImg(int knifeCount, engine::Color disableColor, engine::Color enableColor) = 0;
    // Shows the boss banner with this name.
    virtual void SetBossName(const std::string& bossName) = 0;
    // The line under the boss's name that tells how it plays; empty hides it.
    virtual void SetBossBehaviour(const std::string& line) = 0;
    // Keeps the game-over panel out of the way while reward coins are paid.
    virtual void DisableGameOverUI() = 0;
    virtual std::shared_ptr<const engine::LifeToken> Token() const = 0;

protected:
    ~GameHud() = default;
};
