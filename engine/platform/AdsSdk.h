#pragma once
#include <string>

#include "engine/platform/BannerPosition.h"
#include "engine/platform/ShowOptions.h"

namespace engine {

// The advertising SDK as the game sees it. Requests report no result back: the game asks
// and carries on. Initialisation completes inside the SDK; a request made before it has
// completed is the SDK's to refuse.
class AdsSdk {
public:
    virtual ~AdsSdk() = default;

    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsInitialized() const = 0;
    // A full-screen advertisement (interstitial or rewarded video) of a placement.
    virtual void Show(const std::string& placementId) = 0;
    virtual void Show(const std::string& placementId, const ShowOptions& options) = 0;
    virtual void SetBannerPosition(BannerPosition position) = 0;
    virtual void ShowBanner(const std::string& placementId) = 0;
    // Hides the banner without destroying it.
    virtual void HideBanner() = 0;

    // Stand-ins that run on the frame loop move by the frame's unscaled time; an SDK with a
    // clock of its own ignores this.
    virtual void AdvanceVirtual(double /*unscaledSeconds*/) {}
};

} // namespace engine
