// Building and waking a scene of 100 objects: what a stage reload costs before its first frame.
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/headless/ManualClock.h"

namespace {

// A behaviour with the three waking hooks, each doing a little work of its own.
class Waker : public engine::Cloneable<Waker, engine::Behaviour> {
public:
    void Awake() override { ++hooks_; }
    void OnEnable() override { ++hooks_; }
    void Start() override { benchmark::DoNotOptimize(++hooks_); }

private:
    int hooks_ = 0;
};

// 100 objects: 25 plain parents, each with two plain children and one child with a behaviour.
void BuildHundred(engine::Runtime& runtime) {
    for (int i = 0; i < 25; ++i) {
        engine::SceneObject& parent = runtime.Create("Parent");
        parent.SetLocalPosition({static_cast<float>(i), 0, 0});
        runtime.Create("Child", &parent);
        runtime.Create("Child", &parent).SetLocalScale({2, 2, 1});
        runtime.Create("Waker", &parent).AddComponent<Waker>();
    }
}

// One iteration: the load (the previous scene's objects destroyed, the new ones built, woken
// with Awake and OnEnable) and the first frame, which runs Start.
void BM_BuildAndWakeScene(benchmark::State& state) {
    engine::Runtime runtime(std::make_unique<engine::ManualClock>());
    runtime.RegisterScene("Hundred", BuildHundred);
    for (auto _ : state) {
        runtime.LoadNow("Hundred");
        runtime.Frame(1.0f / 60.0f);
    }
    if (runtime.LiveObjectCount() != 100) state.SkipWithError("the scene does not hold 100 objects");
}
BENCHMARK(BM_BuildAndWakeScene)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
