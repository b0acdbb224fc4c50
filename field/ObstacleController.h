#pragma once
#include "field/RimObjectController.h"

namespace engine {
class EdgeCollider;
}

// An obstacle on the target's rim. Tagged "Finish" on its template, so a throw that meets
// it fails; at stage clear it is flung off outward at 12 units/s, turning at 10 rad/s.
// While it rides the target it may slide along the rim, at slideSpeed degrees a second
// (counter-clockwise positive) seen from the target: from Start, as the boss fought has
// its obstacles slide.
class ObstacleController : public engine::Cloneable<ObstacleController, RimObjectController> {
public:
    ObstacleController() : Cloneable(12, 10) {}

    float slideSpeed = 0;

    void Start() override;
    void Update() override;

    // This object's collider (a line of segments), taken in Awake.
    engine::EdgeCollider* edgeCollider = nullptr;

protected:
    engine::Collider* FetchCollider() override;
};
