/*
 * Opens and closes placeholder ad cards and checks the report each show gets through its finish
 * callback. The fixture initializes the ads object and collects reports in a shared list, in order
 * of arrival. Cards close by virtual time or by dismissal, so no test waits in real time.
 */
#include "engine/platform/AdsStandIn.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"

namespace engine {
namespace {

// What a show that asked for a report is told by the placeholder SDK.
class AdsStandInReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        ads.Initialize("1234567", false);
    }
    void TearDown() override { Log::SetEcho(true); }
    ShowOptions Reporting() {
        ShowOptions options;
        options.onFinished = [this](const std::string& placement, ShowResult result) {
            reports.emplace_back(placement, result);
        };
        return options;
    }

    AdsStandIn ads;
    std::vector<std::pair<std::string, ShowResult>> reports;
};

TEST_F(AdsStandInReportTest, ACardReportsFinishedOnceWhenItClosesEitherWay) {
    ads.Show("Rewarded_Android", Reporting());
    // Stops 0.1 s short of the card's time, so nothing is reported yet. The next 0.1 closes it,
    // and the extra second and the dismissal must add no second report.
    ads.AdvanceVirtual(AdsStandIn::kCardSeconds - 0.1);
    EXPECT_TRUE(reports.empty());
    ads.AdvanceVirtual(0.1);
    ads.AdvanceVirtual(1);
    ads.Dismiss();

    ads.Show("Interstitial_Android", Reporting());
    ads.Dismiss();
    ads.Dismiss();
    const std::vector<std::pair<std::string, ShowResult>> expected = {{"Rewarded_Android", ShowResult::Finished},
                                                                      {"Interstitial_Android", ShowResult::Finished}};
    EXPECT_EQ(reports, expected);
}

TEST_F(AdsStandInReportTest, ARefusedShowReportsFailedAtOnceAndLeavesTheOpenCardAlone) {
    ads.Show("Interstitial_Android");
    // A card is already open, so this show is refused, and its report arrives before the call
    // returns.
    ads.Show("Rewarded_Android", Reporting());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], std::make_pair(std::string("Rewarded_Android"), ShowResult::Failed));

    ads.Dismiss();
    EXPECT_EQ(reports.size(), 1u) << "the open card asked for no report";
}

TEST_F(AdsStandInReportTest, AReportMayAskForTheNextShow) {
    ShowOptions again;
    // Runs while the first card is being dismissed. The new show is accepted only if that card no
    // longer counts as open by then.
    again.onFinished = [this](const std::string&, ShowResult) { ads.Show("Interstitial_Android"); };
    ads.Show("Rewarded_Android", again);
    ads.Dismiss();
    EXPECT_EQ(ads.ShowingPlacement(), "Interstitial_Android");
}

} // namespace
} // namespace engine
