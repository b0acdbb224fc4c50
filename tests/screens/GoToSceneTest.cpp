/*
 * Loads small stand-alone scenes into a headless harness and drives their navigator through loads
 * by name, reloads, next-scene steps and the popup call. The fixture's builders put a navigator in
 * each scene and count the builds, so a reload of the same scene can be told from no load. Waits
 * are counted in frames, 60 to the second.
 */
#include "screens/GoToScene.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "ads/AdsManager.h"
#include "ads/Constants.h"
#include "engine/core/Time.h"
#include "engine/headless/HeadlessHarness.h"

namespace {

// Three scenes of the build list, each with its navigator, counting how often each is built.
class GoToSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        // Registration order is the build list's order, so the scene after Gameplay is Character
        // and Last has none after it.
        for (const char* scene : {"Gameplay", "Character", "Last"})
            harness.RegisterScene(scene, [this, scene](engine::Runtime& runtime) {
                ++builds[scene];
                if (withAds) runtime.Create("AdsManager").AddComponent<AdsManager>().gameId_Android = "1234567";
                runtime.Create("Navigator").AddComponent<GoToScene>();
            });
    }
    void TearDown() override { engine::Log::SetEcho(true); }
    GoToScene& Start(const std::string& scene) {
        harness.LoadScene(scene);
        harness.Step();
        return *GoToScene::instance();
    }
    std::string Active() { return harness.GetRuntime().ActiveSceneName(); }

    // Read when a scene is built, so a test has to set it before Start.
    bool withAds = false;
    std::map<std::string, int> builds;
    // Declared last and so destroyed first, while the members its scene builders refer to still
    // exist.
    engine::HeadlessHarness harness;
};

TEST_F(GoToSceneTest, ALoadByNameComesAfterThreeTenthsOfASecondEvenInAStoppedGame) {
    GoToScene& navigator = Start("Gameplay");
    navigator.Set_timeScale(0);
    EXPECT_EQ(engine::Time::TimeScale(), 0);
    navigator.loadTheScene("Character");
    EXPECT_EQ(engine::Time::TimeScale(), 1);

    // 17 frames are 0.283 s, just short of the delay; two more make 0.317 s, just past it.
    harness.Step(17);
    EXPECT_EQ(Active(), "Gameplay");
    harness.Step(2);
    EXPECT_EQ(Active(), "Character");
    EXPECT_EQ(engine::Time::TimeScale(), 1) << "the new scene runs at full speed";
}

TEST_F(GoToSceneTest, AResetLoadsTheActiveSceneAgainAfterTheDelay) {
    GoToScene& navigator = Start("Character");
    navigator.Set_timeScale(0.5f);
    navigator.OnClick_ResetScene();
    harness.Step(20);
    EXPECT_EQ(Active(), "Character");
    // The active name is the same before and after, so only the second build proves the reload.
    EXPECT_EQ(builds["Character"], 2);
    EXPECT_EQ(engine::Time::TimeScale(), 1);
}

TEST_F(GoToSceneTest, TheNextSceneIsAskedForAtOnceWhateverTheTimeScale) {
    GoToScene& navigator = Start("Gameplay");
    navigator.Set_timeScale(0);
    navigator.OnClick_NextScene();
    harness.Step();
    EXPECT_EQ(Active(), "Character");
    EXPECT_EQ(engine::Time::TimeScale(), 0) << "the time scale is left as it was";
}

TEST_F(GoToSceneTest, TheLastSceneOfTheBuildListHasNoNextScene) {
    GoToScene& navigator = Start("Last");
    // Drops the lines written while starting, so that the check below sees only what the call
    // writes.
    engine::Log::Clear();
    navigator.OnClick_NextScene();
    harness.Step(30);
    EXPECT_EQ(Active(), "Last");
    EXPECT_EQ(builds["Last"], 1);
    EXPECT_TRUE(harness.LogLines().empty()) << "nothing to report";
}

TEST_F(GoToSceneTest, TheInstanceIsTheNavigatorMadeLastAndNoneOnceItIsGone) {
    Start("Gameplay");
    engine::SceneObject& second = harness.GetRuntime().Create("Second navigator");
    GoToScene& newer = second.AddComponent<GoToScene>();
    EXPECT_EQ(GoToScene::instance(), &newer);

    // The first navigator is still in the scene, yet the instance becomes null instead of falling
    // back to it.
    engine::SceneObject::DestroyNow(&second);
    EXPECT_EQ(GoToScene::instance(), nullptr) << "a navigator whose object is gone is not reachable";
}

TEST_F(GoToSceneTest, ThePopupWithoutAnAdControllerOnlyWritesItsLine) {
    GoToScene& navigator = Start("Gameplay");
    // 30 s is past the opening hold on interstitials, so the hold can't be why no call is made.
    harness.Step(30 * 60);
    navigator.OnClick_ShowPopup();
    EXPECT_TRUE(harness.LogContains("OnClick_ShowPopup"));
    EXPECT_TRUE(harness.AdsCalls().empty());
}

TEST_F(GoToSceneTest, ThePopupAsksForAnInterstitialThroughTheGate) {
    withAds = true;
    GoToScene& navigator = Start("Gameplay");
    navigator.OnClick_ShowPopup();
    EXPECT_FALSE(harness.Ads().IsShowing()) << "the first 20 s hold it back";

    harness.Step(25 * 60);
    navigator.OnClick_ShowPopup();
    // A match of rfind at position 0 means the placement's name starts with this prefix.
    EXPECT_EQ(harness.Ads().ShowingPlacement().rfind("Interstitial_", 0), 0u);
}

} // namespace
