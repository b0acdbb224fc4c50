// refused: Box2D is used only by engine/physics/
#include <box2d/box2d.h>
