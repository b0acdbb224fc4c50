#pragma once

// The drawing order of the gameplay scene's world, back to front. Obstacles (the guard's
// plates among them) may slide round the rim through the places of coins and knives: they
// are drawn beneath both, so a sliding piece passes under a stuck knife's handle and never
// hides a coin.
struct SortingOrders {
    static constexpr int kBackdrop = -10;
    static constexpr int kTarget = 0;
    static constexpr int kObstacles = 1;
    static constexpr int kCoins = 2;
    static constexpr int kKnives = 3;
    static constexpr int kPieces = 4;
    static constexpr int kEffects = 5;
};
