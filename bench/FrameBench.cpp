// One headless frame of a busy scene, and the heap allocations a steady frame makes.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"

#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/headless/ManualClock.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"


namespace {
using namespace engine;

class Spin : public Cloneable<Spin, Behaviour> {
public:
    void Update() override { Object().Rotate(300 * Time::DeltaTime()); }
};

// Flies up through the target's rim at 100 units/s and comes round again from below.
class Fly : public Cloneable<Fly, Behaviour> {
public:
    void Update() override {
        Vec3 at = Object().Position();
        at.y += 100 * Time::DeltaTime();
        if (at.y <= 6) Object().SetPosition(at);
        else engine::PhysicsWorld::Of(Object().Owner()).Teleport(Object(), {at.x, at.y - 12, at.z});
    }
    void OnTriggerEnter(Collider&) override { ++struck; }
    int struck = 0;
};

// Beats the HUD: a sequence that waits seconds, frames and physics steps in turn.
class Pulse : public Cloneable<Pulse, Behaviour> {
public:
    void Start() override { StartSequence(Beat(Object())); }

private:
    static Sequence Beat(SceneObject& hud) {
        for (;;) {
            hud.SetLocalScale({1.1f, 1.1f, 1});
            co_await Wait(0.25f);
            hud.SetLocalScale({1, 1, 1});
            co_await NextFrame();
            co_await NextPhysicsStep();
        }
    }
};

// 40 objects: a turning target with 16 boxes on its rim (4 of them coin triggers), a knife
// flying through them on a kinematic body, a beating HUD with 12 plain objects, 9 more
// plain ones.
void BuildScene(Runtime& runtime) {
    runtime.LoadFixture([](Runtime& r) {
        engine::PhysicsWorld::Of(r).SetGravity({0, -18});
        SceneObject& target = r.Create("target");
        target.SetPosition({0, 1, 0});
        target.AddComponent<CircleCollider>().SetRadius(1.2f);
        target.AddComponent<Spin>();
        for (int i = 0; i < 16; ++i) {
            SceneObject& rider = r.Create("rider" + std::to_string(i), &target);
            rider.SetLocalPosition(Vec2{0, -1.5f}.Rotated(i * 22.5f));
            rider.SetLocalEulerAngles({0, 0, i * 22.5f});
            auto& box = rider.AddComponent<BoxCollider>();
            box.SetSize(i % 4 == 0 ? Vec2{0.5f, 0.5f} : Vec2{0.15f, 1.2f});
            box.SetTrigger(i % 4 == 0);
        }
        SceneObject& knife = r.Create("knife");
        knife.SetPosition({0, -5, 0});
        knife.AddComponent<RigidBody>().SetType(BodyType::Kinematic);
        knife.AddComponent<BoxCollider>().SetSize({0.15f, 1.2f});
        knife.AddComponent<Fly>();
        SceneObject& hud = r.Create("hud");
        hud.AddComponent<Pulse>();
        for (int i = 0; i < 12; ++i) r.Create("icon" + std::to_string(i), &hud);
        for (int i = 0; i < 9; ++i) r.Create("backdrop" + std::to_string(i));
    });
}

void SteadyFrame(benchmark::State& state) {
    Runtime runtime(std::make_unique<ManualClock>());
    bench::AllocationCounter::SetCounting(true);  // shows that the count sees the runtime's allocations
    BuildScene(runtime);
    bench::AllocationCounter::SetCounting(false);
    state.counters["allocs_to_build"] = static_cast<double>(bench::AllocationCounter::Count());
    for (int i = 0; i < 600; ++i) runtime.Frame(1.0f / 60);  // pools and lists at their steady size
    bench::AllocationCounter::Reset();
    bench::AllocationCounter::SetCounting(true);
    for (auto _ : state) runtime.Frame(1.0f / 60);
    bench::AllocationCounter::SetCounting(false);
    state.counters["objects"] = static_cast<double>(runtime.LiveObjectCount());
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCounter::Count()), benchmark::Counter::kAvgIterations);
    state.counters["coins_struck"] = runtime.FindFirstOfType<Fly>()->struck;
}
BENCHMARK(SteadyFrame)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
