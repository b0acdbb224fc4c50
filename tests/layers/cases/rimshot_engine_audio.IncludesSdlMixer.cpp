// refused: SDL is used only by engine/sdl/ and app/
#include <SDL_mixer.h>
