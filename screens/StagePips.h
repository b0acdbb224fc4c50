#pragma once
#include <array>

#include "engine/core/Color.h"

namespace engine {
class UiImage;
}

// The way to the next boss on the HUD: one pip for each of the five stages before it, the
// boss's last. Stages behind the player are lit, the stage in play stands out, those ahead
// and the boss wait. A boss further off than five stages shows its last five; with no
// boss left (or none known) the pips stay as the layout left them.
class StagePips {
public:
    static constexpr int kStages = 5;
    enum class Mark { Done, Here, Ahead, Boss };
    using Marks = std::array<Mark, kStages + 1>;

    // The pips' images, the stages' first and the boss's last; null ones are skipped.
    std::array<engine::UiImage*, kStages + 1> images{};
    engine::Color doneColor, hereColor, aheadColor, bossColor;

    // The marks of a normal stage with the next boss fought after stage `nextBoss`.
    static Marks For(int stage, int nextBoss);
    // Colours the pips; false (nothing changed) when no boss lies ahead of the stage.
    bool Show(int stage, int nextBoss) const;

private:
    engine::Color ColorOf(Mark mark) const;
};
