#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "engine/core/SceneObject.h"
#include "engine/headless/HeadlessHarness.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/LoggingTextSharer.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/UiRect.h"

namespace app::test {
namespace {

// The offers of an advertisement (continue, free coins) show its video icon only when the
// command line asks for the advertising placeholders; the default and --no-ads show none.
TEST(GameSession, TheOffersShowTheVideoIconOnlyWithAds) {
    const struct {
        std::vector<std::string> args;
        bool icon;
    } cases[] = {{{}, false}, {{"--ads"}, true}, {{"--no-ads"}, false}, {{"--ads", "--no-ads"}, false}};
    for (const auto& c : cases) {
        const CommandLine::Result parsed = CommandLine::Parse(c.args);
        ASSERT_EQ(parsed.error, "");
        engine::HeadlessHarness harness;
        GameSession::Start(harness.GetRuntime(), parsed.options);
        harness.Step();
        for (const char* button : {"ReviveBtn", "FreeCoinsBtn"}) {
            engine::SceneObject* offer = harness.FindObject(button);
            ASSERT_NE(offer, nullptr) << button;
            ASSERT_NE(offer->Find("Icon"), nullptr) << button;
            EXPECT_EQ(offer->Find("Icon")->ActiveSelf(), c.icon) << button << " after " << c.args.size() << " arguments";
        }
    }
}

// The program's own session, its title showing SHARE for a day's challenge cleared with nine
// knives: the text handed on names the day, the result and, on a line of its own, where the
// game is, an address the build always has (its store page, else its site).
TEST(GameSession, TheSharedChallengeResultEndsWithTheGamesAddress) {
    const std::int64_t day = engine::DateTime::DaysFromCivil(2027, 1, 3);
    engine::HeadlessHarness harness;
    harness.SetUnixSeconds(day * 86400 + 9 * 3600);
    engine::PreferenceStore& store = engine::Preferences::Current();
    store.SetInt("CHALLENGE_DAY", static_cast<int>(day));
    store.SetInt("CHALLENGE_CLEARED", 1);
    store.SetInt("CHALLENGE_KNIVES", 9);
    store.SetInt("CHALLENGE_PAID_DAY", static_cast<int>(day));
    GameSession::Start(harness.GetRuntime(), Options{});
    engine::SceneObject* share = nullptr;
    for (int frame = 0; frame < 120 && !(share && share->ActiveInHierarchy()); ++frame) {
        harness.Step();
        share = harness.FindObject("ShareBtn");
    }
    ASSERT_TRUE(share && share->ActiveInHierarchy()) << "SHARE on the title once the day was tried";
    harness.TapAtScreen(share->GetComponent<engine::UiRect>()->CanvasRect().Center(), harness.FrameCount() + 1);
    harness.Step(3);

    const auto& sharer = static_cast<const engine::LoggingTextSharer&>(engine::Platform::Sharer());
    ASSERT_EQ(sharer.Shared().size(), 1u);
    const std::string& text = sharer.Shared()[0];
    const std::string address = GameSession::ShareAddress();
    EXPECT_TRUE(engine::Platform::IsOpenableUrl(address)) << address;
    EXPECT_EQ(text, "Rimshot daily 2027-01-03: cleared with 9 knives\n" + address);
}

} // namespace
} // namespace app::test
