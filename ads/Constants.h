#pragma once
#include <string>

#include "engine/core/ProcessValue.h"

// Settings shared by the advertising and the rate button. The statics live for the whole
// run of the program, across scene loads; EngineContext::Reset() puts them back.
class Constants {
public:
    // At most one interstitial request passes per this many seconds of scaled game time.
    inline static float TimeToShowAds = 20;
    // Scaled game time of the last interstitial request that passed; 0 before any has, so
    // none passes in the first TimeToShowAds seconds of a run.
    inline static engine::ProcessValue<float> TimeLast_Ads{0};
    // The store page of this build's listing, where the player rates the game; set by the
    // program before the scenes are built. Empty: this build has no store page.
    inline static engine::ProcessValue<std::string> StorePageUrl{""};
    // The address a shared result names, where the game is: set by the program before the
    // scenes (the store page, else the build's site; on the web, the page's own address).
    inline static engine::ProcessValue<std::string> ShareUrl{""};
    // Whether advertisements are drawn for the player (--ads, the page's ?ads): only then do
    // the buttons that offer one show a video icon. Set by the program before the scenes.
    inline static engine::ProcessValue<bool> AdsDrawn{false};

    // The store page this object opens: StorePageUrl as it was when the object was made.
    std::string IOS_urlRate = StorePageUrl;
};
