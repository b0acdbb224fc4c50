// A fixture for scripts/check-layers --loops: the game controller and a play-field
// controller include each other, the one accepted loop.
#pragma once
#include "field/CoinController.h"
