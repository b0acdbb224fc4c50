#pragma once

namespace engine {

class Runtime;

// The physics world of a runtime (being written: bodies, colliders, triggers, ray casts).
class PhysicsWorld {
public:
    explicit PhysicsWorld(Runtime& runtime) : runtime_(runtime) {}
    // One fixed step; trigger contacts found in it are delivered after it.
    void Step(float dt);

private:
    Runtime& runtime_;
};

} // namespace engine
