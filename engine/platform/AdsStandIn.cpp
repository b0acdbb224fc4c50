/*
 * Plays the advertising service in memory: each request is recorded first and judged afterwards,
 * so refused ones are in the record too. A full-screen show opens one card, whose open state is
 * simply a non-empty placement name; time steps or a dismissal close it and tell its report. The
 * banner is kept apart from the card, and either may show without the other.
 */
#include "engine/platform/AdsStandIn.h"

#include "engine/platform/Log.h"

#include <utility>

namespace engine {

void AdsStandIn::Record(AdsCall call) {
    // The line is worded before the move takes the call's text away.
    Log::Debug("Ads: " + call.Describe());
    calls_.push_back(std::move(call));
}

std::optional<std::string> AdsStandIn::RefusalOf(const std::string& placementId) const {
    if (!initialized_) return "the SDK is not initialized";
    // A card without a name would count as closed, since IsShowing tests the name.
    if (placementId.empty()) return "the placement id is empty";
    return std::nullopt;
}

void AdsStandIn::Initialize(const std::string& gameId, bool testMode) {
    Record({AdsCall::Kind::Initialize, gameId, testMode});
    // A refusal here leaves an earlier successful initialisation standing, with its game id.
    if (gameId.empty()) {
        Log::Warning("Ads: initialize refused: the game id is empty");
        return;
    }
    gameId_ = gameId;
    initialized_ = true;
}

void AdsStandIn::Show(const std::string& placementId) {
    Record({AdsCall::Kind::Show, placementId});
    OpenCard(placementId);
}

void AdsStandIn::Show(const std::string& placementId, const ShowOptions& options) {
    Record({AdsCall::Kind::ShowWithOptions, placementId});
    // OpenCard clears the report when it opens a card, so the new one is set only afterwards. A
    // refused show leaves the open card's report alone and tells its own before returning.
    if (OpenCard(placementId))
        cardReport_ = options.onFinished;
    else if (options.onFinished)
        options.onFinished(placementId, ShowResult::Failed);
}

bool AdsStandIn::OpenCard(const std::string& placementId) {
    std::optional<std::string> refusal = RefusalOf(placementId);
    if (!refusal && IsShowing()) refusal = showingPlacement_ + " is showing";
    if (refusal) {
        Log::Warning("Ads: show " + placementId + " refused: " + *refusal);
        return false;
    }
    showingPlacement_ = placementId;
    cardSecondsLeft_ = kCardSeconds;
    cardReport_ = nullptr;
    return true;
}

// The card is closed before the report runs, so the report may ask for another show.
void AdsStandIn::Dismiss() {
    if (!IsShowing()) return;
    const std::string placementId = std::exchange(showingPlacement_, {});
    ShowOptions::Report report = std::exchange(cardReport_, nullptr);
    cardSecondsLeft_ = 0;
    if (report) report(placementId, ShowResult::Finished);
}

void AdsStandIn::AdvanceVirtual(double unscaledSeconds) {
    // Zero and negative steps are ignored. Steps of 0.5 bring a card of 5 seconds to 0 at the
    // tenth, which closes it.
    if (!IsShowing() || unscaledSeconds <= 0) return;
    cardSecondsLeft_ -= unscaledSeconds;
    // A tolerance keeps a card of whole frames from lasting one frame too long.
    if (cardSecondsLeft_ <= 1e-9) Dismiss();
}

void AdsStandIn::SetBannerPosition(BannerPosition position) {
    AdsCall call{AdsCall::Kind::SetBannerPosition, ""};
    call.position = position;
    Record(std::move(call));
    bannerPosition_ = position;
}

void AdsStandIn::ShowBanner(const std::string& placementId) {
    Record({AdsCall::Kind::ShowBanner, placementId});
    if (auto refusal = RefusalOf(placementId)) {
        Log::Warning("Ads: show banner " + placementId + " refused: " + *refusal);
        return;
    }
    bannerShown_ = true;
    bannerPlacement_ = placementId;
}

void AdsStandIn::HideBanner() {
    Record({AdsCall::Kind::HideBanner, ""});
    bannerShown_ = false;
}

} // namespace engine
