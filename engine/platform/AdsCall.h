#pragma once
#include <string>

#include "engine/platform/BannerPosition.h"

namespace engine {

// One request made to the advertising stand-in, as it was made.
struct AdsCall {
    enum class Kind { Initialize, Show, ShowWithOptions, SetBannerPosition, ShowBanner, HideBanner };

    Kind kind;
    std::string argument;   // the game id or the placement id; empty for the others
    bool testMode = false;  // Initialize only
    BannerPosition position = BannerPosition::BottomCenter;  // SetBannerPosition only

    // The request in words, as the log shows it: "show Interstitial_Android".
    std::string Describe() const;
    bool operator==(const AdsCall&) const = default;
};

} // namespace engine
