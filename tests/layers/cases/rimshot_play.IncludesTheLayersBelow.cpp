// compiles
#include "economy/CoinManager.h"
#include "art/ArtLibrary.h"
#include "screens/UIManager.h"
