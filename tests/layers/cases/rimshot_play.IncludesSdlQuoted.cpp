// refused: SDL is used only by engine/sdl/ and app/
#include "SDL2/SDL.h"
