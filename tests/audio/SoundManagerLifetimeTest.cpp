/*
 * Follows one sound manager through scene reloads and deactivation. The tests load the Gameplay
 * scene, start sounds or music, disturb the manager, then compare its counts, its clips and the
 * recorded audio calls with what they were before. Reloads take effect at the end of a frame, so
 * each test steps the harness before it looks.
 */
#include "tests/audio/SoundManagerTest.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scenes.h"

namespace QuillmereGames::test {
namespace {

using SoundManagerLifetimeTest = SoundManagerTest;

// Counts objects rather than components, so a duplicate manager on a second object shows up as 2.
int LiveManagers(const engine::Runtime& runtime) {
    int count = 0;
    runtime.ForEachLiveObject([&count](const engine::SceneObject& object) {
        if (object.GetComponent<SoundManager>()) ++count;
    });
    return count;
}

TEST_F(SoundManagerLifetimeTest, TheFirstManagerOutlivesReloadsAndANewcomerDestroysItself) {
    EXPECT_EQ(SoundManager::Instance(), nullptr);
    SoundManager& first = LoadGameplay();
    const auto button = first.button.clip;
    const engine::AudioSourceId source = Source().Id();
    first.PlaySound(first.hitCoin);
    first.PlaySound(first.hitCoin);

    // The newcomer would be filled with another button clip.
    engine::ClipLibrary::Add(Silence(sound::names::kButton, 0.1f));
    engine::Scenes::Load("Gameplay");
    harness->Step();  // the load happens at the end of this frame
    harness->Step();

    EXPECT_EQ(SoundManager::Instance(), &first);
    EXPECT_TRUE(first.Object().SurvivesLoads());
    EXPECT_EQ(LiveManagers(harness->GetRuntime()), 1);
    EXPECT_EQ(first.button.clip, button);
    EXPECT_EQ(Source().Id(), source);
    EXPECT_EQ(first.hitCoin.simultaneousPlayCount, 2);  // the requests went on over the load

    // The release is due at 0.7 x 0.6 s = 0.42 s, so 0.45 s passes it only if the waits begun
    // before the load kept running.
    harness->StepSeconds(0.45);
    EXPECT_EQ(first.hitCoin.simultaneousPlayCount, 0);
}

TEST_F(SoundManagerLifetimeTest, MusicPlaysOnOverAReloadOfTheScene) {
    SoundManager& manager = LoadGameplay();
    manager.PlayMusic(manager.background);
    engine::Scenes::Load("Gameplay");
    harness->Step(2);
    EXPECT_TRUE(Source().IsPlaying());
    // A single recorded action means the reload neither stopped the music nor started it a second
    // time.
    EXPECT_EQ(MusicActions(), std::vector<std::string>{"play 'background' looped"});
}

TEST_F(SoundManagerLifetimeTest, CopiesCutShortByADeactivatedManagerGiveTheirCountsBack) {
    SoundManager& manager = LoadGameplay();
    for (int i = 0; i < 7; ++i) manager.PlaySound(manager.hitTarget);
    manager.Object().SetActive(false);
    EXPECT_EQ(manager.hitTarget.simultaneousPlayCount, 0);

    manager.Object().SetActive(true);
    manager.PlaySound(manager.hitTarget);
    // Full volume shows the count began again at one; had the seven stayed counted, this request
    // would have been refused.
    EXPECT_FLOAT_EQ(OneShotScales("hitTarget").back(), 1);
}

} // namespace
} // namespace QuillmereGames::test
