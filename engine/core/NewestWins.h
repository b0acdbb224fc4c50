#pragma once
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {

// The single instance of a behaviour under the rule "the newest wins", for objects that
// live for one load of a scene: a newcomer destroys the older instance's object at once and
// takes its place. The instance reads as null from the moment its object starts going, so
// a destroyed instance never lets go of a newer one and needs no release.
//     inline static engine::NewestWins<GameManager> instance_;   // in the class
//     void GameManager::Awake() { instance_.Take(*this); }
template <class T>
class NewestWins {
public:
    T* Get() const {
        T* held = held_.Get();
        return held && !held->Object().IsDestroyed() ? held : nullptr;
    }
    // From Awake.
    void Take(T& self) {
        if (T* older = Get(); older && older != &self) SceneObject::DestroyNow(&older->Object());
        held_.Reset(&self);
    }

private:
    Ref<T> held_;
};

} // namespace engine
