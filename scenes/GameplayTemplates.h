#pragma once

namespace engine {
class SceneObject;
}

// The patterns the gameplay scene copies from: the throwable knife, the knife stuck in the
// rim before play, the obstacle, the coin, the knife icon of the HUD and the three effects.
// Built once, for the runtime's life (templates outlive scene loads).
struct GameplayTemplates {
    engine::SceneObject* dynamicKnife;
    engine::SceneObject* staticKnife;
    engine::SceneObject* obstacle;
    engine::SceneObject* coin;
    engine::SceneObject* knifeImg;
    engine::SceneObject* hitTargetParticle;
    engine::SceneObject* coinExplodeParticle;
    engine::SceneObject* bossExplodeParticle;

    static GameplayTemplates Get();

    // The knife's collider: its width gives the edge rays of a throw, its length the seat.
    static constexpr float kKnifeWidth = 0.24f;
    static constexpr float kKnifeLength = 1.2f;

private:
    static void BuildDynamicKnife(engine::SceneObject& knife);
    static void BuildStaticKnife(engine::SceneObject& knife);
    static void BuildObstacle(engine::SceneObject& obstacle);
    static void BuildCoin(engine::SceneObject& coin);
    static void BuildKnifeImg(engine::SceneObject& icon);
    static void BuildHitTargetParticle(engine::SceneObject& effect);
    static void BuildCoinExplodeParticle(engine::SceneObject& effect);
    static void BuildBossExplodeParticle(engine::SceneObject& effect);
};
