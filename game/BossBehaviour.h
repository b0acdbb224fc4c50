#pragma once

// How a boss plays beyond its counts, as catalogue data: seen by the player only as it
// happens (the model player watches the turn as a person would).
enum class BossBehaviour {
    None,
    // Each knife that sticks makes the target turn faster, up to the speed cap.
    SpeedsUpWithEachKnife,
    // Each knife that sticks ends the turn at once; the next turn goes the other way.
    ReversesOnEveryHit,
    // Once half the knives have stuck, the target turns faster and starts suddenly too.
    SecondPhaseAtHalf,
};
