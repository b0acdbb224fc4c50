#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/headless/ManualClock.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/EdgeCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/platform/Log.h"

namespace engine::test {

// Trigger entries as "receiver<-other" lines, in the order they were delivered.
using TriggerLog = std::vector<std::string>;

// Writes every OnTriggerEnter into a shared log, then runs its reaction (if any).
class TriggerProbe : public Cloneable<TriggerProbe, Behaviour> {
public:
    explicit TriggerProbe(TriggerLog* log) : log_(log) {}
    std::function<void(TriggerProbe&, Collider&)> react;

    void OnTriggerEnter(Collider& other) override {
        log_->push_back(Object().Name() + "<-" + other.Object().Name());
        if (react) react(*this, other);
    }

private:
    TriggerLog* log_;
};

// Moves its object by setting its transform every frame, as the game moves a thrown knife.
class Mover : public Cloneable<Mover, Behaviour> {
public:
    explicit Mover(Vec2 velocity) : velocity_(velocity) {}
    void Update() override {
        Vec3 at = Object().Position();
        Object().SetPosition({at.x + velocity_.x * Time::DeltaTime(), at.y + velocity_.y * Time::DeltaTime(), at.z});
    }

private:
    Vec2 velocity_;
};

// Turns its object at a steady rate.
class Spinner : public Cloneable<Spinner, Behaviour> {
public:
    explicit Spinner(float degreesPerSecond) : degreesPerSecond_(degreesPerSecond) {}
    void Update() override { Object().Rotate(degreesPerSecond_ * Time::DeltaTime()); }

private:
    float degreesPerSecond_;
};

// A headless runtime on a manual clock with a quiet debug log.
class PhysicsTestRun : public ::testing::Test {
protected:
    PhysicsTestRun() : runtime(std::make_unique<ManualClock>()) {
        Log::SetEcho(false);
        Log::Clear();
    }
    ~PhysicsTestRun() override { Log::SetEcho(true); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Frame(1.0f / 60);
    }
    PhysicsWorld& Physics() { return PhysicsWorld::Of(runtime); }
    SceneObject& Create(const std::string& name, Vec3 position = {}, SceneObject* parent = nullptr) {
        SceneObject& object = runtime.Create(name, parent);
        object.SetPosition(position);
        return object;
    }
    BoxCollider& Box(SceneObject& object, Vec2 size, bool trigger = false) {
        auto& box = object.AddComponent<BoxCollider>();
        box.SetSize(size);
        box.SetTrigger(trigger);
        return box;
    }
    TriggerProbe& Probe(SceneObject& object) { return object.AddComponent<TriggerProbe>(&triggers); }

    TriggerLog triggers;
    Runtime runtime;
};

} // namespace engine::test
