/*
 * Checks where layout puts elements, in canvas pixels with y running down. Table-driven tests set
 * anchors, pivot, scale, safe area and screen size, or a grid's settings, and compare the
 * resulting rect with one worked out by hand. Rects come from UiRect::CanvasRect, or from
 * UiLayout::FrameOf for objects without a UiRect or placed by a grid. Safe area and screen size
 * are global, so they are set before a scene is built and the fixture restores them after each
 * test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/ScreenSize.h"
#include "engine/ui/UiGridLayout.h"
#include "engine/ui/UiLayout.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine {
namespace {

using test::UiTestScene;

void ExpectRect(const PixelRect& expected, const PixelRect& actual) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.width, expected.width, 1e-3);
    EXPECT_NEAR(actual.height, expected.height, 1e-3);
}

class UiRectTest : public ::testing::Test {
protected:
    // Both settings outlive a scene, so leaving them changed would move elements in later tests.
    void TearDown() override {
        UiCanvas::SetSafeArea({});
        ScreenSize::UseReference();
    }
};

// The size is the anchors' span of the parent plus sizeDelta, never below 0. The pivot's point is
// position added to the point that lies the pivot's share of the way between the anchors, and
// scale grows the rect about it. For the bottom right corner case that point is (720 - 10, 1280 -
// 20) = (710, 1260), and taking off the 100 × 50 size gives (610, 1210).
struct RectCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    float scale;
    UiInsets safeArea;
    bool keepsToSafeArea;
    PixelRect expected;
    Vec2 screen{};  // the screen the canvas is grown to (ScreenSize); none: the reference
};

TEST_F(UiRectTest, AnchorsPivotSizeScaleAndSafeAreaPlaceAnElementOnTheCanvas) {
    // The second value is the top inset and the fourth the bottom one, in canvas pixels: a
    // stretched element that keeps to the safe area runs from y = 60 to 1240, a height of 1180.
    const UiInsets notch{0, 60, 0, 40};
    const RectCase cases[] = {
        {"top left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, 1, {}, false, {10, 20, 100, 50}},
        {"bottom right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, 1, {}, false, {610, 1210, 100, 50}},
        {"top edge, centred", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 30}, {200, 80}, 1, {}, false, {260, 30, 200, 80}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, 1, {}, false, {20, 20, 680, 1240}},
        {"stretched along the bottom", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}, 1, {}, false, {0, 1180, 720, 100}},
        {"stretched, offset off centre", {0, 0}, {1, 0}, {0, 0}, {15, 5}, {-30, 60}, 1, {}, false, {15, 5, 690, 60}},
        {"centre, scaled about the pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, 2, {}, false,
         {260, 540, 200, 200}},
        {"corner pivot keeps its corner when scaled", {0, 0}, {0, 0}, {0, 0}, {10, 10}, {100, 100}, 0.5f, {}, false,
         {10, 10, 50, 50}},
        {"stretched, kept to the safe area", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, 1, notch, true,
         {0, 60, 720, 1180}},
        {"top edge, kept below the notch", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {100, 50}, 1, notch, true,
         {310, 60, 100, 50}},
        {"bottom edge, kept above the home bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}, 1, notch, true,
         {0, 1140, 720, 100}},
        {"top edge, ignoring the notch", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 0}, {100, 50}, 1, notch, false,
         {310, 0, 100, 50}},
        {"a size below nothing is nothing", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {-10, 20}, 1, {}, false, {5, 5, 0, 20}},
        // 390 × 844 grows the canvas to 720 × 1558, 768 × 1024 to 960 × 1280.
        {"bottom right corner of a tall screen", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, 1, {}, false,
         {610, 1488, 100, 50}, {390, 844}},
        {"bottom edge of a tall screen, above the home bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}, 1, notch,
         true, {0, 1418, 720, 100}, {390, 844}},
        {"middle of the right edge of a wide screen", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, {100, 50}, 1, {}, false,
         {860, 615, 100, 50}, {768, 1024}},
    };
    for (const RectCase& c : cases) {
        SCOPED_TRACE(c.name);
        UiCanvas::SetSafeArea(c.safeArea);
        // Runs for every case, including those without a screen: their zeros bring back the
        // reference size after a case that grew the canvas.
        ScreenSize::ExpandTo(c.screen.x, c.screen.y);
        UiTestScene scene;
        UiRect* rect = nullptr;
        scene.Build([&] {
            SceneObject& element = SceneObject::Create("element", &UiTestScene::Canvas("canvas"));
            element.SetLocalScale({c.scale, c.scale, 1});
            rect = &element.AddComponent<UiRect>();
            rect->SetAnchors(c.anchorMin, c.anchorMax);
            rect->SetPivot(c.pivot);
            rect->SetAnchoredPosition(c.position);
            rect->SetSizeDelta(c.sizeDelta);
            rect->SetKeepsToSafeArea(c.keepsToSafeArea);
        });
        ExpectRect(c.expected, rect->CanvasRect());
    }
}

// Follows a scale of 2 through three levels. The object without a UiRect takes over its parent's
// frame and passes the scale on.
TEST_F(UiRectTest, AScaledParentScalesItsChildrensOffsetsAndSizesAndAnObjectWithoutLayoutFillsItsParent) {
    UiTestScene scene;
    SceneObject* plain = nullptr;
    SceneObject* child = nullptr;
    SceneObject* grandchild = nullptr;
    scene.Build([&] {
        SceneObject& parent = UiTestScene::Element("parent", UiTestScene::Canvas("canvas"), {0, 0, 200, 100});
        parent.GetComponent<UiRect>()->SetPivot({0.5f, 0.5f});
        parent.GetComponent<UiRect>()->SetAnchoredPosition({200, 250});
        parent.SetLocalScale({2, 2, 1});  // 200 × 100 about (200, 250): 400 × 200 from (0, 150)
        plain = &SceneObject::Create("plain", &parent);
        child = &UiTestScene::Element("child", *plain, {10, 20, 30, 40});
        grandchild = &UiTestScene::Element("grandchild", *child, {5, 5, 10, 10});
    });
    ExpectRect({0, 150, 400, 200}, UiLayout::FrameOf(*plain).rect);
    // Offsets and sizes are doubled from the parent's corner at (0, 150): x is 10 * 2 = 20, y is
    // 150 + 20 * 2 = 190 and the size is 60 × 80.
    ExpectRect({20, 190, 60, 80}, child->GetComponent<UiRect>()->CanvasRect());
    // The scale stays 2 and is not applied again at each level: (20 + 5 * 2, 190 + 5 * 2) = (30,
    // 200).
    ExpectRect({30, 200, 20, 20}, grandchild->GetComponent<UiRect>()->CanvasRect());
}

// A grid's settings and where its children should land. A column count of 0 means as many as fit
// the width.
struct GridCase {
    const char* name;
    int columns;
    UiGridLayout::Corner corner;
    UiAlign alignment;
    int children;
    std::vector<Vec2> expected;  // top left of each child, in canvas pixels
};

TEST_F(UiRectTest, AGridPlacesItsActiveChildrenInCellsFromItsStartCorner) {
    // In the second case three columns take 3 * 100 + 2 * 10 = 320 of the 400 pixels, and a fourth
    // would need 430. Four children make two rows, 105 high, so centring puts the block at x = 20
    // + 40 = 60 and y = 40 + 97.5 = 137.5. Filling starts at the bottom right, (280, 192.5), runs
    // left, and the fourth child begins the row above.
    const GridCase cases[] = {
        {"three columns from the top left", 3, UiGridLayout::Corner::TopLeft, UiAlign::TopLeft, 5,
         {{20, 40}, {130, 40}, {240, 40}, {20, 95}, {130, 95}}},
        {"as many columns as fit, from the bottom right, centred", 0, UiGridLayout::Corner::BottomRight,
         UiAlign::Centre, 4, {{280, 192.5f}, {170, 192.5f}, {60, 192.5f}, {280, 137.5f}}},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        UiTestScene scene;
        std::vector<SceneObject*> children;
        scene.Build([&] {
            SceneObject& grid = UiTestScene::Element("grid", UiTestScene::Canvas("canvas"), {20, 40, 400, 300});
            UiGridLayout& layout = grid.AddComponent<UiGridLayout>();
            layout.SetCellSize({100, 50});
            layout.SetSpacing({10, 5});
            layout.SetColumnCount(c.columns);
            layout.SetStartCorner(c.corner);
            layout.SetChildAlignment(c.alignment);
            // Comes before the entries, so if inactive children took a cell, every expected
            // position would be off by one.
            SceneObject::Create("hidden", &grid).SetActive(false);
            for (int i = 0; i < c.children; ++i) children.push_back(&SceneObject::Create("entry", &grid));
        });
        for (std::size_t i = 0; i < children.size(); ++i) {
            const PixelRect rect = UiLayout::FrameOf(*children[i]).rect;
            EXPECT_NEAR(rect.x, c.expected[i].x, 1e-3) << "child " << i;
            EXPECT_NEAR(rect.y, c.expected[i].y, 1e-3) << "child " << i;
            // The entries have no UiRect; their size comes from the grid's cell size.
            EXPECT_EQ(rect.Size(), (Vec2{100, 50})) << "child " << i;
        }
    }
}

TEST_F(UiRectTest, AnEntryMadeFromATemplateUnderAGridTakesTheNextCell) {
    UiTestScene scene;
    SceneObject* grid = nullptr;
    scene.Build([&] {
        grid = &UiTestScene::Element("grid", UiTestScene::Canvas("canvas"), {0, 0, 300, 300});
        // Cell size and spacing are left at their defaults, which the checks below pin as 100 ×
        // 100 with no gap.
        grid->AddComponent<UiGridLayout>().SetColumnCount(2);
        SceneObject::Create("first", grid);
    });
    SceneObject& entryTemplate = scene.runtime.CreateTemplate("EntryTemplate");
    entryTemplate.AddComponent<UiRect>().SetPivot({0, 0});
    // No frame runs between making the entries and reading their places, so the grid has to take
    // new children into account at once. "first" holds cell 0, this entry the cell to its right,
    // and the third wraps to the second row.
    SceneObject& entry = SceneObject::Instantiate(entryTemplate, grid);
    SceneObject& third = SceneObject::Instantiate(entryTemplate, grid);
    ExpectRect({100, 0, 100, 100}, UiLayout::FrameOf(entry).rect);
    ExpectRect({0, 100, 100, 100}, UiLayout::FrameOf(third).rect);
}

} // namespace
} // namespace engine
