/*
 * Plays one run from a two-knife stage through a boss to a failed throw and a reward coin, with a
 * recording backend in place of the real audio. The recorder's calls are not cleared between the
 * steps, so each count is a running total that includes the sounds of the earlier steps. Moving,
 * adding or dropping a step therefore changes the numbers expected after it.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "tests/scenes/GameplayDriver.h"

namespace scenes::test {
namespace {

// The one-shots the recorder heard, by clip.
std::map<std::string, int> OneShots(const engine::RecordingAudioBackend& audio) {
    std::map<std::string, int> heard;
    for (const engine::RecordedAudioCall& call : audio.Calls())
        if (call.kind == engine::RecordedAudioCall::Kind::OneShot) ++heard[call.clip];
    return heard;
}

// A stage of two knives with a coin in the first one's path, a boss of one knife, a throw
// into a stuck knife, and a reward coin: every event asks for its own sound.
TEST(StageSounds, EveryEventOfPlayAsksForItsSound) {
    GameplayDriver d([](GameManager& game) {
        game.stages = GameplayDriver::Catalogue({GameplayDriver::Stages(1, 100, 2, 120)}, {GameplayDriver::Boss(1, 1)});
    });
    auto backend = std::make_unique<engine::RecordingAudioBackend>();
    // Taken before the move below empties the pointer; the later counts read the recorder through
    // it.
    const engine::RecordingAudioBackend& audio = *backend;
    engine::Audio::UseBackend(std::move(backend));
    d.Start();
    ASSERT_TRUE(d.Press("PlayBtn"));

    ASSERT_TRUE(d.StepUntilReady());
    const engine::Vec3 centre = d.Target().Position();
    // Straight below the centre at the target's radius, so the knife thrown next meets the coin
    // before it sticks.
    engine::SceneObject::Instantiate(*d.Game().coinTemplate, {centre.x, centre.y - GameplayDriver::kTargetRadius, 0},
                                     {0, 0, 180})
        .SetParent(&d.Target(), true);
    d.Throw();
    d.harness.Step(6);
    std::map<std::string, int> heard = OneShots(audio);
    EXPECT_EQ(heard["throwKnife"], 1);
    EXPECT_EQ(heard["hitCoin"], 1) << "the coin struck on the way";
    EXPECT_EQ(heard["hitTarget"], 1);
    ASSERT_TRUE(d.ClearStage());
    heard = OneShots(audio);
    // One from the throw above and one from ClearStage, which has one of the two knives left to
    // throw.
    EXPECT_EQ(heard["hitTarget"], 2);
    EXPECT_EQ(heard["finishState"], 1);

    ASSERT_TRUE(d.StepUntilNextLoadPlays());
    ASSERT_TRUE(d.Game().IsBossState());
    ASSERT_TRUE(d.ClearStage());
    heard = OneShots(audio);
    EXPECT_EQ(heard["bossExplode"], 1);
    EXPECT_EQ(heard["finishState"], 1) << "a boss has its own sound";

    ASSERT_TRUE(d.StepUntilNextLoadPlays());
    ASSERT_TRUE(d.StepUntilReady());
    d.PutStuckKnifeInThePath();
    d.Throw();
    d.harness.Step(6);
    heard = OneShots(audio);
    EXPECT_EQ(heard["gameOver"], 1) << "at the failure, before the knife has fallen away";
    // The stage's two knives and the boss's one make three; a fourth would mean the failed throw
    // was counted.
    EXPECT_EQ(heard["hitTarget"], 3) << "the failed knife does not stick";
    ASSERT_TRUE(d.StepUntil([&] { return d.Phase() == GameState::GameOver; }));

    d.Game().CreateCoinsForReward(1, 0);
    d.harness.StepSeconds(2);
    EXPECT_EQ(OneShots(audio)["hitCoin"], 2) << "the reward coin's burst";
    engine::Audio::UseBackend(nullptr);
}

} // namespace
} // namespace scenes::test
