#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"

#include <ostream>

#include "engine/render/Camera.h"
#include "engine/render/ScreenSize.h"
#include "engine/ui/UiCanvas.h"
#include "tests/scenes/GameplayDriver.h"

namespace scenes::test {
namespace {

using engine::PixelRect;
using engine::ScreenSize;
using engine::UiCanvas;
using engine::Vec2;
using engine::Vec3;

struct Screen {
    const char* name;
    float width, height;      // the page, in CSS pixels
    engine::UiInsets safeArea;  // on the game's screen, in reference pixels
};

void PrintTo(const Screen& s, std::ostream* out) { *out << s.name; }

// Phones in portrait with a notch and a home bar, the reference itself, and a tablet that
// grows the screen in width.
const Screen kScreens[] = {
    {"Reference", 720, 1280, {}},
    {"Phone390x844", 390, 844, {0, 185, 0, 63}},
    {"Phone360x800", 360, 800, {0, 90, 0, 0}},
    {"Phone412x915", 412, 915, {0, 110, 0, 60}},
    {"Tablet768x1024", 768, 1024, {0, 45, 0, 40}},
};

// The gameplay scene laid out on a screen grown to the page's aspect: the backdrop covers
// the view, the target and the waiting knife are in it, the HUD keeps to the safe area and a
// stage plays through.
class GameplayScreenFit : public testing::TestWithParam<Screen> {
protected:
    void SetUp() override {
        ScreenSize::ExpandTo(GetParam().width, GetParam().height);
        UiCanvas::SetSafeArea(GetParam().safeArea);
    }
    void TearDown() override {
        ScreenSize::UseReference();
        UiCanvas::SetSafeArea({});
    }

    // Every named piece lies within the safe part of the screen.
    static void ExpectInSafeArea(GameplayDriver& d, std::initializer_list<const char*> names) {
        const PixelRect safe = UiCanvas::SafeRect();
        for (const char* name : names) {
            engine::SceneObject* object = d.harness.FindObject(name);
            ASSERT_TRUE(object) << name;
            const PixelRect rect = object->GetComponent<engine::UiRect>()->CanvasRect();
            EXPECT_TRUE(rect.x >= safe.x - 0.5f && rect.y >= safe.y - 0.5f &&
                        rect.x + rect.width <= safe.x + safe.width + 0.5f &&
                        rect.y + rect.height <= safe.y + safe.height + 0.5f)
                << name << " at " << rect.x << ", " << rect.y << " (" << rect.width << " x " << rect.height << ")";
        }
    }

    // The waiting knife in view, the end of its handle on the safe area's bottom edge (clear
    // of a home bar), and the throwing position where it is.
    static void ExpectKnifeOnTheSafeBottom(GameplayDriver& d) {
        const engine::Camera& camera = *engine::Camera::Main();
        const engine::SceneObject& knife = d.Game().CurrentKnife()->Object();
        EXPECT_LT(Vec2::Distance(knife.Position().xy(), d.Game().KnifePosition()), 1e-4f) << "the knife waits where throws start";
        const Vec3 at = camera.WorldToViewportPoint(knife.Position());
        EXPECT_TRUE(at.y > 0 && at.y < 0.2f) << "the waiting knife at " << at.y;
        const float length = knife.GetComponent<engine::BoxCollider>()->Size().y;
        const Vec3 handle = camera.WorldToViewportPoint(knife.Position() - Vec3{0, length / 2, 0});
        const float safeBottom = UiCanvas::SafeArea().bottom / UiCanvas::ScreenRect().height;
        EXPECT_NEAR(handle.y, safeBottom, 1e-3f) << "the handle's end on the safe area's bottom edge";
    }

    GameplayDriver d{[](GameManager& game) { game.stages = GameplayDriver::Catalogue({GameplayDriver::Stages(1, 100, 2, 90)}); }};
};

TEST_P(GameplayScreenFit, TheBackdropCoversTheViewAndTheFieldAndHudStayOnScreen) {
    d.Start();
    const engine::Camera& camera = *engine::Camera::Main();
    const engine::SceneObject& backdrop = *d.harness.FindObject("Backdrop");
    const Vec3 scale = backdrop.WorldScale();
    EXPECT_GE(5.625f * scale.x + 1e-4f, camera.ViewWidth());
    EXPECT_GE(10 * scale.y + 1e-4f, camera.ViewHeight());
    EXPECT_FLOAT_EQ(scale.x, scale.y) << "the picture keeps its shape";
    EXPECT_EQ(backdrop.Position().xy(), camera.Object().Position().xy());
    ExpectInSafeArea(d, {"StateUI", "CoinUI", "KnifeCountUI", "PlayBtn", "TitlePanel"});

    ASSERT_TRUE(d.Press("PlayBtn"));
    ASSERT_TRUE(d.StepUntilReady());
    ExpectInSafeArea(d, {"PauseBtn"});
    const Vec3 target = d.Target().Position();
    for (Vec2 edge : {Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
        const Vec3 rim = camera.WorldToViewportPoint(target + Vec3{edge * GameplayDriver::kTargetRadius});
        EXPECT_TRUE(rim.x > 0 && rim.x < 1 && rim.y > 0 && rim.y < 1) << "the target's rim at " << rim.x << ", " << rim.y;
    }
    ExpectKnifeOnTheSafeBottom(d);
    EXPECT_TRUE(d.ClearStage()) << "throws from the bottom of the screen reach the target";
}

// A stage begun on the reference screen, then the phone turned or the window resized to
// this one, while the knife waits and while it is on its way up: one frame later the knife,
// the throwing position and the HUD are laid out for the new screen, and the stage plays
// through from there.
TEST_P(GameplayScreenFit, ATurnMidStageReLaysTheFieldWithinAFrame) {
    const Screen to = GetParam();
    for (const bool knifeOnItsWay : {false, true}) {
        SCOPED_TRACE(knifeOnItsWay ? "the knife on its way up" : "the knife waiting");
        ScreenSize::UseReference();
        UiCanvas::SetSafeArea({});
        GameplayDriver turned{[](GameManager& game) { game.stages = GameplayDriver::Catalogue({GameplayDriver::Stages(1, 100, 3, 90)}); }};
        turned.Start();
        ASSERT_TRUE(turned.Press("PlayBtn"));
        ASSERT_TRUE(turned.StepUntilReady());
        if (knifeOnItsWay) {
            // Thrown, stuck, and the next knife brought up: the frame it starts its way up.
            ASSERT_TRUE(turned.StepUntilClear());
            turned.Throw();
            const DynamicKnifeController* thrown = turned.Game().CurrentKnife();
            ASSERT_TRUE(turned.StepUntil([&] { return turned.Game().CurrentKnife() != thrown; }));
            ASSERT_FALSE(turned.ReadyToThrow()) << "the next knife still on its way";
        }
        ScreenSize::ExpandTo(to.width, to.height);
        UiCanvas::SetSafeArea(to.safeArea);
        turned.harness.Step();
        if (knifeOnItsWay) ASSERT_TRUE(turned.StepUntilReady(30));
        else EXPECT_TRUE(turned.ReadyToThrow()) << "still ready to throw, one frame after the turn";
        ExpectKnifeOnTheSafeBottom(turned);
        ExpectInSafeArea(turned, {"StateUI", "CoinUI", "KnifeCountUI", "PauseBtn"});
        EXPECT_TRUE(turned.ClearStage()) << "throws from the new screen's bottom reach the target";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, GameplayScreenFit, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<Screen>& info) { return info.param.name; });

} // namespace
} // namespace scenes::test
