#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/GameState.h"

namespace engine {
class BoxCollider;
class RigidBody;
class SceneObject;
class SpriteRenderer;
}

// A coin. On the target's rim it rides the target until a thrown knife (a solid collider
// tagged "Finish") passes through its trigger area while the phase is Playing: then it pays one
// coin into the wallet at once and bursts into its pieces, whatever becomes of the throw.
// At FinishState a rim coin is flung upward and left to the scene. A reward coin, shot up
// from the bottom of the screen by PlayRewardCoinsEffect, bursts at the top of its flight
// with the coin-burst effect and pays nothing itself.
class CoinController : public engine::Cloneable<CoinController, engine::Behaviour> {
public:
    // The pieces the coin bursts into: found in Awake as its inactive children that carry
    // a body (each with its own sprite), in child order.
    std::vector<engine::Ref<engine::RigidBody>> coinPieces;
    // The coin's body, sprite and trigger area, taken in Awake.
    engine::RigidBody* rigid = nullptr;
    engine::SpriteRenderer* spRender = nullptr;
    engine::BoxCollider* boxCollider = nullptr;
    // The coin's parent before its first frame: the target for a rim coin, none for a
    // reward coin.
    engine::Ref<engine::SceneObject> target;

    // Shoots the coin upward; called right after it is created, before its first frame.
    void PlayRewardCoinsEffect();

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void OnGameStateChanged(GameState state);
    void FetchComponents();
    void Hide();
    void Burst(float pieceImpulse, float pieceTorque);
    engine::Sequence RewardingCoinsEffect();
};
