#pragma once
#include "field/RimObjectController.h"

namespace engine {
class BoxCollider;
}

// A knife stuck in the target before play. Tagged "Finish" on its template, so a throw
// that meets it fails; at stage clear it is flung off like a thrown knife stuck earlier:
// outward at 12 units/s, turning at 7 rad/s.
class StaticKnifeController : public engine::Cloneable<StaticKnifeController, RimObjectController> {
public:
    StaticKnifeController() : Cloneable(12, 7) {}

    // This object's collider, taken in Awake.
    engine::BoxCollider* boxCollider = nullptr;

protected:
    engine::Collider* FetchCollider() override;
};
