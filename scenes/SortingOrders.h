#pragma once

// The drawing order of the gameplay scene's world, back to front.
struct SortingOrders {
    static constexpr int kBackdrop = -10;
    static constexpr int kTarget = 0;
    static constexpr int kRimObjects = 1;
    static constexpr int kKnives = 2;
    static constexpr int kPieces = 3;
    static constexpr int kEffects = 4;
};
