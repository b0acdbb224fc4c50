#include "field/EffectPool.h"

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"

using engine::SceneObject;
using engine::Vec3;

// The first free effect in list order, or a new one at the end of the list.
engine::ParticleEffect* EffectPool::Free(SceneObject* effectTemplate) {
    for (engine::ParticleEffect* effect : effects_)
        if (!effect->Object().ActiveInHierarchy()) return effect;
    if (!effectTemplate) return nullptr;  // a scene without this effect shows none
    SceneObject& object = SceneObject::Instantiate(*effectTemplate, Vec3{}, Vec3{});
    auto* effect = object.GetComponent<engine::ParticleEffect>();
    if (!effect) return nullptr;
    effects_.push_back(effect);
    object.SetActive(false);
    return effect;
}

void EffectPool::Play(engine::Behaviour& owner, SceneObject* effectTemplate, engine::Vec2 pos) {
    engine::ParticleEffect* par = Free(effectTemplate);
    if (!par) return;  // no effect to play
    par->Object().SetPosition({pos.x, pos.y, 0});
    par->Object().SetEulerAngles({180, 0, 0});
    par->Object().SetActive(true);
    owner.StartSequence(PlayParticle(par));
}

void EffectPool::PlayOnce(engine::Behaviour& owner, SceneObject* effectTemplate, engine::Vec2 pos) {
    if (!effectTemplate) return;  // a scene without this effect shows none
    SceneObject& object = SceneObject::Instantiate(*effectTemplate, Vec3{pos.x, pos.y, 0}, Vec3{});
    auto* par = object.GetComponent<engine::ParticleEffect>();
    if (!par) return;  // a template that is no effect plays nothing
    object.SetPosition({pos.x, pos.y, 0});
    owner.StartSequence(PlayParticle(par));
}

// The effect is busy until its object is deactivated here.
engine::Sequence EffectPool::PlayParticle(engine::ParticleEffect* par) {
    par->Play();
    co_await engine::Wait(par->StartLifetimeMultiplier());
    par->Object().SetActive(false);
}
