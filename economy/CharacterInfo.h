#pragma once
#include <string>

#include "engine/core/Behaviour.h"

// One knife skin of the catalogue: its number, name and price, and whether it is free. The
// shop's grid entries are copies of the catalogue's templates carrying it.
class CharacterInfo : public engine::Cloneable<CharacterInfo, engine::Behaviour> {
public:
    int characterSequenceNumber = 0;
    std::string characterName;
    int characterPrice = 0;
    bool isFree = false;
};
