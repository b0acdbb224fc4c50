// refused: scenes/GameplayHud.h: No such file
#include "scenes/GameplayHud.h"
void Call() { GameplayHud::Build(); }
