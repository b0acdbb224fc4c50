#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "game/GameState.h"

namespace engine {
class BoxCollider;
class RigidBody;
class SceneObject;
}
class TargetController;

// A throwable knife. It waits inactive below the screen until GameManager brings it up to
// the throwing position; a throw casts three rays straight up at the tap (from the left
// edge, the right edge and the centre of the knife) and fixes the outcome there: the
// knife then flies in a straight line at constant speed until its tip touches the point
// met. A throw that met anything tagged "Finish" (a stuck knife, a pre-stuck knife, an
// obstacle) fails: the knife drops spinning, with its collider off, and once it is a tenth
// of the screen beyond an edge it is put back in its created state and the stage is lost.
// Otherwise it sticks in the target's rim and turns with it. A throw whose centre ray
// meets nothing flies on up out of view and fails.
//
// The body stays static while the knife waits, flies and sits in the target; at
// FinishState every stuck knife is flung off (the one that cleared the stage straight up).
class DynamicKnifeController : public engine::Cloneable<DynamicKnifeController, engine::Behaviour> {
public:
    // The scene's target, and the knife's own body and collider, found in Awake. The
    // collider's size gives the knife's width (x) and length (y).
    engine::Ref<TargetController> targetControl;
    engine::RigidBody* rigid = nullptr;
    engine::BoxCollider* boxCollider = nullptr;
    // Where the knife was when first moved into place (its spawn point).
    engine::Vec2 originalPos;
    // Launch at stage clear, as a change of velocity (units/s) and of turn (rad/s): for a
    // knife stuck earlier and for the one that cleared the stage.
    float normalKnifeForceUp = 12;
    float lastKnifeForceUp = 25;
    float lastKnideTorque = 15;
    float normalKnifeTorque = 7;
    // The launch this knife gets at stage clear; set when it sticks.
    float forceUp = 0;
    float torque = 0;

    // Moves the knife in a straight line to pos over time seconds; the first move records
    // the spawn point.
    void MoveToPosition(engine::Vec2 pos, float time);
    // Puts the knife at pos at once, ending a move under way.
    void PlaceAt(engine::Vec2 pos);
    // Throws the knife at speed world units per second.
    void MoveUp(float speed);
    // Whether a throw now would stick in the target: what the throw's own rays say.
    bool WouldStick() const;

    void Awake() override;

private:
    // What a throw will meet, fixed at the tap: the object and the point, or nothing.
    struct Aim {
        bool fails = true;
        engine::Ref<engine::SceneObject> met;
        engine::Vec2 point;
    };

    void OnGameStateChanged(GameState state);
    Aim AimUp() const;
    bool CastUp(engine::Vec2 origin, Aim& aim) const;
    engine::Vec2 PointAboveView(engine::Vec2 from) const;
    engine::Sequence MovingToPos(engine::Vec2 pos, float time);
    // The move into place under way, if any.
    engine::SequenceId move_{};
    engine::Sequence MovingUp(float speed, Aim hit);
    void Fail();
    void Stick(engine::SceneObject& met);
    engine::Sequence DisableObject();
    void Recycle();
    void FlyOff();
};
