// compiles
#include <SDL.h>
#include "scenes/GameplayHud.h"
