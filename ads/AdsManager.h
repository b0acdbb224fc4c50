#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/OldestWins.h"
#include "engine/core/Sequence.h"
#include "engine/platform/ShowResult.h"

// The only object that talks to the advertising SDK (engine::Platform::Ads()). It
// initialises the SDK once per run with the game id and offers a banner at the bottom centre,
// interstitials held to one request per Constants::TimeToShowAds seconds of scaled game time,
// and rewarded videos. Requests go to the SDK whatever its state; the SDK decides whether
// an advertisement can be shown. Nothing the game grants waits for one.
//
// One controller serves the whole run: the first one survives scene loads; one that arrives
// later destroys its object at the end of that frame and never starts. Its sequences belong
// to the surviving object, so a scene load does not cut a delayed show short.
class AdsManager : public engine::Cloneable<AdsManager, engine::Behaviour> {
public:
    // The live controller; null before one exists.
    static AdsManager* instance() { return instance_.Get(); }

    // The SDK's game ids, set by the scene; empty by default. On iOS the iOS id and
    // placements are used, everywhere else the Android id; on a system that is neither, the
    // placements are named for it ("Interstitial_Linux"), so that a placeholder says where
    // it runs.
    std::string gameId_Android;
    std::string gameId_Ios;

    // Requests an interstitial unless one passed less than Constants::TimeToShowAds seconds
    // of game time ago; a request that passes is recorded whether or not the SDK can serve it.
    void ShowNormalAd();
    // Sequences to start on this controller: after `_timer` (`_time`) seconds of game time,
    // ShowNormalAd (or, for ShowAds_Delay with false, ShowRewardVideo).
    engine::Sequence DelayShowNormalAd(float _timer);
    engine::Sequence ShowAds_Delay(bool _isNormal_Reward, float _time);
    // A rewarded video, with no gate and no report.
    void ShowRewardVideo();
    // A rewarded video whose end is reported: the callback is told true once the video has
    // played to its end, false when it failed or was skipped. The report may come frames
    // later, after a scene load; a callback must not hold on to per-load objects unguarded.
    // With no callback the video is still shown.
    void ShowRewardVideo_PlayDelegate(std::function<void(bool)> callback);
    // The banner 0.1 s from now, unless HideBanner comes first.
    void ShowBanner();
    void HideBanner();

    // The controller's side of the SDK's reports. It registers no listener, so only a
    // caller of these runs them.
    void OnAdReady(const std::string& placementId);
    void OnAdStarted(const std::string& placementId);
    void OnAdError(const std::string& message);
    void OnAdFinished(const std::string& placementId, engine::ShowResult showResult);

    void Awake() override;
    void Start() override;

private:
    inline static engine::OldestWins<AdsManager, engine::NewcomerRemoval::AtEndOfFrame> instance_;

    static void LogInitialized();
    void ChoosePlacements();
    engine::Sequence RepeatShowbanner(float _timer);
    engine::Sequence Reward_VideoAds();

    std::string gameId = "1234567";
    std::string placementId_Banner_android = "Banner_Android";
    std::string placementId_Banner_ios = "Banner_iOS";
    std::string placementId_Inter_android = "Interstitial_Android";
    std::string placementId_Inter_ios = "Interstitial_iOS";
    std::string placementId_Reward_android = "Rewarded_Android";
    std::string placementId_Reward_ios = "Rewarded_iOS";
    bool isBannerShow = false;
    std::string placementId_Banner;
    std::string placementId_Inter;
    std::string placementId_Reward;
};
