#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/headless/ManualClock.h"
#include "engine/platform/Log.h"

namespace engine::test {

// Hook calls as "object:Hook" lines, in the order they happened.
using HookLog = std::vector<std::string>;

// A behaviour that writes each hook call into a shared log, then runs the reaction set for
// that hook (if any). Copies share the log and the reactions.
class Recorder : public Cloneable<Recorder, Behaviour> {
public:
    explicit Recorder(HookLog* log) : log_(log) {}

    std::map<std::string, std::function<void(Recorder&)>> on;

    void Awake() override { Hook("Awake"); }
    void OnEnable() override { Hook("OnEnable"); }
    void Start() override { Hook("Start"); }
    void Update() override { Hook("Update"); }
    void OnDisable() override { Hook("OnDisable"); }
    void OnDestroy() override { Hook("OnDestroy"); }

private:
    void Hook(const std::string& hook) {
        log_->push_back(Object().Name() + ":" + hook);
        if (auto reaction = on.find(hook); reaction != on.end()) reaction->second(*this);
    }
    HookLog* log_;
};

// Sets a flag when it goes out of scope: put one in a sequence's frame to see it destroyed.
class ScopeGuard {
public:
    explicit ScopeGuard(bool& destroyed) : destroyed_(destroyed) {}
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;
    ~ScopeGuard() { destroyed_ = true; }

private:
    bool& destroyed_;
};

// A headless runtime on a manual clock, with a hook log and a quiet debug log.
class CoreTestRun : public ::testing::Test {
protected:
    CoreTestRun() : clock(new ManualClock), runtime(std::unique_ptr<WallClock>(clock)) {
        Log::SetEcho(false);
        Log::Clear();
    }
    ~CoreTestRun() override { Log::SetEcho(true); }

    Recorder& Record(SceneObject& object) { return object.AddComponent<Recorder>(&log); }
    SceneObject& Recorded(const std::string& name, SceneObject* parent = nullptr) {
        SceneObject& object = runtime.Create(name, parent);
        Record(object);
        return object;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Frame(1.0f / 60);
    }
    // The log so far, emptied.
    HookLog Take() { return std::exchange(log, {}); }

    HookLog log;
    ManualClock* clock;
    Runtime runtime;
};

} // namespace engine::test
