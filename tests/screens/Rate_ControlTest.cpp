/*
 * Builds a small scene with a rate button for a given store page, presses it by calling its
 * handler, and reads which pages the harness was asked to open. A usable page is opened unchanged
 * on each press; otherwise the button hides itself and its handler opens nothing.
 */
#include "screens/Rate_Control.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/Constants.h"
#include "engine/headless/HeadlessHarness.h"

namespace {

// A scene with the rate button, made while the build's store page is the one given.
class Rate_ControlTest : public ::testing::Test {
protected:
    // The echo setting is static and outlives the test, so TearDown turns it back on.
    void SetUp() override { engine::Log::SetEcho(false); }
    void TearDown() override { engine::Log::SetEcho(true); }
    Rate_Control& Build(const std::string& storePage) {
        Constants::StorePageUrl = storePage;
        harness.LoadFixture([](engine::Runtime& runtime) {
            // The parent lets a test tell a hidden button from a hidden menu.
            runtime.Create("RateButton", &runtime.Create("Menu")).AddComponent<Rate_Control>();
        });
        Constants::StorePageUrl = "https://changed.example/later";  // taken when the button is made
        harness.Step();
        return *harness.FindObject("RateButton")->GetComponent<Rate_Control>();
    }

    engine::HeadlessHarness harness;
};

TEST_F(Rate_ControlTest, TheButtonOpensExactlyTheStorePageEachTimeItIsPressed) {
    const std::string page = "https://apps.example.com/store/rimshot?id=42";
    Rate_Control& rate = Build(page);
    EXPECT_TRUE(rate.Object().ActiveSelf());
    rate.btnRate();
    rate.btnRate();
    // Two presses give two entries, each with its query string intact.
    EXPECT_EQ(harness.OpenedUrls(), (std::vector<std::string>{page, page}));
}

TEST_F(Rate_ControlTest, WithoutAPageItCanOpenTheButtonIsHiddenAndOpensNothing) {
    struct Case {
        const char* page;
        bool warned;
    };
    // The last page has the https scheme accepted above but contains a space, and is refused with
    // a warning.
    for (const Case& c : {Case{"", false}, Case{"market://details?id=rimshot", true}, Case{"javascript:alert(1)", true},
                          Case{"https://store.example/app page", true}}) {
        SCOPED_TRACE(c.page);
        // Drops the previous case's warning, which would otherwise satisfy or spoil the log check
        // below.
        engine::Log::Clear();
        Rate_Control& rate = Build(c.page);
        EXPECT_FALSE(rate.Object().ActiveSelf());
        EXPECT_TRUE(harness.FindObject("Menu")->ActiveSelf()) << "only the button goes";
        // Called directly although the button is inactive, so the handler itself has to refuse.
        rate.btnRate();
        EXPECT_TRUE(harness.OpenedUrls().empty());
        EXPECT_EQ(harness.LogContains("The rate button is hidden"), c.warned);
    }
}

} // namespace
