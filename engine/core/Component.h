#pragma once
#include <memory>

#include "engine/core/Check.h"
#include "engine/core/LifeToken.h"

namespace engine {

class ObjectHost;
class SceneObject;

// Something attached to a scene object: a behaviour of the game or a piece of the runtime
// (renderer, collider, body, audio source, UI element). Copies of a template copy every
// component's settings through Clone; live handles (physics bodies, textures) are never
// copied, each copy makes its own when it goes live.
class Component {
public:
    Component() = default;
    Component(const Component& other) : enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject& Object() const {
        ENGINE_CHECK(owner_, "a component was used before it was on an object: add it with SceneObject::AddComponent");
        return *owner_;
    }
    bool Enabled() const { return enabled_; }
    // Disabling a behaviour runs OnDisable (its sequences go on); disabling a runtime
    // component takes it out of its system (a disabled collider is not met by rays).
    void SetEnabled(bool enabled);
    // True while the component is enabled on an object active in the hierarchy.
    bool IsLive() const { return live_; }

    std::shared_ptr<const LifeToken> Token() const;

    virtual std::unique_ptr<Component> Clone() const = 0;

protected:
    // Runtime-side hooks. OnGoLive runs when the component becomes enabled on an active
    // object, OnGoIdle when that ends (and before destruction).
    virtual void OnGoLive() {}
    virtual void OnGoIdle() {}
    // The object, or one of its ancestors, was moved to another parent.
    virtual void OnParentChanged() {}
    // Behaviours take the lifecycle hooks through these.
    virtual void OnWake() {}
    virtual void OnDestroyed() {}

private:
    friend class SceneObject;
    friend class Runtime;
    SceneObject* owner_ = nullptr;
    ObjectHost* host_ = nullptr;  // the owner's runtime
    bool enabled_ = true;
    bool awake_ = false;
    bool live_ = false;
};

} // namespace engine
