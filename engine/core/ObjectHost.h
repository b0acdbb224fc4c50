#pragma once
#include <memory>
#include <string>

#include "engine/core/LifeToken.h"
#include "engine/core/SequenceId.h"
#include "engine/core/Vec3.h"

namespace engine {

class Component;
class FrameClock;
class SceneObject;
class Sequence;

// What scene objects, their components and their sequences ask of the runtime that owns
// them, so that they need not know it: engine::Runtime implements it, and the current host
// is the current runtime.
class ObjectHost {
public:
    ObjectHost(const ObjectHost&) = delete;
    ObjectHost& operator=(const ObjectHost&) = delete;

    // The current runtime's; a check fails when there is none.
    static ObjectHost& Current();

    virtual FrameClock& Clock() = 0;
    virtual SceneObject& Create(std::string name, SceneObject* parent = nullptr) = 0;
    virtual SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr) = 0;
    virtual SceneObject& Instantiate(const SceneObject& original, Vec3 position, Vec3 euler,
                                     SceneObject* parent = nullptr) = 0;
    virtual void Destroy(SceneObject* object) = 0;
    virtual void Destroy(SceneObject* object, float delay) = 0;
    virtual void DestroyNow(SceneObject* object) = 0;
    virtual void SurviveLoads(SceneObject& object) = 0;
    virtual SequenceId StartSequence(SceneObject& owner, Sequence sequence) = 0;
    virtual void StopSequence(SequenceId id) = 0;
    virtual void StopSequencesOf(const SceneObject& owner) = 0;

protected:
    ObjectHost() = default;
    ~ObjectHost() = default;

private:
    friend class Component;
    friend class SceneObject;
    // The object's components go live or idle as its state now says.
    virtual void Refresh(SceneObject& object) = 0;
    virtual void RefreshTree(SceneObject& object) = 0;
    // A component was added to a live object.
    virtual void Registered(Component& component) = 0;
    // A component of the object was enabled or disabled.
    virtual void Switched(SceneObject& object) = 0;
    virtual std::shared_ptr<const LifeToken> TokenOf(const SceneObject& object) const = 0;
};

} // namespace engine
