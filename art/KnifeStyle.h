#pragma once
#include "engine/core/Color.h"

namespace art {

// How one knife looks. Every knife shares one design box (see KnifeArt); the style picks
// the blade's outline, the handle's dressing and the colours.
struct KnifeStyle {
    enum class Blade { Classic, Dagger, Cleaver, Scimitar, Wavy, Tanto, Serrated, Needle };
    enum class Grip { Rivets, Wrap, Rings };

    Blade blade = Blade::Classic;
    Grip grip = Grip::Rivets;
    engine::Color bladeLight;   // the flat of the blade
    engine::Color bladeDark;    // the bevelled half
    engine::Color guard;
    engine::Color handle;
    engine::Color handleDetail; // rivets, wrap or rings
};

} // namespace art
