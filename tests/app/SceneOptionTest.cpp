/*
 * Tests the choice of start scene from two sides. The first test starts a session in process on
 * the harness and reads the runtime's state after one frame; the second goes through the program's
 * command line and judges only exit status and printed text.
 */
#include <gtest/gtest.h>

#include "app/GameSession.h"
#include "economy/CharacterHandler.h"
#include "economy/CoinManager.h"
#include "engine/headless/HeadlessHarness.h"
#include "tests/app/ProgramRun.h"

namespace app::test {
namespace {

TEST(SceneOption, TheGameCanStartInTheShopWithBothScenesRegistered) {
    engine::HeadlessHarness harness;
    Options options;
    options.scene = "Character";
    GameSession::Start(harness.GetRuntime(), options);
    harness.Step();
    engine::Runtime& runtime = harness.GetRuntime();
    EXPECT_EQ(runtime.ActiveSceneName(), "Character");
    // Starting in the second scene must not reorder them: Gameplay keeps index 0 though it is not
    // active.
    EXPECT_EQ(runtime.SceneIndex("Gameplay"), 0);
    EXPECT_EQ(runtime.SceneIndex("Character"), 1);
    EXPECT_NE(harness.FindFirstOfType<CharacterHandler>(), nullptr);
    EXPECT_NE(QuillmereGames::CoinManager::Instance(), nullptr);
}

TEST(SceneOption, AnUnknownSceneIsAnErrorNamingItAndListingTheScenes) {
    // "character" differs from a registered name only in case, so names are matched
    // case-sensitively.
    for (const char* name : {"Shop", "character", ""}) {
        ProgramRun run = ProgramRun::Of({"--headless", "--scene", name});
        EXPECT_EQ(run.status, 2) << name;
        EXPECT_NE(run.err.find(std::string("bad value '") + name +
                               "' for option '--scene': expected one of the scenes Gameplay, Character"),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(run.out, "");
    }
    EXPECT_NE(ProgramRun::Of({"--help"}).out.find("--scene NAME"), std::string::npos);
}

} // namespace
} // namespace app::test
