// refused: engine/core/EngineContext.h: No such file
#include "engine/core/EngineContext.h"
