#include "ads/AdsManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ads/Constants.h"
#include "engine/core/Time.h"
#include "engine/headless/HeadlessHarness.h"
#include "engine/platform/Platform.h"

namespace {

using Kind = engine::AdsCall::Kind;
// Turns seconds of game time into harness frames. The bare frame counts in the tests rest on the
// same rate: 0.1 s is 6 frames, 0.5 s is 30 and 0.9 s is 54.
constexpr int kFramesPerSecond = 60;

// Two scenes, each with a controller, as the game's scenes carry one, on an Android phone;
// the advertising stand-in records what reaches the SDK.
class AdsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Silences only the echo: the tests still read the logged lines through the harness.
        // TearDown turns it on again for whatever runs next in the process.
        engine::Log::SetEcho(false);
        engine::Platform::SetSystemName(system);
        for (const char* scene : {"Gameplay", "Character"})
            harness.RegisterScene(scene, [this](engine::Runtime& runtime) {
                // The builder captures the fixture, so gameId is read when the scene is built, not
                // when it is registered. The iOS id is fixed and differs from the Android one,
                // which lets a test tell which of the two was sent.
                AdsManager& ads = runtime.Create("AdsManager").AddComponent<AdsManager>();
                ads.gameId_Android = gameId;
                ads.gameId_Ios = "ios-id";
            });
        harness.LoadScene("Gameplay");
        // Initialisation has to be over when SetUp returns: the first test looks for its log line
        // without stepping any further.
        harness.Step();
    }
    void TearDown() override { engine::Log::SetEcho(true); }

    // Dereferences the instance unchecked, so it is usable only after SetUp has loaded a scene. It
    // looks the controller up afresh on every call and so stays right across scene loads.
    AdsManager& Ads() { return *AdsManager::instance(); }
    // Runs frames until that frame has run.
    void StepToFrame(std::uint64_t frame) { harness.Step(static_cast<int>(frame - harness.FrameCount())); }
    // Keeps the order in which the calls were made, so comparing the result with a list checks
    // sequence as well as number.
    std::vector<std::string> Requests(Kind kind) const {
        std::vector<std::string> placements;
        for (const engine::AdsCall& call : harness.AdsCalls())
            if (call.kind == kind) placements.push_back(call.argument);
        return placements;
    }
    // Counts every plain Show call, whatever its placement and whether or not the SDK served it. A
    // rewarded video started through ShowAds_Delay is a plain Show too, so the test that uses it
    // compares placements instead.
    std::size_t Interstitials() const { return Requests(Kind::Show).size(); }
    // The whole text must match, so a trailing space in an expected line matters. Each comparison
    // adds 0 or 1 to the count.
    std::size_t LinesWith(const std::string& text, engine::Log::Level level) const {
        std::size_t count = 0;
        for (const auto& line : harness.LogLines()) count += line.level == level && line.text == text;
        return count;
    }

    // SetUp reads this and the system name, so a derived fixture must assign them before it calls
    // the base SetUp.
    std::string gameId = "1234567";
    std::string system = "Android";
    engine::HeadlessHarness harness;
};

TEST_F(AdsManagerTest, TheFirstControllerInitialisesTheSdkOnceAndServesTheWholeRun) {
    AdsManager* first = AdsManager::instance();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Object().SurvivesLoads());
    // Once, after initialising, as a debug line; the stand-in completes initialisation at once.
    EXPECT_EQ(LinesWith("Advertising SDK initialized: True", engine::Log::Level::Debug), 1u);
    EXPECT_FALSE(engine::Log::Contains("Advertising SDK initialized: False"));
    EXPECT_FALSE(engine::Log::Contains("Advertising SDK", engine::Log::Level::Info));

    // Character has a controller of its own, so this load sets a second AdsManager beside the one
    // that survived.
    harness.GetRuntime().RequestLoad("Character");
    harness.Step(3);

    EXPECT_EQ(AdsManager::instance(), first);
    EXPECT_EQ(harness.AdsCalls().size(), 1u) << "the newcomer must not initialise again";
    const engine::AdsCall init{Kind::Initialize, "1234567", false};
    EXPECT_EQ(harness.AdsCalls().front(), init);
    std::vector<AdsManager*> controllers;
    harness.GetRuntime().FindAllOfType(controllers, true);
    EXPECT_EQ(controllers, std::vector<AdsManager*>{first}) << "the newcomer's object is gone";
    // The newcomer says nothing: the SDK's start-up is logged once a run.
    EXPECT_EQ(LinesWith("Advertising SDK initialized: True", engine::Log::Level::Debug), 1u);
}

TEST_F(AdsManagerTest, NoInterstitialPassesInTheFirstTwentySecondsOfGameTime) {
    StepToFrame(10 * kFramesPerSecond);
    Ads().ShowNormalAd();
    EXPECT_EQ(Interstitials(), 0u);
    // The gate measures from this value, which starts at 0. That is what closes the first twenty
    // seconds, and a dropped request must leave it alone.
    EXPECT_EQ(Constants::TimeLast_Ads, 0);

    StepToFrame(20 * kFramesPerSecond);
    Ads().ShowNormalAd();
    EXPECT_EQ(Requests(Kind::Show), std::vector<std::string>{"Interstitial_Android"});
    EXPECT_FLOAT_EQ(Constants::TimeLast_Ads, engine::Time::SinceStart());
}

TEST_F(AdsManagerTest, ASecondInterstitialPassesOnlyOnceTheIntervalHasElapsed) {
    const std::uint64_t first = 25 * kFramesPerSecond;
    StepToFrame(first);
    Ads().ShowNormalAd();
    ASSERT_EQ(Interstitials(), 1u);
    // Dropped requests record nothing, so every later one is measured from the first:
    // 19.9 s later, a frame short of 20 s, then exactly 20 s (equal counts as elapsed).
    struct Case {
        // Counted from the first interstitial, not from the previous case; the expected number
        // beside it is likewise a running total. Frame 1500 + 1199 still gives 1, and frame 1500 +
        // 1200 gives 2.
        std::uint64_t framesLater;
        std::size_t interstitials;
    };
    for (const Case& c : {Case{1194, 1}, Case{1199, 1}, Case{1200, 2}}) {
        SCOPED_TRACE(c.framesLater);
        StepToFrame(first + c.framesLater);
        Ads().ShowNormalAd();
        EXPECT_EQ(Interstitials(), c.interstitials);
    }
}

// Whole frames of 1/60 s never land on 20 s exactly, so the boundary itself is set up
// through the time of the last request.
TEST_F(AdsManagerTest, AnIntervalOfExactlyTwentySecondsCountsAsElapsed) {
    StepToFrame(50 * kFramesPerSecond);
    const float now = engine::Time::SinceStart();
    Constants::TimeLast_Ads = now - 19.9f;
    Ads().ShowNormalAd();
    EXPECT_EQ(Interstitials(), 0u);

    Constants::TimeLast_Ads = now - 20.0f;
    // Float subtraction may round, so the gap is confirmed to be exactly 20 before the gate is
    // asked; otherwise the result would say nothing about equality.
    ASSERT_EQ(now - Constants::TimeLast_Ads, 20.0f);
    Ads().ShowNormalAd();
    EXPECT_EQ(Interstitials(), 1u);
    EXPECT_EQ(Constants::TimeLast_Ads, now);
}

TEST_F(AdsManagerTest, ATimeScaleOfZeroHoldsTheInterval) {
    StepToFrame(25 * kFramesPerSecond);
    Ads().ShowNormalAd();
    engine::Time::SetTimeScale(0);
    // Frames go on running while game time stands still, so 1800 of them add nothing to the
    // interval. The 1200 frames after the scale returns to 1 supply the whole 20 s.
    harness.Step(30 * kFramesPerSecond);
    Ads().ShowNormalAd();
    EXPECT_EQ(Interstitials(), 1u) << "30 s of a stopped game are no game time";

    engine::Time::SetTimeScale(1);
    harness.Step(20 * kFramesPerSecond);
    Ads().ShowNormalAd();
    EXPECT_EQ(Interstitials(), 2u);
}

TEST_F(AdsManagerTest, DelayedShowsComeDueOnGameTimeAndOutliveASceneLoad) {
    // At 25 s the interval has already elapsed, so only its own delay holds the interstitial back.
    StepToFrame(25 * kFramesPerSecond);
    Ads().StartSequence(Ads().DelayShowNormalAd(1));
    Ads().StartSequence(Ads().ShowAds_Delay(false, 0.5f));
    harness.GetRuntime().RequestLoad("Character");
    // The delays end 30 and 60 frames after the start. The checks fall at frame 29 with nothing
    // shown, 31 with the rewarded video, and 61 with both.
    harness.Step(29);
    EXPECT_TRUE(Requests(Kind::Show).empty());

    harness.Step(2);
    EXPECT_EQ(Requests(Kind::Show), std::vector<std::string>{"Rewarded_Android"});
    EXPECT_EQ(Constants::TimeLast_Ads, 0) << "a rewarded video passes no gate and records nothing";
    harness.Step(30);
    EXPECT_EQ(Requests(Kind::Show), (std::vector<std::string>{"Rewarded_Android", "Interstitial_Android"}));
}

TEST_F(AdsManagerTest, TheBannerShowsAtTheBottomCentreATenthOfASecondAfterItIsAskedFor) {
    Ads().ShowBanner();
    // The delay is 6 frames, so the banner is still hidden after 5 and up after 7.
    harness.Step(5);
    EXPECT_FALSE(harness.Ads().BannerShown());
    harness.Step(2);
    EXPECT_TRUE(harness.Ads().BannerShown());
    EXPECT_EQ(harness.Ads().BannerPlacement(), "Banner_Android");
    EXPECT_EQ(harness.Ads().CurrentBannerPosition(), engine::BannerPosition::BottomCenter);

    Ads().HideBanner();
    EXPECT_FALSE(harness.Ads().BannerShown());
}

TEST_F(AdsManagerTest, AHideWithinATenthOfASecondCancelsTheShow) {
    Ads().ShowBanner();
    harness.Step(3);
    Ads().HideBanner();
    // Runs far past the sixth frame, when the cancelled show would have come due.
    harness.Step(30);
    EXPECT_TRUE(Requests(Kind::ShowBanner).empty());
    EXPECT_FALSE(harness.Ads().BannerShown());
}

TEST_F(AdsManagerTest, EachBannerRequestShowsOnceAndDoesNotRepeat) {
    Ads().ShowBanner();
    Ads().ShowBanner();
    harness.Step(60);
    // A second request neither replaces nor merges with the pending one: both reach the SDK, and
    // each sets the position for itself.
    EXPECT_EQ(Requests(Kind::ShowBanner), (std::vector<std::string>{"Banner_Android", "Banner_Android"}));
    EXPECT_EQ(Requests(Kind::SetBannerPosition).size(), 2u);
}

// The stand-in's card closes by itself after AdsStandIn::kCardSeconds, or when dismissed.
TEST_F(AdsManagerTest, ARewardedVideoReportsItsEndOnlyOnceItHasClosed) {
    std::vector<bool> reports;
    Ads().ShowRewardVideo_PlayDelegate([&](bool finished) { reports.push_back(finished); });
    EXPECT_EQ(Requests(Kind::ShowWithOptions), std::vector<std::string>{"Rewarded_Android"});
    EXPECT_TRUE(reports.empty()) << "nothing is reported before the video has played";

    // Stops half a second before the card closes by itself; the next step of one second ends half
    // a second after.
    harness.StepSeconds(engine::AdsStandIn::kCardSeconds - 0.5);
    EXPECT_TRUE(reports.empty());
    harness.StepSeconds(1);
    EXPECT_EQ(reports, std::vector<bool>{true});

    Ads().ShowRewardVideo_PlayDelegate([&](bool finished) { reports.push_back(finished); });
    harness.Ads().Dismiss();
    // Dismissing counts as finished. The 400 frames, over six seconds, leave time for a second
    // report to turn up if the closed card were still being tracked.
    harness.Step(400);
    EXPECT_EQ(reports, (std::vector<bool>{true, true})) << "one report per show";
}

TEST_F(AdsManagerTest, ARewardedVideoTheSdkRefusesIsReportedUnfinishedAtOnce) {
    Ads().ShowRewardVideo();  // a card without a report is open
    // Starts empty so that a report of false can be told from no report at all. No frame is
    // stepped before the check, because a refusal is reported within the call.
    std::optional<bool> report;
    Ads().ShowRewardVideo_PlayDelegate([&](bool finished) { report = finished; });
    EXPECT_EQ(report, false);

    harness.Step(400);
    Ads().ShowRewardVideo_PlayDelegate(nullptr);  // no callback: shown all the same
    EXPECT_TRUE(harness.Ads().IsShowing());
}

// A scene that sets no game id: the SDK refuses to initialise and then every show.
class AdsManagerWithoutGameIdTest : public AdsManagerTest {
protected:
    void SetUp() override {
        // Cleared before the base SetUp, which builds the scene that hands this id to the
        // controller.
        gameId.clear();
        AdsManagerTest::SetUp();
    }
};

TEST_F(AdsManagerWithoutGameIdTest, TheGateRecordsARequestTheSdkCannotServe) {
    EXPECT_FALSE(engine::Platform::Ads().IsInitialized());
    EXPECT_EQ(LinesWith("Advertising SDK initialized: False", engine::Log::Level::Debug), 1u);

    StepToFrame(25 * kFramesPerSecond);
    Ads().ShowNormalAd();
    // The call is recorded although no card opens, and the time is stored as for a served one. A
    // further request 10 s later is therefore still held back.
    EXPECT_EQ(Interstitials(), 1u);
    EXPECT_FALSE(harness.Ads().IsShowing());
    EXPECT_FLOAT_EQ(Constants::TimeLast_Ads, engine::Time::SinceStart());

    harness.Step(10 * kFramesPerSecond);
    Ads().ShowNormalAd();
    EXPECT_EQ(Interstitials(), 1u);
}

TEST_F(AdsManagerTest, TheSdkReportsLeaveTheirLines) {
    const auto info = engine::Log::Level::Info;
    const auto warning = engine::Log::Level::Warning;
    Ads().OnAdReady("Interstitial_Android");
    EXPECT_EQ(LinesWith("ADS IS READY!", info), 1u);

    Ads().OnAdFinished("Rewarded_Android", engine::ShowResult::Finished);
    // The line is due 54 frames after the report, so it is missing at 53 and present at 55.
    harness.Step(53);
    EXPECT_EQ(LinesWith("REWARD VIDEO SHOW ", info), 0u);
    harness.Step(2);
    EXPECT_EQ(LinesWith("REWARD VIDEO SHOW ", info), 1u) << "0.9 s later";

    Ads().OnAdFinished("Rewarded_Android", engine::ShowResult::Skipped);
    Ads().OnAdFinished("Interstitial_Android", engine::ShowResult::Finished);
    // Two seconds are well past the 0.9 s delay, so a line caused by the skipped video or the
    // finished interstitial would have appeared by now.
    harness.Step(120);
    EXPECT_EQ(LinesWith("REWARD VIDEO SHOW ", info), 1u);
    EXPECT_EQ(LinesWith("The ad did not finish due to an error", warning), 0u);

    Ads().OnAdFinished("Rewarded_Android", engine::ShowResult::Failed);
    // The failure warning is written within the call, so no frame is stepped first.
    EXPECT_EQ(LinesWith("The ad did not finish due to an error", warning), 1u);
}

} // namespace

// The placements a placeholder card names, and the game id sent, on each kind of system.
struct SystemCase {
    const char* system;
    const char* gameId;
    const char* interstitial;
    const char* banner;
};

class AdsManagerSystemTest : public AdsManagerTest, public ::testing::WithParamInterface<SystemCase> {
protected:
    void SetUp() override {
        system = GetParam().system;
        // Replaces the default with a value that names its system, so the id sent shows which
        // field was chosen.
        gameId = "android-id";
        AdsManagerTest::SetUp();
    }
};

TEST_P(AdsManagerSystemTest, PlacementsAreNamedForTheSystemTheGameRunsOn) {
    // One second past the opening twenty, so the interstitial is not dropped; the 10 frames
    // stepped later outlast the banner's 6.
    StepToFrame(21 * kFramesPerSecond);
    Ads().ShowNormalAd();
    Ads().ShowBanner();
    harness.Step(10);

    EXPECT_EQ(harness.AdsCalls().front().argument, GetParam().gameId);
    EXPECT_EQ(Requests(Kind::Show), std::vector<std::string>{GetParam().interstitial});
    EXPECT_EQ(Requests(Kind::ShowBanner), std::vector<std::string>{GetParam().banner});
}

// Linux stands for a system that is neither phone: it sends the Android game id, yet its
// placements carry its own name. The system name also becomes the test's suffix, so each must be
// unique and made only of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Systems, AdsManagerSystemTest,
                         ::testing::Values(SystemCase{"Android", "android-id", "Interstitial_Android", "Banner_Android"},
                                           SystemCase{"iOS", "ios-id", "Interstitial_iOS", "Banner_iOS"},
                                           SystemCase{"Linux", "android-id", "Interstitial_Linux", "Banner_Linux"}),
                         [](const auto& info) { return std::string(info.param.system); });
