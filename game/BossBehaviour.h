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
    // An arc of neighbouring rim places is shielded: a knife that meets the shield loses, as
    // at an obstacle, and the shield rides the target.
    ShieldedArc,
    // The obstacles slide along the rim, round the target as it turns.
    SlidingRim,
    // The rim is walled but for a gap, and the wall goes round the target: the gap moves.
    MovingGap,
};

// How fast a boss's obstacles go round its rim, degrees a second seen from the target, on
// top of its turning (and so within the same cap of what the eye can follow).
constexpr float RimSlideSpeed(BossBehaviour behaviour) {
    switch (behaviour) {
    case BossBehaviour::SlidingRim: return 45.0f;
    case BossBehaviour::MovingGap: return 30.0f;
    default: return 0.0f;
    }
}
