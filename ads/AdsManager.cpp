#include "ads/AdsManager.h"

#include <utility>

#include "ads/Constants.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

// The instance is taken at wake-up, not at the first frame, so two controllers woken in
// the same scene cannot both become it and initialise the SDK twice.
void AdsManager::Awake() { instance_.Take(*this); }

void AdsManager::Start() {
    if (instance() != this) return;  // a newcomer, gone at the end of its first frame
    ChoosePlacements();
    engine::Platform::Ads().Initialize(gameId, false);
    LogInitialized();
}

void AdsManager::ChoosePlacements() {
    const std::string& system = engine::Platform::SystemName();
    if (system == "iOS") {
        gameId = gameId_Ios;
        placementId_Banner = placementId_Banner_ios;
        placementId_Inter = placementId_Inter_ios;
        placementId_Reward = placementId_Reward_ios;
        return;
    }
    gameId = gameId_Android;
    placementId_Banner = placementId_Banner_android;
    placementId_Inter = placementId_Inter_android;
    placementId_Reward = placementId_Reward_android;
    if (system == "Android") return;
    placementId_Banner = "Banner_" + system;
    placementId_Inter = "Interstitial_" + system;
    placementId_Reward = "Rewarded_" + system;
}

// Once a run, after the instance initialised the SDK, as a debug line: the stand-in's start is
// a developer's business, not every start's.
void AdsManager::LogInitialized() {
    engine::Log::Debug(std::string("Advertising SDK initialized: ") +
                      (engine::Platform::Ads().IsInitialized() ? "True" : "False"));
}

void AdsManager::ShowNormalAd() {
    if (engine::Time::SinceStart() - Constants::TimeLast_Ads < Constants::TimeToShowAds) return;
    Constants::TimeLast_Ads = engine::Time::SinceStart();
    engine::Platform::Ads().Show(placementId_Inter);
}

engine::Sequence AdsManager::DelayShowNormalAd(float _timer) {
    co_await engine::Wait(_timer);
    ShowNormalAd();
}

engine::Sequence AdsManager::ShowAds_Delay(bool _isNormal_Reward, float _time) {
    co_await engine::Wait(_time);
    if (_isNormal_Reward)
        ShowNormalAd();
    else
        ShowRewardVideo();
}

void AdsManager::ShowRewardVideo() { engine::Platform::Ads().Show(placementId_Reward); }

void AdsManager::ShowRewardVideo_PlayDelegate(std::function<void(bool)> callback) {
    engine::ShowOptions options;
    if (callback)
        options.onFinished = [callback = std::move(callback)](const std::string&, engine::ShowResult result) {
            callback(result == engine::ShowResult::Finished);
        };
    engine::Platform::Ads().Show(placementId_Reward, options);
}

void AdsManager::ShowBanner() {
    StartSequence(RepeatShowbanner(0.1f));
    isBannerShow = true;
}

// Shows the banner once, when it is still wanted after the wait.
engine::Sequence AdsManager::RepeatShowbanner(float _timer) {
    co_await engine::Wait(_timer);
    if (!isBannerShow) co_return;
    engine::Platform::Ads().SetBannerPosition(engine::BannerPosition::BottomCenter);
    engine::Platform::Ads().ShowBanner(placementId_Banner);
}

void AdsManager::HideBanner() {
    isBannerShow = false;
    engine::Platform::Ads().HideBanner();
}

void AdsManager::OnAdReady(const std::string&) { engine::Log::Info("ADS IS READY!"); }

void AdsManager::OnAdStarted(const std::string&) {}

void AdsManager::OnAdError(const std::string&) {}

// Nothing is granted here: a rewarded video only leaves a line in the log.
void AdsManager::OnAdFinished(const std::string& placementId, engine::ShowResult showResult) {
    if (showResult == engine::ShowResult::Finished && placementId == placementId_Reward)
        StartSequence(Reward_VideoAds());
    else if (showResult == engine::ShowResult::Failed)
        engine::Log::Warning("The ad did not finish due to an error");
}

engine::Sequence AdsManager::Reward_VideoAds() {
    co_await engine::Wait(0.9f);
    engine::Log::Info("REWARD VIDEO SHOW ");
}
