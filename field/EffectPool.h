#pragma once
#include <cstddef>
#include <vector>

#include "engine/core/Sequence.h"
#include "engine/core/Vec2.h"

namespace engine {
class Behaviour;
class ParticleEffect;
class SceneObject;
} // namespace engine

// A pool of one particle effect of the play field. It grows on demand and never shrinks,
// so a stage makes only as many effect objects as ever play at one moment. An effect is
// free exactly while its object is inactive; it is busy from its start until the sequence
// that plays it deactivates it. The sequences run on the owner given, and so end with it.
class EffectPool {
public:
    // Plays a free effect (a new copy of the template when every one is busy, none without
    // a template) at pos, turned to (180, 0, 0).
    void Play(engine::Behaviour& owner, engine::SceneObject* effectTemplate, engine::Vec2 pos);
    // Plays a fresh copy of the template at pos, unturned and in no pool.
    static void PlayOnce(engine::Behaviour& owner, engine::SceneObject* effectTemplate, engine::Vec2 pos);

    std::size_t size() const { return effects_.size(); }

private:
    engine::ParticleEffect* Free(engine::SceneObject* effectTemplate);
    static engine::Sequence PlayParticle(engine::ParticleEffect* par);

    std::vector<engine::ParticleEffect*> effects_;
};
