// refused: engine/physics/PhysicsWorld.h: No such file
#include "engine/physics/PhysicsWorld.h"
