// refused: engine/sdl/SdlApp.h: No such file
#include "engine/sdl/SdlApp.h"
