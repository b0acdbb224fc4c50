#pragma once
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {

// When a newcomer that lost to an older instance is removed.
enum class NewcomerRemoval { AtOnce, AtEndOfFrame };

// The single instance of a behaviour under the rule "the oldest wins", for managers that
// outlive scene loads: the first instance is marked to survive loads; a newcomer removes its
// own object, at once or at the end of the frame (it then lives through that frame, so its
// hooks must ask whether it is the instance).
//     inline static engine::OldestWins<CoinManager, engine::NewcomerRemoval::AtOnce> instance_;
//     void CoinManager::Awake() { if (!instance_.Take(*this)) return; ... }
template <class T, NewcomerRemoval removal>
class OldestWins {
public:
    T* Get() const {
        T* held = held_.Get();
        return held && !held->Object().IsDestroyed() ? held : nullptr;
    }
    // From Awake: true when `self` is (now or already) the instance; false for a newcomer,
    // whose removal has been done or asked for.
    bool Take(T& self) {
        if (T* held = Get()) {
            if (held == &self) return true;
            if constexpr (removal == NewcomerRemoval::AtOnce) SceneObject::DestroyNow(&self.Object());
            else SceneObject::Destroy(&self.Object());
            return false;
        }
        held_.Reset(&self);
        SceneObject::SurviveLoads(self.Object());
        return true;
    }

private:
    Ref<T> held_;
};

} // namespace engine
