#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/AdsCall.h"
#include "engine/platform/AdsSdk.h"

namespace engine {

// The advertising SDK of builds without one: it serves placeholders. Every request is logged
// once, as a debug line ("Ads: show Interstitial_Android") and kept as a record in order.
//
// Initialisation completes at once; an empty game id is refused. A full-screen show (an
// interstitial or a rewarded video) opens a placeholder card that closes by itself after
// kCardSeconds of unscaled time, or when dismissed. Requests the SDK could not serve are
// refused with a warning and change nothing (they are still recorded): any show or banner
// before initialisation, an empty placement id, a full-screen show while a card is open.
// A show with a report asked for (ShowOptions::onFinished) is told Finished when its card
// closes, whether by itself or dismissed, and Failed at once when it is refused.
class AdsStandIn : public AdsSdk {
public:
    static constexpr double kCardSeconds = 5.0;

    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsInitialized() const override { return initialized_; }
    void Show(const std::string& placementId) override;
    void Show(const std::string& placementId, const ShowOptions& options) override;
    void SetBannerPosition(BannerPosition position) override;
    void ShowBanner(const std::string& placementId) override;
    void HideBanner() override;
    // Counts the open card's time down, closing it when its time is up.
    void AdvanceVirtual(double unscaledSeconds) override;

    // --- what the placeholder shows
    // The placement of the open card; empty when none is open.
    const std::string& ShowingPlacement() const { return showingPlacement_; }
    bool IsShowing() const { return !showingPlacement_.empty(); }
    double CardSecondsLeft() const { return cardSecondsLeft_; }
    // Closes the open card (the player closed it); nothing when none is open.
    void Dismiss();
    bool BannerShown() const { return bannerShown_; }
    const std::string& BannerPlacement() const { return bannerPlacement_; }
    BannerPosition CurrentBannerPosition() const { return bannerPosition_; }
    const std::string& GameId() const { return gameId_; }

    const std::vector<AdsCall>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }

private:
    void Record(AdsCall call);
    // The reason a show or banner of that placement cannot be served now; none when it can.
    std::optional<std::string> RefusalOf(const std::string& placementId) const;
    // Opens the card; false (with a warning) when the show is refused.
    bool OpenCard(const std::string& placementId);

    std::vector<AdsCall> calls_;
    bool initialized_ = false;
    std::string gameId_;
    std::string showingPlacement_;
    double cardSecondsLeft_ = 0;
    ShowOptions::Report cardReport_;  // told when the open card closes; may be empty
    bool bannerShown_ = false;
    std::string bannerPlacement_;
    BannerPosition bannerPosition_ = BannerPosition::BottomCenter;
};

} // namespace engine
