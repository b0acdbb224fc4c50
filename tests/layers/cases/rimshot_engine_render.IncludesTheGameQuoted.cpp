// refused: game/GameManager.h: No such file
#include "game/GameManager.h"
