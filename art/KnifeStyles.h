#pragma once
#include <array>

#include "art/KnifeStyle.h"

namespace art {

// The knives of the game: the sixteen skins (0 is the default knife), the muted pre-stuck
// knife and a white silhouette for the HUD icon.
class KnifeStyles {
public:
    static constexpr int kSkinCount = 24;
    static const std::array<KnifeStyle, kSkinCount>& Skins();
    static KnifeStyle Stuck();
    static KnifeStyle Silhouette();
};

} // namespace art
