#pragma once

namespace engine {

// The physics a runtime steps at its fixed rate, after the pending Start hooks of a frame.
// engine/physics/PhysicsWorld is the one there is; a runtime has none until the physics
// module gives it one (PhysicsWorld::Of), so the engine's core knows nothing of physics.
class Simulation {
public:
    Simulation() = default;
    Simulation(const Simulation&) = delete;
    Simulation& operator=(const Simulation&) = delete;
    virtual ~Simulation() = default;

    virtual void Step(float seconds) = 0;
};

} // namespace engine
