#include "game/GameManager.h"
