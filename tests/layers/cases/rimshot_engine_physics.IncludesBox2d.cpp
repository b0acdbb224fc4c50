// compiles
#include <box2d/box2d.h>
#include "engine/core/SceneObject.h"
