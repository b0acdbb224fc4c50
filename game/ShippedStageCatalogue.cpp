#include "game/ShippedStageCatalogue.h"

#include <climits>

namespace {

using L = LerpType;

std::vector<NormalStateConfig> NormalStages() {
    const std::vector<L> gentle{L::Liner, L::EaseInOutQuad};
    const std::vector<L> quad{L::Liner, L::EaseInOutQuad, L::EaseOutQuad, L::EaseInQuad};
    const std::vector<L> cubic{L::EaseInOutQuad, L::EaseOutQuad, L::EaseInOutCubic, L::EaseOutCubic, L::EaseInCubic};
    const std::vector<L> quart{L::EaseInOutCubic, L::EaseOutCubic, L::EaseInCubic, L::EaseInOutQuart,
                               L::EaseOutQuart, L::EaseInQuart};
    const std::vector<L> quint{L::EaseInOutCubic, L::EaseInOutQuart, L::EaseOutQuart, L::EaseInQuart,
                               L::EaseInOutQuint, L::EaseOutQuint, L::EaseInQuint};
    // Stages, knives, speed (degrees per second), then coins, pre-stuck knives and obstacles
    // as frequency and count bounds; upper bounds are exclusive.
    return {
        {1, 2, 4, 6, 60, 80, 0, 0, 0, 0, 0, 0, 0, 0, 0, {L::Liner}},
        {2, 5, 5, 7, 70, 100, 0.5f, 1, 3, 0.3f, 1, 2, 0, 0, 0, gentle},
        {5, 10, 6, 8, 90, 130, 0.5f, 1, 3, 0.5f, 1, 3, 0, 0, 0, quad},
        {10, 15, 7, 9, 110, 150, 0.5f, 1, 4, 0.6f, 1, 4, 0.2f, 1, 2, quad},
        {15, 20, 7, 10, 130, 170, 0.5f, 1, 4, 0.7f, 2, 4, 0.3f, 1, 3, cubic},
        {20, 30, 8, 11, 150, 190, 0.5f, 1, 4, 0.8f, 2, 5, 0.4f, 1, 3, cubic},
        {30, 40, 8, 12, 170, 210, 0.5f, 1, 5, 0.8f, 2, 5, 0.5f, 1, 4, quart},
        {40, 50, 9, 12, 190, 230, 0.5f, 2, 5, 0.9f, 3, 6, 0.5f, 2, 4, quart},
        {50, 75, 9, 13, 210, 250, 0.5f, 2, 5, 0.9f, 3, 6, 0.6f, 2, 4, quint},
        {75, 100, 10, 14, 230, 270, 0.5f, 2, 6, 1, 3, 7, 0.6f, 2, 5, quint},
        {100, INT_MAX, 10, 15, 250, 300, 0.5f, 2, 6, 1, 3, 7, 0.7f, 2, 5, quint},
    };
}

std::vector<BossStateConfig> Bosses() {
    const std::vector<L> early{L::EaseInOutQuad, L::EaseOutQuad, L::EaseInOutCubic};
    const std::vector<L> middle{L::EaseInOutCubic, L::EaseOutCubic, L::EaseInOutQuart, L::EaseOutQuart};
    const std::vector<L> late{L::EaseInOutQuart, L::EaseOutQuart, L::EaseInOutQuint, L::EaseOutQuint, L::EaseInQuint};
    // Picture, name, the stage it follows, knives, speed bounds, coins, pre-stuck knives, obstacles.
    return {
        {"boss_cheese", "Captain Cheddar", 5, 7, 120, 160, 2, 1, 0, early},
        {"boss_shield", "Sir Shieldsworth", 10, 8, 130, 170, 2, 2, 0, early},
        {"boss_tyre", "Rubber Rex", 15, 8, 150, 190, 3, 2, 1, early},
        {"boss_pizza", "Pepperoni Pete", 20, 9, 160, 200, 3, 3, 1, middle},
        {"boss_planet", "Planet Wobble", 25, 9, 170, 220, 3, 3, 2, middle},
        {"boss_clock", "The Tick-Tock Tyrant", 30, 10, 180, 230, 3, 4, 2, middle},
        {"boss_cheese", "The Big Gouda", 35, 10, 200, 250, 4, 4, 2, middle},
        {"boss_shield", "Baron Bulwark", 40, 11, 210, 260, 4, 4, 3, late},
        {"boss_tyre", "Retread Rita", 45, 11, 220, 280, 4, 5, 3, late},
        {"boss_pizza", "The Deep Dish Duke", 50, 12, 240, 300, 4, 5, 3, late},
        {"boss_planet", "Lord Orbit", 55, 12, 260, 320, 5, 5, 4, late},
        {"boss_clock", "The Midnight Mechanist", 60, 13, 280, 350, 5, 6, 4, late},
    };
}

} // namespace

StageCatalogue ShippedStageCatalogue::Create() {
    return {NormalStages(), Bosses(), {5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60, 70, 80, 90, 100}};
}
