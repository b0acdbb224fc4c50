// compiles
#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"
