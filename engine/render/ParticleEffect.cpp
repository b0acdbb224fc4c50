/*
 * Play records where, when and with which seed a burst began, and the particles are recomputed
 * from that whenever they are asked for. ForEachParticle restarts the random source from
 * burstSeed_ and calls Evaluate once per index, so no particle is stored between frames. Settings
 * are read live: changing the speed or gravity alters a burst in flight, while a new direction or
 * seed waits for the next Play.
 */
#include "engine/render/ParticleEffect.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"

namespace engine {

void ParticleEffect::Play() {
    const SceneObject& object = Object();
    const FrameClock& clock = object.Owner().Clock();
    origin_ = object.Position().xy();
    baseAngle_ = object.EulerAngles().z + settings_.direction;
    startTime_ = clock.Time();
    playing_ = true;
    ++plays_;
    // Copies of one template played on different frames, or played again, differ.
    burstSeed_ = settings_.seed ^ (plays_ * 0x9E3779B9u) ^ (static_cast<std::uint32_t>(clock.FrameCount()) * 0x85EBCA6Bu);
}

float ParticleEffect::Elapsed() const { return static_cast<float>(Object().Owner().Clock().Time() - startTime_); }

// playing_ stays true after a burst has run out, so the elapsed time has to be tested too.
bool ParticleEffect::IsPlaying() const { return playing_ && Elapsed() < Duration(); }

std::size_t ParticleEffect::AliveCount() const {
    std::size_t alive = 0;
    ForEachParticle([&alive](const Particle&) { ++alive; });
    return alive;
}

bool ParticleEffect::Evaluate(RandomSource& random, float t, Particle& out) const {
    const Settings& s = settings_;
    // Every random call comes before the early return below, so a dead particle still uses up its
    // draws and the ones after it keep their values from frame to frame.
    const float angle = baseAngle_ + s.spread * (random.Value() - 0.5f);
    const float speed = random.Range(s.minSpeed, s.maxSpeed);
    const float spin = random.Range(s.minSpin, s.maxSpin);
    const float startRotation = random.Range(0.0f, 360.0f);
    const float startSize = random.Range(s.minSize, s.maxSize);
    const float life = Duration() * (1 - std::clamp(s.lifetimeSpread, 0.0f, 1.0f) * random.Value());
    // This also catches a life of 0, so the division below never has a zero divisor.
    if (t < 0 || t >= life) return false;

    const float age = t / life;
    const Vec2 velocity = Vec2{1, 0}.Rotated(angle) * speed;
    out.position = origin_ + velocity * t + Vec2{0, -0.5f * s.gravity * t * t};
    out.rotation = startRotation + spin * t;
    const float side = startSize * (1 + (s.endSize - 1) * age);
    const float w = picture_ ? static_cast<float>(picture_->width) : 1;
    const float h = picture_ ? static_cast<float>(picture_->height) : 1;
    const float longer = std::max(w, h) > 0 ? std::max(w, h) : 1;
    // The longer side gets the full size: a 200 x 100 picture with side 0.2 becomes 0.2 x 0.1.
    out.size = {side * w / longer, side * h / longer};
    out.color = s.color.WithAlpha(s.color.a * (1 - std::clamp(s.fade, 0.0f, 1.0f) * age));
    return true;
}

} // namespace engine
