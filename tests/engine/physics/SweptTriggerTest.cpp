#include <cmath>

#include "tests/engine/physics/PhysicsTestRun.h"

namespace engine::test {
namespace {

// A knife moved by setting its transform at 100 units/s, straight up, through (or beside)
// a 0.5 x 0.5 trigger on the rim of a target turning at 300 deg/s, at 60 frames/s. The
// paths are laid out so that, in continuous time, the knife's centre line meets the
// trigger's centre (or passes `gap` beside its outline) at a chosen angle of the turn and
// a chosen fraction of a frame.
struct Pass {
    Vec2 knifeSize;
    bool kinematicBody;
    float crossingDegrees;
    float frameFraction;
};

constexpr float kSpin = 300, kSpeed = 100, kRim = 1.5f, kTrigger = 0.5f;

int TriggerEntries(const Pass& pass, float side, float gap) {
    Runtime runtime(std::make_unique<ManualClock>());
    TriggerLog log;
    const float crossingTime = (30 + pass.frameFraction) / 60;
    const float turn = pass.crossingDegrees * 3.14159265f / 180;
    const Vec2 crossing{kRim * std::sin(turn), -kRim * std::cos(turn)};
    const float triggerHalfWidth = kTrigger / 2 * (std::fabs(std::cos(turn)) + std::fabs(std::sin(turn)));
    const float knifeX = crossing.x + side * (triggerHalfWidth + pass.knifeSize.x / 2 + gap);
    runtime.LoadFixture([&](Runtime& r) {
        SceneObject& target = r.Create("target");
        target.SetEulerAngles({0, 0, pass.crossingDegrees - kSpin * crossingTime});
        target.AddComponent<Spinner>(kSpin);
        SceneObject& coin = r.Create("coin", &target);
        coin.SetLocalPosition({0, -kRim, 0});
        auto& trigger = coin.AddComponent<BoxCollider>();
        trigger.SetSize({kTrigger, kTrigger});
        trigger.SetTrigger(true);
        coin.AddComponent<TriggerProbe>(&log);
        SceneObject& knife = r.Create("knife");
        knife.SetPosition({knifeX, crossing.y - kSpeed * crossingTime, 0});
        if (pass.kinematicBody) knife.AddComponent<RigidBody>().SetType(BodyType::Kinematic);
        knife.AddComponent<BoxCollider>().SetSize(pass.knifeSize);
        knife.AddComponent<Mover>(Vec2{0, kSpeed});
    });
    for (int frame = 0; frame < 60; ++frame) runtime.Frame(1.0f / 60);
    return static_cast<int>(log.size());
}

// Knife kinds: the full knife on a body of its own or on a kinematic RigidBody, and a short
// blade that a test of end-of-step overlap alone would miss most of the time.
const Pass kKnives[] = {{{0.15f, 1.2f}, false, 0, 0}, {{0.15f, 1.2f}, true, 0, 0}, {{0.15f, 0.3f}, false, 0, 0}};

template <class Check>
void ForEveryPass(Check check) {
    for (Pass pass : kKnives) {
        for (float degrees = -40; degrees <= 40; degrees += 10) {
            for (float fraction = 0; fraction < 1; fraction += 0.2f) {
                pass.crossingDegrees = degrees;
                pass.frameFraction = fraction;
                SCOPED_TRACE(::testing::Message() << "knife " << pass.knifeSize.y << (pass.kinematicBody ? " kinematic" : "")
                                                  << ", turn " << degrees << ", frame fraction " << fraction);
                check(pass);
            }
        }
    }
}

TEST(SweptTrigger, AKnifeThroughATurningTriggerIsReportedOnEveryPassOnce) {
    Log::SetEcho(false);
    ForEveryPass([](const Pass& pass) { EXPECT_EQ(TriggerEntries(pass, 0, 0), 1); });
    Log::SetEcho(true);
}

TEST(SweptTrigger, AKnifePassingPointFourBesideATurningTriggerIsNeverReported) {
    Log::SetEcho(false);
    ForEveryPass([](const Pass& pass) {
        EXPECT_EQ(TriggerEntries(pass, -1, 0.4f), 0);
        EXPECT_EQ(TriggerEntries(pass, +1, 0.4f), 0);
    });
    Log::SetEcho(true);
}

} // namespace
} // namespace engine::test
