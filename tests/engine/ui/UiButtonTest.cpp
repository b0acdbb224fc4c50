/*
 * Checks which button gets a pointer press, when its click handlers run and whether the game sees
 * the press as well. Buttons made by AddButton append their name to clicks, while a TapProbe
 * counts presses that reach game code, so a test can tell a click, a game tap and a press
 * swallowed by a button apart. Input goes in through UiTestScene, whose Press, Release and Tap
 * deliver it before they return. The scene has to be built before input is sent.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Input.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiGroup.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine {
namespace {

using test::UiTestScene;

// Counts the taps the game sees, the way a game behaviour reads them.
class TapProbe : public Cloneable<TapProbe, Behaviour> {
public:
    int taps = 0;
    void Update() override {
        // A press that a button has claimed does not show up here, which is what lets taps stay at
        // 0 while clicks grows.
        if (Input::PointerPressed()) ++taps;
    }
};

class UiButtonTest : public ::testing::Test {
protected:
    // A button at (100, 100)-(300, 200) under a canvas, and a probe of game taps.
    void BuildOneButton() {
        scene.Build([&] {
            probe = &SceneObject::Create("game").AddComponent<TapProbe>();
            button = AddButton("button", UiTestScene::Canvas("canvas"), {100, 100, 200, 100});
        });
    }
    UiButton* AddButton(const char* name, SceneObject& parent, PixelRect rect) {
        UiButton& made = UiTestScene::Element(name, parent, rect).AddComponent<UiButton>();
        // The handler keeps the name pointer and the fixture's this, so name must outlive the
        // button; the callers pass string literals. The string itself is made when the click
        // happens.
        made.AddOnClick([this, name] { clicks.push_back(name); });
        return &made;
    }

    UiTestScene scene;
    TapProbe* probe = nullptr;
    UiButton* button = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(UiButtonTest, ATapFiresOnceOnReleaseAndTheGameDoesNotSeeIt) {
    BuildOneButton();
    scene.Press({150, 150});
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(button->IsPressed());
    // The tint changes with the press itself, before another frame has run.
    EXPECT_EQ(button->CurrentTint(), button->PressedTint());
    scene.Frame();
    EXPECT_TRUE(clicks.empty());
    scene.Release({150, 150});
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_FALSE(button->IsPressed());
    scene.Frame();
    scene.Tap({250, 120});  // press and release in one frame
    EXPECT_EQ(clicks.size(), 2u);
    EXPECT_EQ(probe->taps, 0);

    scene.Tap({500, 800});  // off the button: a game tap
    EXPECT_EQ(clicks.size(), 2u);
    EXPECT_EQ(probe->taps, 1);
}

TEST_F(UiButtonTest, OnlyAPressAndAReleaseBothOnTheButtonFire) {
    BuildOneButton();
    scene.Press({50, 50});
    scene.Release({150, 150});
    EXPECT_TRUE(clicks.empty()) << "press began off the button";
    // The probe counts at the press, which landed off the button; the release over the button adds
    // neither a click nor a tap.
    EXPECT_EQ(probe->taps, 1);

    scene.Press({150, 150});
    scene.Frame([](InputState& in) { in.Move({400, 400}); });
    EXPECT_FALSE(button->IsPressed()) << "the pressed look leaves with the pointer";
    scene.Release({400, 400});
    EXPECT_TRUE(clicks.empty()) << "released off the button";

    scene.Press({150, 150});
    scene.Frame([](InputState& in) { in.Move({400, 400}); });
    // The press is still the button's after the pointer leaves, so coming back restores the
    // pressed look and a release there clicks.
    scene.Frame([](InputState& in) { in.Move({160, 160}); });
    EXPECT_TRUE(button->IsPressed());
    scene.Release({160, 160});
    EXPECT_EQ(clicks.size(), 1u) << "dragged off and back on";

    scene.Press({150, 150});
    // The button had already claimed this press, so losing the click does not hand the tap to the
    // game: the count stays 1 from the first press.
    button->SetInteractable(false);
    scene.Release({150, 150});
    EXPECT_EQ(clicks.size(), 1u) << "made not interactable while held";
    EXPECT_EQ(probe->taps, 1);
}

TEST_F(UiButtonTest, ANonInteractableButtonNeitherFiresNorClaimsAndShieldsTheButtonBelow) {
    UiButton* below = nullptr;
    scene.Build([&] {
        probe = &SceneObject::Create("game").AddComponent<TapProbe>();
        SceneObject& canvas = UiTestScene::Canvas("canvas");
        below = AddButton("below", canvas, {100, 100, 200, 100});
        // Made after "below" with the same rect, so it lies on top. The tap goes to the game
        // rather than through to the working button underneath, which also keeps its normal tint.
        button = AddButton("greyed", canvas, {100, 100, 200, 100});
        button->SetInteractable(false);
    });
    scene.Tap({150, 150});
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(probe->taps, 1);
    EXPECT_EQ(button->CurrentTint(), button->DisabledTint());
    EXPECT_EQ(below->CurrentTint(), below->NormalTint());
}

TEST_F(UiButtonTest, TheTopmostOfOverlappingButtonsWins) {
    scene.Build([&] {
        SceneObject& high = UiTestScene::Canvas("high", 5);
        SceneObject& low = UiTestScene::Canvas("low", 0);  // made later, but drawn below
        AddButton("low canvas", low, {0, 0, 400, 400});
        AddButton("first sibling", high, {0, 0, 200, 200});
        AddButton("later sibling", high, {100, 100, 200, 200});
    });
    // This point is inside all three rects. The higher canvas beats the lower one, and within it
    // the later sibling beats the earlier one.
    scene.Tap({150, 150});
    // Outside "later sibling", which starts at (100, 100), so "first sibling" takes it.
    scene.Tap({50, 50});
    // Past the right edge of both buttons on the high canvas, leaving the one on the low canvas.
    scene.Tap({350, 50});
    EXPECT_EQ(clicks, (std::vector<std::string>{"later sibling", "first sibling", "low canvas"}));
}

// One way of putting a button out of reach. The shut function runs during the build, once canvas,
// panel and button exist.
struct UnreachableCase {
    const char* name;
    std::function<void(SceneObject& canvas, SceneObject& panel, UiButton& button)> shut;
};

TEST_F(UiButtonTest, ButtonsUnderAnInactiveObjectAGroupWithoutInputOrADisabledCanvasDoNotReact) {
    const UnreachableCase cases[] = {
        {"inactive parent", [](SceneObject&, SceneObject& panel, UiButton&) { panel.SetActive(false); }},
        {"group without input", [](SceneObject&, SceneObject& panel, UiButton&) {
             panel.AddComponent<UiGroup>().SetTakesInput(false);
         }},
        {"disabled canvas", [](SceneObject& canvas, SceneObject&, UiButton&) {
             canvas.GetComponent<UiCanvas>()->SetEnabled(false);
         }},
        {"disabled button", [](SceneObject&, SceneObject&, UiButton& b) { b.SetEnabled(false); }},
    };
    for (const UnreachableCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene per case keeps one shut-off from affecting the next. The click list
        // belongs to the fixture and is shared, so it is cleared by hand, and probe is valid only
        // until this scene goes at the end of the pass.
        UiTestScene local;
        clicks.clear();
        local.Build([&] {
            probe = &SceneObject::Create("game").AddComponent<TapProbe>();
            SceneObject& canvas = UiTestScene::Canvas("canvas");
            SceneObject& panel = SceneObject::Create("panel", &canvas);
            c.shut(canvas, panel, *AddButton("shut", panel, {100, 100, 200, 100}));
        });
        local.Tap({150, 150});
        EXPECT_TRUE(clicks.empty());
        // Unlike a press on a working button, this one reaches the game.
        EXPECT_EQ(probe->taps, 1);
    }
}

TEST_F(UiButtonTest, AHandlerMayDestroyItsButtonAndTheRestOfTheListStillRuns) {
    BuildOneButton();
    // Drops the handler AddButton installed, so the list holds just the two below.
    button->ClearOnClick();
    int after = 0;
    SceneObject* object = &button->Object();
    // The button is destroyed while its own handler list is being run. The next handler must still
    // run, so the walk cannot depend on the button staying alive.
    button->AddOnClick([object] { SceneObject::DestroyNow(object); });
    button->AddOnClick([&after] { ++after; });
    scene.Tap({150, 150});
    EXPECT_EQ(after, 1);
    // With the button gone the same spot is empty: after stays 1 and the game gets its first tap.
    scene.Tap({150, 150});
    EXPECT_EQ(after, 1);
    EXPECT_EQ(probe->taps, 1);
}

} // namespace
} // namespace engine
