#pragma once
#include <string>

#include "engine/core/Behaviour.h"

// One knife skin of the catalogue: its name, its price and whether it is free. A skin is
// bought when it is free or when the store holds 1 under its upper-cased name.
class CharacterInfo : public engine::Cloneable<CharacterInfo, engine::Behaviour> {
public:
    int characterSequenceNumber = 0;
    std::string characterName;
    int characterPrice = 0;
    bool isFree = false;

    bool IsUnlocked() const;

    // The name is upper-cased at creation: it is the key of the bought flag.
    void Awake() override;
};
