#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "engine/core/SceneObject.h"
#include "engine/headless/HeadlessHarness.h"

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

} // namespace
} // namespace app::test
