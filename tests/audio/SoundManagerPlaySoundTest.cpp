/*
 * Pins down how sound requests become one-shot plays. Each test makes requests on a manager, steps
 * simulated time, and compares the volume scales of the recorded plays with the manager's running
 * count for that sound. A play raises the count and a timed release lowers it, so the order of
 * requests and steps decides every expected number.
 */
#include "tests/audio/SoundManagerTest.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace QuillmereGames::test {
namespace {

using SoundManagerPlaySoundTest = SoundManagerTest;

TEST_F(SoundManagerPlaySoundTest, EightRequestsInOneFramePlaySevenAtFallingVolumesUntilSeventyPercentOfTheClip) {
    SoundManager& manager = LoadGameplay();
    for (int i = 0; i < 8; ++i) manager.PlaySound(manager.hitCoin);
    // The scale is one over the count including the new copy, so the seventh plays at 1/7; the
    // eighth is neither played nor counted.
    ExpectScales(OneShotScales("hitCoin"), {1, 1.0f / 2, 1.0f / 3, 1.0f / 4, 1.0f / 5, 1.0f / 6, 1.0f / 7});
    EXPECT_EQ(manager.hitCoin.simultaneousPlayCount, 7);

    harness->StepSeconds(0.40);  // short of 0.7 x 0.6 s: all seven still counted
    manager.PlaySound(manager.hitCoin);
    EXPECT_EQ(OneShotScales("hitCoin").size(), 7u);
    EXPECT_EQ(manager.hitCoin.simultaneousPlayCount, 7);

    harness->StepSeconds(0.05);  // past it, still before the clips end
    EXPECT_EQ(manager.hitCoin.simultaneousPlayCount, 0);
    manager.PlaySound(manager.hitCoin);
    EXPECT_FLOAT_EQ(OneShotScales("hitCoin").back(), 1);
}

TEST_F(SoundManagerPlaySoundTest, AReleasedCopyMakesRoomForOnePlayedAtTheNewCount) {
    SoundManager& manager = LoadGameplay();
    manager.PlaySound(manager.throwKnife);
    harness->StepSeconds(0.2);
    manager.PlaySound(manager.throwKnife);
    // At 0.45 s the first copy, due at 0.42, is released, while the second, begun at 0.2, is held
    // until 0.62. The third therefore plays as number two, at 1/2 and not 1/3.
    harness->StepSeconds(0.25);  // the first copy's 0.42 s are over, the second's are not
    EXPECT_EQ(manager.throwKnife.simultaneousPlayCount, 1);
    manager.PlaySound(manager.throwKnife);
    ExpectScales(OneShotScales("throwKnife"), {1, 1.0f / 2, 1.0f / 2});
    EXPECT_EQ(manager.throwKnife.simultaneousPlayCount, 2);
}

TEST_F(SoundManagerPlaySoundTest, TheVolumeScaleFollowsTheAutomaticScalingAndTheCeilingForEachSoundApart) {
    struct Case {
        // A pointer to member lets the table name a sound before any manager exists.
        SoundManager::Sound SoundManager::*sound;
        const char* clip;
        bool autoScaleVolume;
        float maxVolumeScale;
        std::vector<float> scales;
    };
    // The ceiling multiplies the automatic scale rather than clipping it: 0.6 gives 0.6, 0.3, 0.2,
    // where clipping would give 0.5 for the second. With automatic scaling off, each copy plays at
    // the ceiling itself.
    const std::vector<Case> cases{
        {&SoundManager::button, "button", true, 1, {1, 1.0f / 2, 1.0f / 3}},
        {&SoundManager::hitTarget, "hitTarget", false, 0.8f, {0.8f, 0.8f, 0.8f}},
        {&SoundManager::unlock, "unlock", true, 0.6f, {0.6f, 0.3f, 0.2f}},
    };
    SoundManager& manager = LoadGameplay();
    for (const Case& c : cases)
        for (int i = 0; i < 3; ++i) manager.PlaySound(manager.*c.sound, c.autoScaleVolume, c.maxVolumeScale);
    // Checked only after all nine requests, so a count shared between sounds would show as lower
    // scales for the later ones.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        ExpectScales(OneShotScales(c.clip), c.scales);
        EXPECT_EQ((manager.*c.sound).simultaneousPlayCount, 3);
    }
}

TEST_F(SoundManagerPlaySoundTest, ATimeScaleOfZeroHoldsEveryCountUntilTimeRunsAgain) {
    SoundManager& manager = LoadGameplay();
    engine::Time::SetTimeScale(0);
    manager.PlaySound(manager.gameOver);
    // A clock that ignored the time scale would release the copy within these 2 seconds, as 0.45
    // is enough once time runs.
    harness->StepSeconds(2);
    EXPECT_EQ(manager.gameOver.simultaneousPlayCount, 1);
    engine::Time::SetTimeScale(1);
    harness->StepSeconds(0.45);
    EXPECT_EQ(manager.gameOver.simultaneousPlayCount, 0);
}

TEST_F(SoundManagerPlaySoundTest, ASoundWithoutAClipIsSilentAndNeverCounted) {
    // These two clips are left out, and this must precede the load, during which the manager looks
    // up its clips.
    FillClipLibrary({sound::names::kTick, sound::names::kBackground});
    SoundManager& manager = LoadGameplay();
    EXPECT_TRUE(harness->LogContains("SoundManager: no clip for 'background', 'tick'"));
    ASSERT_EQ(manager.tick.clip, nullptr);
    ASSERT_NE(manager.button.clip, nullptr);

    // Ten requests exceed the limit of seven, so wrongly counted silent plays could not go
    // unnoticed.
    for (int i = 0; i < 10; ++i) manager.PlaySound(manager.tick);
    manager.PlayMusic(manager.background);
    harness->Step();
    manager.PlaySound(manager.button);

    EXPECT_EQ(manager.tick.simultaneousPlayCount, 0);
    EXPECT_TRUE(OneShotScales("tick").empty());
    EXPECT_TRUE(MusicActions().empty());
    EXPECT_EQ(OneShotScales("button").size(), 1u);
}

TEST_F(SoundManagerPlaySoundTest, AManagerWithoutAnAudioSourcePlaysNothingButKeepsItsSwitches) {
    // The object is built by hand to have no audio source. Its clips are set so that the missing
    // source, not a missing clip, is what keeps it silent.
    harness->LoadFixture([](engine::Runtime& runtime) {
        SoundManager& manager = runtime.Create("SoundManager").AddComponent<SoundManager>();
        manager.hitCoin.clip = engine::ClipLibrary::Find("hitCoin");
        manager.background.clip = engine::ClipLibrary::Find("background");
    });
    harness->Step();
    SoundManager& manager = Manager();
    ASSERT_EQ(manager.AudioSource(), nullptr);

    manager.PlaySound(manager.hitCoin);
    manager.PlayMusic(manager.background);
    manager.ToggleMusic();
    manager.ToggleMute();
    harness->Step();

    EXPECT_EQ(manager.hitCoin.simultaneousPlayCount, 0);
    EXPECT_TRUE(recorder->Calls().empty());
    EXPECT_TRUE(manager.IsMuted());
    EXPECT_TRUE(manager.IsMusicOff());
    // The two events have opposite senses: the mute event carries true when sound is muted, the
    // music event false when music is off.
    EXPECT_EQ(muteEvents, std::vector<bool>{true});
    EXPECT_EQ(musicEvents, std::vector<bool>{false});
}

} // namespace
} // namespace QuillmereGames::test
