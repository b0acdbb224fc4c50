// refused: economy/CoinManager.h: No such file
#include "economy/CoinManager.h"
