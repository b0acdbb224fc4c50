// refused: Emscripten is used only by engine/sdl/ and app/web/
#include <emscripten.h>
