/*
 * Checks the life of a particle burst: when it starts and ends, how its particles move, shrink and
 * fade, and what restarting, copying, stopping or a halted clock do to it. An effect gets its
 * settings first, then Play throws the burst, and stepping the runtime by fixed frames ages it.
 * The tests watch it through its live count, its playing flag and a visit to the particles. Frame
 * counts are chosen against the lifetimes, so that random lives still give certain results.
 */
#include "engine/render/ParticleEffect.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/headless/ManualClock.h"

namespace engine {
namespace {

// A fixed step, so 60 frames make one second however fast the test runs.
constexpr float kFrame = 1.0f / 60;

// A burst with random speeds, spins and lives, whose longest possible life of 1 s is also its
// duration.
ParticleEffect::Settings Burst() {
    ParticleEffect::Settings s;
    s.count = 40;
    s.minSpeed = 1;
    s.maxSpeed = 3;
    s.gravity = 10;
    s.minSpin = -90;
    s.maxSpin = 90;
    s.lifetime = 1;
    s.lifetimeSpread = 0.5f;  // lives of 0.5 .. 1 s
    return s;
}

class ParticleEffectTest : public ::testing::Test {
protected:
    // Creates a new object on each call; the runtime owns it, so the reference is good while the
    // fixture lives.
    ParticleEffect& Effect(const ParticleEffect::Settings& settings) {
        auto& effect = runtime.Create("effect").AddComponent<ParticleEffect>();
        effect.SetSettings(settings);
        return effect;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Frame(kFrame);
    }
    Runtime runtime{std::make_unique<ManualClock>()};
};

TEST_F(ParticleEffectTest, ParticlesDieOverTheirLivesAndTheBurstEndsAtItsDuration) {
    ParticleEffect& effect = Effect(Burst());
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_EQ(effect.AliveCount(), 0u);
    effect.Play();
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_EQ(effect.AliveCount(), 40u);
    Frames(29);  // 0.48 s: younger than the shortest life
    EXPECT_EQ(effect.AliveCount(), 40u);
    Frames(16);  // 0.75 s: some gone, some not
    EXPECT_GT(effect.AliveCount(), 0u);
    EXPECT_LT(effect.AliveCount(), 40u);
    std::size_t before = effect.AliveCount();
    Frames(6);
    EXPECT_LE(effect.AliveCount(), before) << "the dead stay dead";
    // 29 + 16 + 6 + 8 = 59 frames, one short of the duration. The effect still counts as playing,
    // whether or not a particle is left.
    Frames(8);  // 0.983 s
    EXPECT_TRUE(effect.IsPlaying());
    Frames(1);  // 1.0 s
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_EQ(effect.AliveCount(), 0u);
}

TEST_F(ParticleEffectTest, TheStartLifetimeMultiplierStretchesTheDuration) {
    ParticleEffect::Settings settings = Burst();
    settings.lifetime = 0.5f;
    ParticleEffect& effect = Effect(settings);
    // The multiplier leaves StartLifetime at 0.5 and acts on the duration: 3 x 0.5 = 1.5 s.
    effect.SetStartLifetimeMultiplier(3);
    EXPECT_FLOAT_EQ(effect.StartLifetime(), 0.5f);
    EXPECT_FLOAT_EQ(effect.Duration(), 1.5f);
    effect.Play();
    Frames(85);  // 1.42 s
    EXPECT_TRUE(effect.IsPlaying());
    // Unstretched lives would be over by 0.5 s, so a particle alive at 1.42 s shows that the
    // multiplier reaches the lives too, not just the duration.
    EXPECT_GT(effect.AliveCount(), 0u);
    Frames(5);  // 1.5 s
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_EQ(effect.AliveCount(), 0u);
}

TEST_F(ParticleEffectTest, MovesByItsSpeedAndGravityFromWhereItWasPlayed) {
    ParticleEffect::Settings settings;
    settings.count = 1;
    // Equal limits and no spread take the randomness out, so the position can be worked out by
    // hand.
    settings.minSpeed = settings.maxSpeed = 2;
    settings.direction = 0;
    settings.spread = 0;
    settings.gravity = 10;
    settings.minSize = settings.maxSize = 0.4f;
    settings.endSize = 0.5f;
    settings.color = Color{1, 0.5f, 0, 0.8f};
    settings.fade = 1;
    settings.lifetime = 2;
    ParticleEffect& effect = Effect(settings);
    SceneObject& object = effect.Object();
    object.SetLocalPosition({1, 1, 0});
    object.SetLocalEulerAngles({0, 0, 90});  // straight up
    effect.Play();
    object.SetLocalPosition({50, 50, 0});  // particles stay in the world
    // One second, half of the 2 s life, which is why size and fade are checked at their halfway
    // values.
    Frames(60);
    std::vector<ParticleEffect::Particle> seen;
    effect.ForEachParticle([&](const ParticleEffect::Particle& p) { seen.push_back(p); });
    ASSERT_EQ(seen.size(), 1u);
    // x has not changed: the object's turn steers the launch, but gravity still pulls straight
    // down in the world.
    EXPECT_NEAR(seen[0].position.x, 1, 1e-4f);
    // Up 2 units by its speed and down 5 by gravity, from 1 to -2.
    EXPECT_NEAR(seen[0].position.y, 1 + 2 * 1 - 0.5f * 10 * 1, 1e-3f);
    EXPECT_NEAR(seen[0].size.x, 0.4f * 0.75f, 1e-5f);  // halfway from 1 to 0.5 times its start
    EXPECT_NEAR(seen[0].color.a, 0.4f, 1e-5f);         // half faded
    // Fading touches the alpha alone, so the green is compared exactly.
    EXPECT_EQ(seen[0].color.g, 0.5f);
}

TEST_F(ParticleEffectTest, HoldsStillWhileTimeIsStopped) {
    ParticleEffect& effect = Effect(Burst());
    effect.Play();
    Frames(10);
    std::vector<ParticleEffect::Particle> before, after;
    effect.ForEachParticle([&](const ParticleEffect::Particle& p) { before.push_back(p); });
    Time::SetTimeScale(0);
    // Two seconds of frames, twice the burst's duration. With the time scale at 0 they must
    // neither age nor move it.
    Frames(120);
    EXPECT_TRUE(effect.IsPlaying());
    effect.ForEachParticle([&](const ParticleEffect::Particle& p) { after.push_back(p); });
    // Fatal on a mismatch, as the loop indexes both lists together.
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i].position, before[i].position);
}

TEST_F(ParticleEffectTest, EndsWhenItsObjectIsDeactivatedOrItIsStopped) {
    ParticleEffect& effect = Effect(Burst());
    effect.Play();
    effect.Object().SetActive(false);
    // Switching the object on again must not resume the burst that its deactivation ended.
    effect.Object().SetActive(true);
    EXPECT_FALSE(effect.IsPlaying());
    effect.Play();
    effect.Stop();
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_EQ(effect.AliveCount(), 0u);
}

// Uses a runtime of its own, so each call starts from the same state and the seed is what tells
// two calls apart.
std::vector<Vec2> PositionsAtFrame(int frame, std::uint32_t seed) {
    Runtime runtime(std::make_unique<ManualClock>());
    ParticleEffect::Settings settings = Burst();
    settings.seed = seed;
    auto& effect = runtime.Create("effect").AddComponent<ParticleEffect>();
    effect.SetSettings(settings);
    effect.Play();
    for (int i = 0; i < frame; ++i) runtime.Frame(kFrame);
    std::vector<Vec2> positions;
    effect.ForEachParticle([&](const ParticleEffect::Particle& p) { positions.push_back(p.position); });
    return positions;
}

TEST(ParticleEffectReproducibility, TheSameSeedAndTimeGiveTheSameBurstAndAnotherSeedAnother) {
    EXPECT_EQ(PositionsAtFrame(20, 7), PositionsAtFrame(20, 7));
    // 20 frames are 0.33 s, under the shortest life of 0.5 s. Both lists therefore hold 40
    // particles and differ by position, not by length.
    EXPECT_NE(PositionsAtFrame(20, 7), PositionsAtFrame(20, 8));
}

TEST_F(ParticleEffectTest, ACopyTakesTheSettingsButNotTheBurstInFlight) {
    ParticleEffect& effect = Effect(Burst());
    effect.SetStartLifetimeMultiplier(2);
    effect.SetSortingOrder(3);
    effect.Play();
    auto* copy = runtime.Instantiate(effect.Object()).GetComponent<ParticleEffect>();
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->IsPlaying());
    EXPECT_EQ(copy->GetSettings().count, 40);
    // The copied multiplier of 2 times the copied lifetime of 1 s.
    EXPECT_FLOAT_EQ(copy->Duration(), 2);
    EXPECT_EQ(copy->SortingOrder(), 3);
}

TEST_F(ParticleEffectTest, PlayingAgainThrowsANewBurst) {
    ParticleEffect& effect = Effect(Burst());
    auto positions = [&] {
        std::vector<Vec2> out;
        effect.ForEachParticle([&](const ParticleEffect::Particle& p) { out.push_back(p.position); });
        return out;
    };
    effect.Play();
    Frames(5);
    const std::vector<Vec2> first = positions();
    effect.Play();
    Frames(5);
    // 40 rather than 80: the second Play replaces the burst in flight instead of adding to it.
    EXPECT_EQ(positions().size(), 40u);
    // Both lists were taken 5 frames after a Play, so the difference comes from new random values
    // and not from age, though the settings are the same.
    EXPECT_NE(positions(), first);
}

} // namespace
} // namespace engine
