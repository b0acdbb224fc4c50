#include "engine/platform/AdsStandIn.h"

#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

namespace engine {
namespace {

using Kind = AdsCall::Kind;

// Each test gets a new instance of this class, so ads starts uninitialized with no calls recorded.
// The log outlives the instance and needs clearing in SetUp.
class AdsStandInTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
    }
    void TearDown() override { Log::SetEcho(true); }
    // Keeps just the debug texts, in log order, so a warning does not disturb an exact comparison
    // of what was requested.
    static std::vector<std::string> DebugLines() {
        std::vector<std::string> lines;
        for (const auto& line : Log::Lines())
            if (line.level == Log::Level::Debug) lines.push_back(line.text);
        return lines;
    }
    AdsStandIn ads;
};

TEST_F(AdsStandInTest, RecordsAndLogsEveryRequestInOrder) {
    ads.Initialize("1234567", false);
    ads.SetBannerPosition(BannerPosition::BottomCenter);
    ads.ShowBanner("Banner_Android");
    ads.HideBanner();
    ads.Show("Interstitial_Android");
    ads.Dismiss();
    ads.Show("Rewarded_Android", ShowOptions{});

    // The position is set by name because the brace lists below stop at the leading fields; the
    // other expected calls keep the default position, and equality compares them whole.
    AdsCall position{Kind::SetBannerPosition, ""};
    position.position = BannerPosition::BottomCenter;
    const std::vector<AdsCall> expected = {
        {Kind::Initialize, "1234567", false}, position, {Kind::ShowBanner, "Banner_Android"}, {Kind::HideBanner, ""},
        {Kind::Show, "Interstitial_Android"}, {Kind::ShowWithOptions, "Rewarded_Android"},
    };
    EXPECT_EQ(ads.Calls(), expected);
    const std::vector<std::string> logged = {
        "Ads: initialize 1234567 (test mode off)", "Ads: banner position bottom centre",
        "Ads: show banner Banner_Android",         "Ads: hide banner",
        "Ads: show Interstitial_Android",          "Ads: show Rewarded_Android with options",
    };
    EXPECT_EQ(DebugLines(), logged);
    EXPECT_FALSE(Log::Contains("refused", Log::Level::Warning));
}

TEST_F(AdsStandInTest, KeepsTheBannerStateAndWhere) {
    ads.Initialize("1234567", false);
    EXPECT_FALSE(ads.BannerShown());
    ads.SetBannerPosition(BannerPosition::TopLeft);
    ads.ShowBanner("Banner_Android");
    EXPECT_TRUE(ads.BannerShown());
    EXPECT_EQ(ads.BannerPlacement(), "Banner_Android");
    EXPECT_EQ(ads.CurrentBannerPosition(), BannerPosition::TopLeft);
    ads.HideBanner();
    EXPECT_FALSE(ads.BannerShown());
    ads.HideBanner();  // hiding a hidden banner is harmless
    EXPECT_FALSE(ads.BannerShown());
}

TEST_F(AdsStandInTest, ACardClosesAfterItsTimeOrWhenDismissed) {
    ads.Initialize("1234567", false);
    ads.Show("Interstitial_Android");
    EXPECT_EQ(ads.ShowingPlacement(), "Interstitial_Android");
    // 299 steps of 1/60 s come to about 4.98 s, and the step after the loop brings the sum to 5 s.
    // The card must therefore outlast the first 299 and close on the 300th, which pins its time to
    // within one frame.
    for (int frame = 0; frame < 299; ++frame) ads.AdvanceVirtual(1.0 / 60);
    EXPECT_TRUE(ads.IsShowing()) << "closed before " << AdsStandIn::kCardSeconds << " s";
    ads.AdvanceVirtual(1.0 / 60);
    EXPECT_FALSE(ads.IsShowing());
    EXPECT_EQ(ads.ShowingPlacement(), "");

    ads.Show("Interstitial_Android");
    ads.Dismiss();
    EXPECT_FALSE(ads.IsShowing());
    ads.Dismiss();  // nothing open: nothing happens
    ads.Show("Rewarded_Android");
    EXPECT_EQ(ads.ShowingPlacement(), "Rewarded_Android");
}

TEST_F(AdsStandInTest, RefusesWhatItCannotServeButStillRecordsIt) {
    ads.Show("Interstitial_Android");
    ads.ShowBanner("Banner_Android");
    EXPECT_FALSE(ads.IsShowing());
    EXPECT_FALSE(ads.BannerShown());
    EXPECT_TRUE(Log::Contains("show Interstitial_Android refused: the SDK is not initialized", Log::Level::Warning));

    ads.Initialize("", false);
    EXPECT_FALSE(ads.IsInitialized());
    EXPECT_TRUE(Log::Contains("initialize refused: the game id is empty", Log::Level::Warning));

    // A refused Initialize must not block a later one with a usable id.
    ads.Initialize("1234567", true);
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_EQ(ads.GameId(), "1234567");
    ads.Show("");
    EXPECT_FALSE(ads.IsShowing());
    ads.Show("Interstitial_Android");
    ads.Show("Rewarded_Android");
    EXPECT_EQ(ads.ShowingPlacement(), "Interstitial_Android");
    EXPECT_TRUE(Log::Contains("show Rewarded_Android refused: Interstitial_Android is showing", Log::Level::Warning));
    // Seven requests were made, four of them before or during setup: Show, ShowBanner, the empty
    // Initialize and the good one. Index 3 is thus the good Initialize, and refused requests hold
    // their places in the list.
    EXPECT_EQ(ads.Calls().size(), 7u);
    EXPECT_EQ(ads.Calls()[3].Describe(), "initialize 1234567 (test mode)");
}

TEST(AdsService, IsAStandInUntilReplaced) {
    // Drops any service an earlier test may have installed, so the result does not depend on test
    // order.
    Platform::UseAds(nullptr);
    EXPECT_NE(dynamic_cast<AdsStandIn*>(&Platform::Ads()), nullptr);
    EXPECT_FALSE(Platform::Ads().IsInitialized());
}

} // namespace
} // namespace engine
