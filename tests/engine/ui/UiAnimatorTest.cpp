/*
 * Checks that an animator's clips move an object's alpha, position and scale as scene frames pass.
 * The fixture builds one panel with two clips, Show and Hide; a test plays a state, steps the
 * scene with Frames and compares the pose with a hand-computed tween. Frames last a sixtieth of a
 * second, so the expected values follow from frame counts. One test changes the global time scale
 * and sets it back to 1 partway through.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/ui/UiAnimator.h"
#include "engine/ui/UiGroup.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine {
namespace {

using test::UiTestScene;

class UiAnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.Build([&] {
            panel = &UiTestScene::Element("panel", UiTestScene::Canvas("canvas"), {0, 0, 100, 100});
            animator = &panel->AddComponent<UiAnimator>();
            // Show lasts 30 frames and drives three tracks: position from y -200 to 0, scale from
            // 0.5 to 1 and alpha from 0 to 1. Hide lasts 12 frames and has only the alpha track.
            UiAnimationClip show{"Show", 0.5f, UiEasing::Linear, UiAnimationClip::Vec2Track{{0, -200}, {0, 0}},
                                 UiAnimationClip::Vec2Track{{0.5f, 0.5f}, {1, 1}}, UiAnimationClip::FloatTrack{0, 1}};
            animator->AddClip(show);
            animator->AddClip({"Hide", 0.2f, UiEasing::QuadIn, std::nullopt, std::nullopt, UiAnimationClip::FloatTrack{1, 0}});
        });
        scene.Frame();  // the animator starts
    }
    float Alpha() const { return panel->GetComponent<UiGroup>()->Alpha(); }
    float Y() const { return panel->GetComponent<UiRect>()->AnchoredPosition().y; }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) scene.Frame();
    }

    UiTestScene scene;
    SceneObject* panel = nullptr;
    UiAnimator* animator = nullptr;
};

TEST_F(UiAnimatorTest, AStateTweensOverFramesOfScaledTimeAndHoldsItsLastPose) {
    ASSERT_TRUE(animator->Play("Show"));
    EXPECT_EQ(animator->CurrentState(), "Show");
    EXPECT_TRUE(animator->IsPlaying());
    EXPECT_FLOAT_EQ(Alpha(), 0);  // the first pose is put on at once
    EXPECT_FLOAT_EQ(Y(), -200);
    // 15 of 30 frames is halfway on a linear tween: alpha 0.5, y -100 and scale 0.5 + 0.5 * 0.5 =
    // 0.75.
    Frames(15);  // a quarter of a second
    EXPECT_NEAR(Alpha(), 0.5f, 1e-4);
    EXPECT_NEAR(Y(), -100, 1e-2);
    EXPECT_NEAR(panel->LocalScale().x, 0.75f, 1e-4);

    Time::SetTimeScale(0);
    Frames(30);
    EXPECT_NEAR(Alpha(), 0.5f, 1e-4) << "frozen at time scale 0";
    EXPECT_TRUE(animator->IsPlaying());

    Time::SetTimeScale(0.5f);
    // 15 frames at half speed are 0.125 s, a quarter of the clip, so alpha goes from 0.5 to 0.75.
    Frames(15);  // an eighth of a second of game time
    EXPECT_NEAR(Alpha(), 0.75f, 1e-4);
    Time::SetTimeScale(1);
    // The last quarter takes 7.5 frames at full speed, so the eighth frame passes the end and the
    // pose must stop at alpha 1.
    Frames(8);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_FLOAT_EQ(Y(), 0);
    Frames(5);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_EQ(animator->CurrentState(), "Show");
}

TEST_F(UiAnimatorTest, PlayingAnotherStateTakesOverAndAStateCanBeEnteredAtItsEnd) {
    animator->Play("Show");
    Frames(6);
    animator->Play("Hide");
    EXPECT_EQ(animator->CurrentState(), "Hide");
    // Hide's first pose replaces the alpha of 0.2 that Show had reached after 6 of its 30 frames.
    EXPECT_FLOAT_EQ(Alpha(), 1);
    Frames(6);  // QuadIn halfway through: 1 - 0.25
    EXPECT_NEAR(Alpha(), 0.75f, 1e-3);
    EXPECT_NEAR(Y(), -200 + 200 * 6 / 30.0f, 1e-2) << "a track the clip does not have stays put";

    // The second argument is the share of the clip to start from. At 1 the end pose is on at once,
    // without a frame, and nothing is left to play.
    animator->Play("Show", 1);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_FLOAT_EQ(Y(), 0);
}

TEST_F(UiAnimatorTest, AnUnknownStateIsAnErrorThatChangesNothing) {
    // Puts the animator in a known state first, so the failed Play below can be seen to leave it
    // alone.
    animator->Play("Show", 1);
    Log::Clear();
    EXPECT_FALSE(animator->Play("Shwo"));
    EXPECT_TRUE(Log::Contains("\"Shwo\"", Log::Level::Error));
    EXPECT_EQ(animator->CurrentState(), "Show");
    EXPECT_EQ(animator->ClipNames(), (std::vector<std::string>{"Show", "Hide"}));
}

TEST_F(UiAnimatorTest, ACopyOfATemplateKeepsItsClipsAndPlaysOnItsOwnObject) {
    SceneObject& entryTemplate = scene.runtime.CreateTemplate("PopupTemplate");
    entryTemplate.AddComponent<UiAnimator>().AddClip({"Pop", 0.1f, UiEasing::BackOut, std::nullopt,
                                                      UiAnimationClip::Vec2Track{{0, 0}, {1, 1}}, std::nullopt});
    SceneObject& copy = SceneObject::Instantiate(entryTemplate, panel);
    ASSERT_TRUE(copy.GetComponent<UiAnimator>()->Play("Pop"));
    // Play put the first pose, scale 0, on the copy. The template's own scale of 1 shows that the
    // copied animator does not still point at the object it was copied from.
    EXPECT_EQ(copy.LocalScale().x, 0);
    EXPECT_EQ(entryTemplate.LocalScale().x, 1);
}

} // namespace
} // namespace engine
