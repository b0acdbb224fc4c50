#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Cloneable.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Vec2.h"
#include "engine/render/Picture.h"

namespace engine {

// A burst of small sprites. Play() throws Settings::count particles at once from the
// object's world position, in the world (they do not follow the object afterwards). Each
// particle is worked out from the scaled time since Play alone, with the effect's own
// seeded random source: a frame's picture depends on nothing but the settings, the seed, the
// frame of Play and how many bursts came before, and that time; drawing a frame allocates
// nothing. A time scale of 0 holds the burst still.
//
// The burst lasts Duration() = lifetime × start-lifetime multiplier seconds; the multiplier
// stretches every particle's life alike. Deactivating the object or disabling the effect
// ends the burst.
class ParticleEffect : public Cloneable<ParticleEffect, Component> {
public:
    struct Settings {
        int count = 12;
        float minSpeed = 2, maxSpeed = 5;  // world units per second
        // Particles leave within direction ± spread / 2, in degrees counter-clockwise from
        // the object's +x axis as it was turned at Play.
        float direction = 90;
        float spread = 360;
        float gravity = 0;                 // world units per second², pulling down the screen
        float minSpin = 0, maxSpin = 0;    // degrees per second
        float minSize = 0.1f, maxSize = 0.2f;  // start size: the picture's longer side, world units
        float endSize = 1;                 // size at the end of a life, times the start size
        Color color;                       // multiplies the picture
        float fade = 1;                    // share of the alpha gone by the end of a life, 0..1
        float lifetime = 1;                // seconds of scaled time
        float lifetimeSpread = 0;          // 0..1: a life is lifetime × (1 - spread × a draw)
        std::uint32_t seed = 1;
    };
    struct Particle {
        Vec2 position;     // world units
        float rotation;    // degrees, counter-clockwise
        Vec2 size;         // world units
        Color color;
    };

    ParticleEffect() = default;
    // A copy takes the settings, not a burst in flight.
    ParticleEffect(const ParticleEffect& other)
        : Cloneable(other),
          settings_(other.settings_),
          picture_(other.picture_),
          sortingOrder_(other.sortingOrder_),
          lifetimeMultiplier_(other.lifetimeMultiplier_) {}

    const Settings& GetSettings() const { return settings_; }
    void SetSettings(const Settings& settings) { settings_ = settings; }
    const std::shared_ptr<const Picture>& GetPicture() const { return picture_; }
    void SetPicture(std::shared_ptr<const Picture> picture) { picture_ = std::move(picture); }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    float StartLifetime() const { return settings_.lifetime; }
    float StartLifetimeMultiplier() const { return lifetimeMultiplier_; }
    void SetStartLifetimeMultiplier(float multiplier) { lifetimeMultiplier_ = multiplier < 0 ? 0 : multiplier; }
    float Duration() const { return settings_.lifetime * lifetimeMultiplier_; }

    // Starts a new burst at the object's current world position (a burst still running is
    // replaced).
    void Play();
    void Stop() { playing_ = false; }
    // From Play until Duration() seconds of scaled time have passed.
    bool IsPlaying() const;
    std::size_t AliveCount() const;

    // Calls visit(const Particle&) for every particle alive now, in a fixed order.
    template <class F>
    void ForEachParticle(F&& visit) const {
        if (!playing_) return;
        const float t = Elapsed();
        RandomSource random(burstSeed_);
        for (int i = 0; i < settings_.count; ++i) {
            Particle particle;
            if (Evaluate(random, t, particle)) visit(static_cast<const Particle&>(particle));
        }
    }

protected:
    void OnGoIdle() override { Stop(); }

private:
    float Elapsed() const;
    // Draws one particle's values from random (always the same number of draws) and places
    // it at time t; false when it is no longer alive.
    bool Evaluate(RandomSource& random, float t, Particle& out) const;

    Settings settings_;
    std::shared_ptr<const Picture> picture_;
    int sortingOrder_ = 0;
    float lifetimeMultiplier_ = 1;
    bool playing_ = false;
    double startTime_ = 0;
    Vec2 origin_;
    float baseAngle_ = 0;
    std::uint32_t plays_ = 0;
    std::uint32_t burstSeed_ = 0;
};

} // namespace engine
