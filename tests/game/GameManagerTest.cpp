/*
 * Plays whole stages through a headless gameplay scene and checks what the game manager does with
 * phases, throws, rim layouts, effects, sounds, rewards and boss behaviours. In most tests a
 * callback gives the manager a small catalogue of stages, Start brings the scene up, and the test
 * presses buttons, throws and steps frames before reading the manager or the target's children.
 * Time is counted in frames at 60 a second, so waits in seconds and in frames can be mixed. Fixed
 * counts and speeds in the records keep the outcomes predictable where a test compares exact
 * numbers. Anything that listens to or replaces shared state, such as the phase event or the audio
 * backend, is taken out again before the test ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "art/PictureNames.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "economy/CoinManager.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/RenderList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiImage.h"
#include "screens/UIManager.h"
#include "tests/scenes/GameplayDriver.h"

namespace {

using scenes::test::GameplayDriver;

// The phases raised, in order, while it lives.
struct PhaseRecorder {
    std::vector<GameState> raised;
    // The callback holds this recorder's address, which is also the key for unsubscribing, so a
    // recorder must stay where it was made: a copy would not be subscribed, yet its destructor
    // would unsubscribe under its own address.
    PhaseRecorder() { GameManager::GameStateChanged.Subscribe(this, [this](GameState s) { raised.push_back(s); }); }
    ~PhaseRecorder() { GameManager::GameStateChanged.Unsubscribe(this); }
};

// Three knives a stage leave room to throw one and still be in play, with the count going from 3
// to 2.
void SlowThreeKnifeStages(GameManager& game) {
    game.stages = GameplayDriver::Catalogue({GameplayDriver::Stages(1, 100, 3, 90)});
}

// A still boss of three knives, fought at once, with this way of playing and these riders.
std::function<void(GameManager&)> StillBoss(BossBehaviour behaviour, int obstacles = 0, int staticKnives = 0,
                                            int coins = 0) {
    // Captures by value, because the returned function runs after this call has ended and its
    // parameters are gone.
    return [=](GameManager& game) {
        BossStateConfig boss = GameplayDriver::Boss(1, 3);
        boss.Behaviour = behaviour;
        boss.ObstacleNumber = obstacles;
        boss.StaticKnifeNumber = staticKnives;
        boss.CoinNumber = coins;
        game.stages = GameplayDriver::Catalogue({GameplayDriver::Stages(1, 100, 1)}, {boss});
        // Makes the boss come first; without it the single-knife normal stage from the catalogue
        // would have to be cleared before it.
        game.testingBossState = 1;
    };
}

// The angle (degrees, counter-clockwise from pointing right) of each of the target's
// children with one of these names, seen from the target's centre in its own frame.
std::map<engine::SceneObject*, float> RiderAngles(engine::SceneObject& target, std::vector<std::string> names) {
    // Keyed by object, so that two readings taken at different times can be compared rider by
    // rider. The angles run from -180 to 180, so a difference between readings has to be wrapped
    // before it is judged.
    std::map<engine::SceneObject*, float> angles;
    for (engine::SceneObject* child : target.Children())
        if (std::find(names.begin(), names.end(), child->Name()) != names.end()) {
            // The local position does not change when the target itself turns, so a changed angle
            // means that the rider moved over the target. A rider at local (0, -1) reads as -90.
            const engine::Vec3 at = child->LocalPosition();
            angles[child] = std::atan2(at.y, at.x) * 57.29578f;
        }
    return angles;
}

// The recorder is subscribed before Start, or it would miss the Prepare raised while the scene
// comes up.
TEST(GameManager, RaisesEachRealChangeOfPhaseOnce) {
    GameplayDriver d(SlowThreeKnifeStages);
    PhaseRecorder recorder;
    d.Start();
    EXPECT_EQ(recorder.raised, std::vector<GameState>{GameState::Prepare}) << "a new controller starts in GameOver";
    ASSERT_TRUE(d.Press("PlayBtn"));
    ASSERT_TRUE(d.StepUntilReady());
    // Playing is already the phase here, so this second call must add nothing to the record,
    // though it does bring the knife up again. The wait at the end shows that the knife still
    // arrives after that.
    d.Game().PlayingGame();
    EXPECT_EQ(recorder.raised, (std::vector<GameState>{GameState::Prepare, GameState::Playing}));
    EXPECT_EQ(d.Game().KnifeCount(), 3) << "the same knife was brought up again";
    ASSERT_TRUE(d.StepUntilReady());
}

TEST(GameManager, TakesOneThrowPerTapOnlyWhilePlayingAndUnlocked) {
    GameplayDriver d(SlowThreeKnifeStages);
    d.Start();
    // 70 frames are about 1.17 s, past the preparation's lock, so it is the phase and not the lock
    // that refuses the next throw.
    d.harness.Step(70);
    d.Throw();
    EXPECT_EQ(d.Game().KnifeCount(), 3) << "not playing yet";
    ASSERT_TRUE(d.Press("PlayBtn"));
    ASSERT_FALSE(d.Game().TouchLocked()) << "the preparation's 1 s lock is over";
    // The lock was just seen open and the phase is Playing, which leaves the rising knife as the
    // reason for refusing this tap.
    d.Throw();
    EXPECT_EQ(d.Game().KnifeCount(), 3) << "the knife is still coming up";
    ASSERT_TRUE(d.StepUntilClear());
    d.Throw();
    EXPECT_EQ(d.Game().KnifeCount(), 2) << "a throw counts at the tap";
    EXPECT_TRUE(d.Game().TouchLocked());
    d.Throw();
    EXPECT_EQ(d.Game().KnifeCount(), 2) << "a second tap during the flight";
    engine::SceneObject* icons = d.harness.FindObject("KnifeCountUI");
    ASSERT_EQ(icons->ChildCount(), 3u);
    // Icons go dark from index 0 upwards: with 2 of 3 knives left, icon 0 is dark and icon 2 still
    // lit.
    EXPECT_EQ(icons->Child(0)->GetComponent<engine::UiImage>()->GetColor(), d.Game().knifeDisableColor);
    EXPECT_EQ(icons->Child(2)->GetComponent<engine::UiImage>()->GetColor(), d.Game().knifeEnableColor);
}

// The stage preparation's 1 s timer opens the lock whatever happens; a slow knife is still
// in flight then, and a tap must not throw it again.
TEST(GameManager, ATapWhileTheKnifeFliesIsIgnoredWhenThePreparationTimerOpensTheLock) {
    GameplayDriver d([](GameManager& game) {
        SlowThreeKnifeStages(game);
        // Slows the flight enough to outlast what is left of the 1 s lock; at a high speed the
        // knife would have landed before the timer opened it.
        game.knifeUpSpeed = 10;
    });
    d.Start();
    ASSERT_TRUE(d.Press("PlayBtn"));
    // Waiting for frame 45 puts the throw at 0.75 s or later, close before the timer runs out, so
    // the lock opens while the knife is on its way.
    ASSERT_TRUE(d.StepUntil([&] { return d.harness.FrameCount() >= 45 && d.ReadyToThrow(); }));
    // The thrown knife has to land, since the end of the test expects it on the target and a new
    // one in hand.
    ASSERT_TRUE(d.Game().CurrentKnife()->WouldStick());
    DynamicKnifeController* flying = d.Game().CurrentKnife();
    d.Throw();
    ASSERT_TRUE(d.StepUntil([&] { return !d.Game().TouchLocked(); }, 30)) << "the 1 s timer opened the lock";
    EXPECT_EQ(d.Game().CurrentKnife(), flying);
    // The lock is open now, so these taps are turned down because the current knife is already
    // flying. The count stays at 2, from the first throw alone.
    d.Throw();
    d.Throw();
    EXPECT_EQ(d.Game().KnifeCount(), 2);
    ASSERT_TRUE(d.StepUntilReady(120));
    EXPECT_NE(d.Game().CurrentKnife(), flying) << "it stuck and the next one came up";
    EXPECT_EQ(flying->Object().Parent(), &d.Target());
}

// The delay is measured in frames: 0 s still takes one frame, and 0.5 s takes 30.
TEST(GameManager, LoadSceneWaitsItsDelayAndAtLeastAFrame) {
    for (float delay : {0.0f, 0.5f}) {
        GameplayDriver d;
        d.Start();
        // A Ref turns false once its object is destroyed, so it tells when the old scene has gone.
        // A plain pointer could not be tested for that.
        engine::Ref<GameManager> first(GameManager::Instance());
        std::uint64_t asked = d.harness.FrameCount();
        d.Game().LoadScene(GameplayScene::kName, delay);
        ASSERT_TRUE(d.StepUntil([&] { return !first; }));
        EXPECT_EQ(d.harness.FrameCount() - asked, delay == 0 ? 1u : 30u) << delay;
    }
}

TEST(GameManager, ANewControllerReplacesTheOldOneAtOnce) {
    GameplayDriver d;
    d.Start();
    engine::SceneObject& second = d.harness.GetRuntime().Create("Second");
    GameManager& newcomer = second.AddComponent<GameManager>();
    EXPECT_EQ(GameManager::Instance(), &newcomer);
    // The newcomer sits on an object called Second, so a lookup by the name GameManager could find
    // just the old one.
    EXPECT_EQ(d.harness.FindObject("GameManager"), nullptr) << "the old one's object is gone";
}

// Rim objects on a still first stage: every placement a frame apart, facing outward.
void RimStage(GameManager& game, int coins, int staticKnives, int obstacles) {
    NormalStateConfig record = GameplayDriver::Stages(1, 100, 2);
    // Frequencies of 1 and equal lower and upper bounds leave nothing to the draw: asking for 6
    // coins gives 6.
    record.CoinFrequency = record.StaticKnifeFrequency = record.ObstacleFrequency = 1;
    record.minCoinNumber = record.maxCoinNumber = coins;
    record.minStaticKnifeNumber = record.maxStaticKnifeNumber = staticKnives;
    record.minObstacleNumber = record.maxObstacleNumber = obstacles;
    game.stages = GameplayDriver::Catalogue({record});
}

TEST(GameManagerLayout, RimObjectsTakeDistinctPositionsFacingOutward) {
    GameplayDriver d([](GameManager& game) { RimStage(game, 6, 0, 0); });
    d.Start();
    // The rim has 16 places, 22.5 degrees apart. One is already taken here, and the other five
    // coins follow one a frame, which leaves 10 free.
    EXPECT_EQ(d.Game().FreeRimPositions().size(), 15u) << "the first placement runs before the first frame";
    d.harness.Step(8);
    EXPECT_EQ(d.Game().FreeRimPositions().size(), 10u);
    engine::SceneObject& target = d.Target();
    std::vector<engine::Vec2> seen;
    for (engine::SceneObject* child : target.Children()) {
        if (child->Name() != "CoinTemplate") continue;
        engine::Vec2 at = child->Position().xy(), centre = target.Position().xy();
        engine::Vec2 outward = (at - centre).Normalized();
        EXPECT_NEAR((at - centre).Length(), 188.0f / 128, 1e-3f);
        // Both vectors have length 1, so a dot product of 1 means that they point the same way.
        EXPECT_NEAR(child->Up().Dot(outward), 1, 1e-3f) << "faces outward";
        // Neighbouring places lie 2 x 1.469 x sin(11.25 degrees), about 0.57 units, apart. Any two
        // different places therefore pass the limit of 0.5, while two coins sharing one place fail
        // it.
        for (engine::Vec2 other : seen) EXPECT_GT(engine::Vec2::Distance(at, other), 0.5f);
        seen.push_back(at);
    }
    EXPECT_EQ(seen.size(), 6u);
    EXPECT_FALSE(target.GetComponent<engine::SpriteRenderer>()->Enabled()) << "hidden until play";
}

// A designed layout stands as drawn, turned as a whole: a knife, an obstacle a quarter turn
// on and a coin half a turn on (counter-clockwise), nothing else; the obstacle wears the
// stage's picture; a layout over a place already taken skips it.
TEST(GameManagerLayout, ADesignedLayoutStandsAsDrawnTurnedAsAWhole) {
    GameplayDriver d([](GameManager& game) {
        NormalStateConfig record = GameplayDriver::Stages(1, 100, 2);
        // The 16 characters stand for the 16 rim places in order. K at index 0, O at index 4 and C
        // at index 8 are 4 x 22.5 = 90 and 8 x 22.5 = 180 degrees apart.
        record.Layouts = {{"test", "K...O...C......."}};
        record.LayoutFrequency = 1;
        record.ObstacleSprite = "obstacle_nut";
        game.stages = GameplayDriver::Catalogue({record});
    });
    d.Start();
    d.harness.Step(5);
    engine::SceneObject& target = d.Target();
    const engine::Vec2 centre = target.Position().xy();
    // Keyed by name, which is enough because the layout holds one object of each kind; any other
    // kind of rider would make the size differ from 3.
    std::map<std::string, float> angles;
    for (engine::SceneObject* child : target.Children()) {
        if (child->Name() == "Piece") continue;
        // Inside this loop d is the offset from the centre and hides the driver of the same name.
        const engine::Vec2 d = child->Position().xy() - centre;
        angles[child->Name()] = std::atan2(d.y, d.x) * 57.29578f;
        if (child->Name() == "ObstacleTemplate") {
            EXPECT_EQ(child->Children().front()->GetComponent<engine::SpriteRenderer>()->GetPicture()->name, "obstacle_nut");
        }
    }
    ASSERT_EQ(angles.size(), 3u);
    // Gives the counter-clockwise turn from one angle to another. Adding 720 keeps the value
    // positive for fmod, which would otherwise return a negative remainder: from 170 to -100 is
    // -270 + 720 = 450, which leaves 90.
    auto turn = [](float from, float to) { return std::fmod(to - from + 720.0f, 360.0f); };
    EXPECT_NEAR(turn(angles["StaticKnifeTemplate"], angles["ObstacleTemplate"]), 90, 0.1f);
    EXPECT_NEAR(turn(angles["StaticKnifeTemplate"], angles["CoinTemplate"]), 180, 0.1f);
    EXPECT_NEAR(std::fmod(angles["StaticKnifeTemplate"] + 360.0f, 22.5f), 0, 0.01f) << "on a rim place";
    // 16 places less the three drawn: nothing was placed beside the layout.
    EXPECT_EQ(d.Game().FreeRimPositions().size(), 13u);
}

// 10 + 5 + 5 = 20 objects are asked for on 16 places, so the last four find none. The stage must
// still start with a full rim.
TEST(GameManagerLayout, MoreObjectsThanRimPositionsStopWhenNoneIsLeft) {
    GameplayDriver d([](GameManager& game) { RimStage(game, 10, 5, 5); });
    d.Start();
    d.harness.Step(30);
    EXPECT_TRUE(d.Game().FreeRimPositions().empty());
    std::size_t riders = 0;
    // Adds 1 for every child that is not a broken piece, whatever kind of rider it is.
    for (engine::SceneObject* child : d.Target().Children()) riders += child->Name() != "Piece";
    EXPECT_EQ(riders, 16u);
    ASSERT_TRUE(d.Press("PlayBtn"));
    EXPECT_EQ(d.Phase(), GameState::Playing);
}

// 6 + 5 + 5 = 16 objects fill the rim exactly, one a frame, so Play comes while most are still
// waiting. The end of the placements, now reached during play, must not hide the target as it does
// when reached before play.
TEST(GameManagerLayout, PlayPressedDuringThePlacementsKeepsTheTargetShown) {
    GameplayDriver d([](GameManager& game) { RimStage(game, 6, 5, 5); });
    d.Start();
    ASSERT_TRUE(d.Press("PlayBtn"));
    ASSERT_FALSE(d.Game().FreeRimPositions().size() == 0) << "placements still to come";
    d.harness.Step(20);
    EXPECT_EQ(d.Game().FreeRimPositions().size(), 0u);
    EXPECT_TRUE(d.Target().GetComponent<engine::SpriteRenderer>()->Enabled());
    EXPECT_EQ(d.Phase(), GameState::Playing);
}

// A catalogue with no knives for the stage (a knife draw of 0, or no record at all) gives
// a stage that cannot be played: it brings up no knife rather than one that is not there.
TEST(GameManagerLayout, AStageWithoutKnivesBringsNothingUp) {
    for (bool noRecordAtAll : {false, true}) {
        GameplayDriver d([noRecordAtAll](GameManager& game) {
            game.stages = GameplayDriver::Catalogue(noRecordAtAll ? std::vector<NormalStateConfig>{}
                                                                  : std::vector{GameplayDriver::Stages(1, 100, 0)});
        });
        d.Start();
        ASSERT_TRUE(d.Press("PlayBtn"));
        // 90 frames are 1.5 s, longer than the preparation's lock, so the throw that follows is
        // not ignored merely for coming too early.
        d.harness.Step(90);
        d.Throw();
        EXPECT_EQ(d.Phase(), GameState::Playing);
        EXPECT_EQ(d.Game().CurrentKnife(), nullptr);
        EXPECT_EQ(d.Game().KnifeCount(), 0);
    }
}

TEST(GameManagerEffects, PooledEffectsAreReusedOnceFreeAndTheBossBurstIsNot) {
    GameplayDriver d;
    d.Start();
    GameManager& game = d.Game();
    game.PlayHitTargetParticle({0, 0});
    EXPECT_EQ(game.HitEffectPoolSize(), 1u);
    d.harness.Step(5);
    game.PlayHitTargetParticle({1, 0});
    EXPECT_EQ(game.HitEffectPoolSize(), 2u) << "the first is still playing";
    // Long enough for both bursts to end, so that each burst in the loop finds a free effect to
    // reuse.
    d.harness.StepSeconds(0.5);
    for (int i = 0; i < 4; ++i) {
        game.PlayHitTargetParticle({0, -1});
        d.harness.StepSeconds(0.5);
    }
    EXPECT_EQ(game.HitEffectPoolSize(), 2u) << "never more than were ever playing at once";
    game.PlayCoinExplodeParticle({0, 2});
    EXPECT_EQ(game.CoinEffectPoolSize(), 1u);

    std::vector<engine::ParticleEffect*> effects;
    d.harness.GetRuntime().FindAllOfType(effects);
    // The two hit effects are still in their pool but have finished, and the search does not
    // return finished ones.
    ASSERT_EQ(effects.size(), 1u) << "only the coin burst is playing";
    EXPECT_EQ(effects[0]->Object().EulerAngles(), (engine::Vec3{180, 0, 0}));
    EXPECT_EQ(effects[0]->Object().Position(), (engine::Vec3{0, 2, 0}));
    game.PlayBossExplodeParticle({0, 1.5f});
    effects.clear();
    d.harness.GetRuntime().FindAllOfType(effects);
    ASSERT_EQ(effects.size(), 2u);
    // Index 1 is the boss burst, made after the coin burst. Unlike that one it is not turned over
    // by 180 degrees.
    EXPECT_EQ(effects[1]->Object().EulerAngles(), (engine::Vec3{0, 0, 0}));
    EXPECT_TRUE(effects[1]->IsPlaying());

    game.LoadScene(GameplayScene::kName, 0);
    d.harness.Step(2);
    // The manager is fetched again because the reload destroyed the one that game refers to; that
    // reference must not be used from here on.
    EXPECT_EQ(GameManager::Instance()->HitEffectPoolSize(), 0u);
    EXPECT_EQ(GameManager::Instance()->CoinEffectPoolSize(), 0u);
}

// What the audio backend heard of one sound, by the kind of call.
std::size_t Heard(const engine::RecordingAudioBackend& audio, engine::RecordedAudioCall::Kind kind,
                  const std::string& clip = "") {
    std::size_t count = 0;
    // An empty clip name matches every clip, which is how the Stop calls are counted below.
    for (const engine::RecordedAudioCall& call : audio.Calls()) count += call.kind == kind && (clip.empty() || call.clip == clip);
    return count;
}

std::size_t Interstitials(const engine::HeadlessHarness& harness) {
    std::size_t count = 0;
    // Goes by the text of the description, so every recorded ads call that mentions an
    // interstitial counts, whatever its kind.
    for (const engine::AdsCall& call : harness.AdsCalls()) count += call.Describe().find("Interstitial") != std::string::npos;
    return count;
}

TEST(GameManagerSounds, TheMusicRunsFromTheFirstPlayToTheLossAndTheOutcomesHaveTheirSounds) {
    using Kind = engine::RecordedAudioCall::Kind;
    GameplayDriver d([](GameManager& game) {
        game.stages = GameplayDriver::Catalogue({GameplayDriver::Stages(1, 100, 2, 120)}, {GameplayDriver::Boss(1, 1)});
    });
    auto backend = std::make_unique<engine::RecordingAudioBackend>();
    // The reference is taken before ownership moves to the audio system. It may be used until the
    // backend is replaced at the end of the test.
    engine::RecordingAudioBackend& audio = *backend;
    engine::Audio::UseBackend(std::move(backend));
    d.Start();
    ASSERT_TRUE(d.Press("PlayBtn"));
    // Checks at 0.45 s and again at 0.55 s close in on the 0.5 s delay from both sides.
    d.harness.StepSeconds(0.45);
    EXPECT_EQ(Heard(audio, Kind::Play, "background"), 0u);
    d.harness.StepSeconds(0.1);
    EXPECT_EQ(Heard(audio, Kind::Play, "background"), 1u) << "0.5 s after play";
    ASSERT_TRUE(d.ClearStage());
    EXPECT_EQ(Heard(audio, Kind::OneShot, "throwKnife"), 2u);
    EXPECT_EQ(Heard(audio, Kind::OneShot, "finishState"), 1u);
    ASSERT_TRUE(d.StepUntilNextLoadPlays());
    ASSERT_TRUE(d.Game().IsBossState()) << "the boss after stage 1";
    ASSERT_TRUE(d.ClearStage());
    EXPECT_EQ(Heard(audio, Kind::OneShot, "bossExplode"), 1u);
    EXPECT_EQ(Heard(audio, Kind::OneShot, "finishState"), 1u) << "a boss has its own sound";
    ASSERT_TRUE(d.StepUntilNextLoadPlays());
    // Runs on until at least 21 s have been played, and adds nothing if they already have: at
    // frame 900, which is 15 s, it steps 6 s more. The loss and its interstitial come after this.
    d.harness.StepSeconds(std::max(0.0, 21 - d.harness.FrameCount() / 60.0));
    EXPECT_EQ(Heard(audio, Kind::Play, "background"), 1u) << "not started again by a reload";

    ASSERT_TRUE(d.StepUntilReady());
    // Makes the next throw hit a knife instead of the target, which is how this stage is lost.
    d.PutStuckKnifeInThePath();
    d.Throw();
    ASSERT_TRUE(d.StepUntil([&] { return d.Phase() == GameState::GameOver; }));
    EXPECT_EQ(Interstitials(d.harness), 1u) << "asked for at the loss, through the ad gate";
    // Taken after the loss and compared as a difference, so that stops recorded earlier do not
    // matter.
    std::size_t stopsBefore = Heard(audio, Kind::Stop);
    d.harness.StepSeconds(0.55);
    EXPECT_EQ(Heard(audio, Kind::Stop), stopsBefore + 1) << "the music stops 0.5 s after the loss";
    ASSERT_TRUE(d.Press("RestartBtn"));
    ASSERT_TRUE(d.StepUntilNextLoadPlays());
    d.harness.StepSeconds(0.55);
    EXPECT_EQ(Heard(audio, Kind::Play, "background"), 2u) << "started again after a loss";
    engine::Audio::UseBackend(nullptr);
}

// The flight is only the picture of a payout: the caller credits the wallet.
TEST(GameManagerRewards, RewardCoinsFlyWithThePanelAwayAndPayNothingThemselves) {
    GameplayDriver d;
    d.Start();
    d.harness.Step(2);
    auto* wallet = QuillmereGames::CoinManager::Instance();
    const int before = wallet->Coins();
    engine::SceneObject* panel = d.harness.FindObject("GameOverUI");
    d.Game().CreateCoinsForReward(10, 0.5f);
    EXPECT_FALSE(panel->ActiveSelf()) << "out of the way of the coins";
    d.harness.StepSeconds(0.8);
    EXPECT_EQ(wallet->Coins(), before);
    // 0.8 + 1.9 = 2.7 s after the call the panel is still away; the next step makes it 3.1 s, past
    // the 3 s at which it returns.
    d.harness.StepSeconds(1.9);
    EXPECT_FALSE(panel->ActiveSelf());
    d.harness.StepSeconds(0.4);
    EXPECT_TRUE(panel->ActiveSelf()) << "back after 3 s";
}

TEST(GameManagerRewards, KnifeIconsShowTheKnivesLeftWhateverTheCount) {
    GameplayDriver d([](GameManager& game) { game.stages = GameplayDriver::Catalogue({GameplayDriver::Stages(1, 100, 4)}); });
    d.Start();
    engine::SceneObject* icons = d.harness.FindObject("KnifeCountUI");
    ASSERT_EQ(icons->ChildCount(), 4u);
    const engine::Color off = engine::Color::Black(), on = engine::Color::White();
    struct Case {
        int knivesLeft;
        // How many icons, counted from index 0, show the off colour.
        int dark;
    };
    // The dark count is 4 less the knives left, held between 0 and 4: 3 left gives 1, 9 left gives
    // 0 and -2 left gives 4. The last two check that counts outside the row of icons are harmless
    // to it.
    for (Case c : {Case{4, 0}, Case{3, 1}, Case{0, 4}, Case{9, 0}, Case{-2, 4}}) {
        UIManager::Instance()->UpdateKnifesImg(c.knivesLeft, off, on);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(icons->Child(i)->GetComponent<engine::UiImage>()->GetColor(), static_cast<int>(i) < c.dark ? off : on)
                << c.knivesLeft << " left, icon " << i;
    }
    EXPECT_EQ(icons->Child(0)->EulerAngles().z, 20) << "icons are made turned by 20 degrees";
}

// A boss's way of playing answers each knife that sticks, on a boss of four knives at 100
// degrees a second: a sixth faster each time; back the other way at once; a third faster
// and a sudden start among its turns once two have stuck.
TEST(GameManagerBoss, EachWayOfPlayingAnswersTheKnivesThatStick) {
    for (BossBehaviour way : {BossBehaviour::SpeedsUpWithEachKnife, BossBehaviour::ReversesOnEveryHit,
                              BossBehaviour::SecondPhaseAtHalf}) {
        SCOPED_TRACE(static_cast<int>(way));
        GameplayDriver d([way](GameManager& game) {
            BossStateConfig boss = GameplayDriver::Boss(1, 4);
            // Equal bounds fix the starting speed, so the expected speeds can be worked out
            // exactly.
            boss.MinRotatingSpeed = boss.MaxRotatingSpeed = 100;
            boss.Behaviour = way;
            game.stages = GameplayDriver::Catalogue({GameplayDriver::Stages(1, 100, 1, 100)}, {boss});
            game.testingBossState = 1;
        });
        d.Start();
        ASSERT_TRUE(d.Press("PlayBtn"));
        // Steps one frame and returns the signed turn made in it. The remainder keeps a pass
        // through 0 small: from 359 to 1 degrees gives 2, not -358. Each call moves the game on,
        // so where it is called matters.
        auto turning = [&d] {
            const float before = d.Target().EulerAngles().z;
            d.harness.Step(1);
            return std::remainder(d.Target().EulerAngles().z - before, 360.0f);
        };
        float speed = d.Game().TargetRotatingSpeed();
        // Stops at three of the boss's four knives, so the stage is never cleared while its speed
        // is being read.
        for (int stuck = 1; stuck <= 3; ++stuck) {
            ASSERT_TRUE(d.StepUntilClear());
            // Read right before the throw, so that the direction compared is the one the knife
            // met.
            const float was = turning();
            d.Throw();
            d.harness.Step(6);
            ASSERT_EQ(d.Game().KnifeCount(), 4 - stuck);
            const float now = d.Game().TargetRotatingSpeed();
            switch (way) {
            // Each step builds on the last: from 100 to 106, then 112.36, then about 119.1.
            case BossBehaviour::SpeedsUpWithEachKnife: EXPECT_NEAR(now, speed * 1.06f, 0.01f); break;
            case BossBehaviour::ReversesOnEveryHit:
                EXPECT_LT(was * turning(), 0) << "the turn goes back the other way after knife " << stuck;
                EXPECT_EQ(now, speed);
                break;
            case BossBehaviour::SecondPhaseAtHalf:
                // Changes once, at the second knife: 100, then 130, and still 130 after the third,
                // because speed is carried over from the round before.
                EXPECT_NEAR(now, stuck == 2 ? speed * 1.3f : speed, 0.01f) << stuck;
                // The list of turning curves grows from one to two at the same knife and stays at
                // two.
                EXPECT_EQ(d.Game().ListLerpType().size(), stuck >= 2 ? 2u : 1u);
                break;
            case BossBehaviour::None:
            case BossBehaviour::ShieldedArc:
            case BossBehaviour::SlidingRim:
            case BossBehaviour::MovingGap: break;
            }
            speed = now;
        }
    }
}


// A shielded boss (a still one, with nothing else on its rim) guards three neighbouring rim
// places with obstacles that ride it, showing guard plates; turned to face the throw, the
// shield's middle turns a knife away and the stage is lost at the first throw.
TEST(GameManagerBoss, AShieldGuardsAnArcOfTheRimAndTurnsKnivesAway) {
    GameplayDriver d(StillBoss(BossBehaviour::ShieldedArc));
    d.Start();
    d.harness.Step(3);
    engine::SceneObject& target = d.Target();
    const engine::Vec2 centre = target.Position().xy();
    std::vector<float> angles;
    for (engine::SceneObject* child : target.Children()) {
        if (child->Name() != "ObstacleTemplate") continue;
        const auto& look = child->Children().front()->GetComponent<engine::SpriteRenderer>()->GetPicture();
        ASSERT_NE(look, nullptr);
        EXPECT_EQ(look->name, art::PictureNames::GuardPlate) << "the shield is told from an obstacle";
        const engine::Vec2 at = child->Position().xy() - centre;
        angles.push_back(std::atan2(at.y, at.x) * 57.29578f);
    }
    ASSERT_EQ(angles.size(), 3u);
    EXPECT_EQ(d.Game().FreeRimPositions().size(), 13u);
    // Neighbours: seen from one end, the others lie one and two places on.
    std::vector<float> turns;
    // Measures every plate from the first one found, in the range 0 to 360, so after sorting the
    // first entry is 0. The order of the children does not say which plate of the arc that first
    // one is.
    for (float a : angles) turns.push_back(std::fmod(a - angles[0] + 720.0f, 360.0f));
    std::sort(turns.begin(), turns.end());
    // The other two turns tell where it sits: 22.5 and 45 if it is the clockwise end, 22.5 and
    // 337.5 if it is the middle, 315 and 337.5 if it is the other end.
    const bool fromFirst = std::abs(turns[1] - 22.5f) < 0.1f && std::abs(turns[2] - 45) < 0.1f;
    const bool fromMiddle = std::abs(turns[1] - 22.5f) < 0.1f && std::abs(turns[2] - 337.5f) < 0.1f;
    const bool fromLast = std::abs(turns[1] - 315) < 0.1f && std::abs(turns[2] - 337.5f) < 0.1f;
    ASSERT_TRUE(fromFirst || fromMiddle || fromLast) << turns[1] << " " << turns[2];
    const float middle = fromFirst ? angles[0] + 22.5f : fromMiddle ? angles[0] : angles[0] - 22.5f;
    ASSERT_TRUE(d.Press("PlayBtn"));
    engine::Vec3 turn = target.EulerAngles();
    // Brings the shield's middle to -90 degrees, straight down, where the knife arrives. A middle
    // at 45 gets a turn of -135. The boss is a still one, so it stays there while the knife comes
    // up.
    turn.z += -90 - middle;
    target.SetEulerAngles(turn);
    ASSERT_TRUE(d.StepUntilReady());
    EXPECT_FALSE(d.Game().CurrentKnife()->WouldStick()) << "the throw's path meets the shield";
    d.Throw();
    EXPECT_TRUE(d.StepUntil([&d] { return d.Phase() != GameState::Playing; }, 120));
    EXPECT_EQ(d.Phase(), GameState::Revive) << "lost as at an obstacle";
}


// On a sliding boss (a still one) the obstacles go round the rim, an eighth of a turn a
// second seen from the target, still facing outward on the rim; the pre-stuck knife stays.
TEST(GameManagerBoss, ASlidingRimTakesItsObstaclesRoundTheTarget) {
    GameplayDriver d(StillBoss(BossBehaviour::SlidingRim, 2, 1));
    d.Start();
    d.harness.Step(4);
    ASSERT_TRUE(d.Press("PlayBtn"));
    engine::SceneObject& target = d.Target();
    auto riders = [&target] { return RiderAngles(target, {"ObstacleTemplate", "StaticKnifeTemplate"}); };
    const std::map<engine::SceneObject*, float> before = riders();
    ASSERT_EQ(before.size(), 3u);
    d.harness.Step(60);
    for (const auto& [rider, was] : riders()) {
        // Wrapped, because a rider may pass the seam at 180 degrees: from 170 to -145 is -315,
        // which becomes 45.
        const float moved = std::remainder(was - before.at(rider), 360.0f);
        if (rider->Name() == "StaticKnifeTemplate") {
            EXPECT_NEAR(moved, 0, 0.01f) << "a pre-stuck knife does not slide";
            continue;
        }
        // The size alone is checked, so the obstacles may slide either way round.
        EXPECT_NEAR(std::abs(moved), 45, 1.5f) << "one second of sliding";
        const engine::Vec2 outward = (rider->Position().xy() - target.Position().xy()).Normalized();
        EXPECT_NEAR(rider->Up().Dot(outward), 1, 1e-3f) << "faces outward";
    }
}


// Sliding obstacles pass through the places of pre-stuck knives and coins: wherever one
// overlaps them it is drawn first, beneath them.
TEST(GameManagerBoss, ASlidingObstacleGoesUnderTheKnivesAndCoinsItPasses) {
    GameplayDriver d(StillBoss(BossBehaviour::SlidingRim, 2, 3, 3));
    d.Start();
    d.harness.Step(10);
    ASSERT_TRUE(d.Press("PlayBtn"));
    engine::SceneObject& target = d.Target();
    auto named = [&target](bool obstacles) {
        std::vector<engine::Vec2> at;
        for (engine::SceneObject* child : target.Children())
            if ((child->Name() == "ObstacleTemplate") == obstacles) at.push_back(child->Position().xy());
        return at;
    };
    // Sorts pictures into obstacles (0), coins and knives (1) and everything else (2), which the
    // comparison leaves out. A find from the back limited to position 0 tests for a prefix.
    auto kind = [](const std::string& picture) {
        return picture.rfind("obstacle", 0) == 0 ? 0 : picture == "coin" || picture.rfind("knife", 0) == 0 ? 1 : 2;
    };
    int overlaps = 0;
    engine::RenderList list;
    for (int frame = 0; frame < 480; ++frame) {  // 360 degrees of sliding
        d.harness.Step(1);
        bool overlapping = false;
        for (engine::Vec2 obstacle : named(true))
            for (engine::Vec2 other : named(false)) overlapping |= (obstacle - other).Length() < 0.45f;
        if (!overlapping) continue;
        ++overlaps;
        list.Build(d.harness.GetRuntime());
        // The starting values let the check hold when either kind is absent from the list: -1 is
        // below any index and 1 << 30 is above any that occurs.
        int lastObstacle = -1, firstOther = 1 << 30, index = 0;
        for (const engine::RenderList::Quad& quad : list.Quads()) {
            const int k = kind(quad.picture->name);
            if (k == 0) lastObstacle = index;
            if (k == 1) firstOther = std::min(firstOther, index);
            ++index;
        }
        // Stricter than the overlapping pair needs: the last obstacle drawn must come before the
        // first coin or knife in the whole list.
        ASSERT_LT(lastObstacle, firstOther) << "frame " << frame;
    }
    // Without an overlap the loop would have compared nothing and still passed.
    EXPECT_GT(overlaps, 0) << "the obstacles slid over other riders";
}

// A walled boss (a still one) has ten guard plates side by side and one gap of six free
// places, and the wall goes round the target at 30 degrees a second: the gap moves.
TEST(GameManagerBoss, AWalledRimKeepsOneGapThatMovesRoundTheTarget) {
    GameplayDriver d(StillBoss(BossBehaviour::MovingGap));
    d.Start();
    d.harness.Step(3);
    ASSERT_TRUE(d.Press("PlayBtn"));
    engine::SceneObject& target = d.Target();
    auto wall = [&target] { return RiderAngles(target, {"ObstacleTemplate"}); };
    const std::map<engine::SceneObject*, float> before = wall();
    ASSERT_EQ(before.size(), 10u);
    std::vector<float> sorted;
    // Moves the angles into 0 to 360, so that sorting puts the plates in their order round the
    // rim.
    for (const auto& [piece, angle] : before) sorted.push_back(std::fmod(angle + 360.0f, 360.0f));
    std::sort(sorted.begin(), sorted.end());
    std::vector<float> steps;
    // The index wraps, so the last step runs from the highest angle back to the lowest: from 350
    // to 10 is -340 + 360 = 20.
    for (std::size_t i = 0; i < sorted.size(); ++i)
        steps.push_back(std::fmod(sorted[(i + 1) % sorted.size()] - sorted[i] + 360.0f, 360.0f));
    std::sort(steps.begin(), steps.end());
    // Six free places between two plates make seven steps, 157.5 degrees. The other nine steps of
    // 22.5 make 202.5, which completes the circle. The second largest step being 22.5 rules out
    // another gap.
    EXPECT_NEAR(steps.back(), 7 * 22.5f, 0.1f) << "one gap of six places";
    EXPECT_NEAR(steps[steps.size() - 2], 22.5f, 0.1f) << "the rest side by side";
    d.harness.Step(60);
    for (const auto& [piece, angle] : wall())
        EXPECT_NEAR(std::abs(std::remainder(angle - before.at(piece), 360.0f)), 30, 1.5f) << "one second of the wall going round";
}

} // namespace
