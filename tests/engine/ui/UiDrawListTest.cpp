/*
 * Checks the two steps between a UI tree and its drawing: UiDrawList turns the scene into a flat
 * list of items, bottom first, and UiImageMesh turns a rect and a fill into triangles. The list
 * tests build a scene, call Collect on its runtime and read the items' order, colour, rect and
 * picture. The mesh test needs no scene and compares area and corner coordinates with values
 * worked out by hand. The picture library and the log are shared state, so the test that uses the
 * library clears it before and after.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/platform/Log.h"
#include "engine/render/PictureLibrary.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiImageMesh.h"
#include "engine/ui/UiText.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine {
namespace {

using test::UiTestScene;

// Makes an opaque white picture, 255 in every channel; the tests here care about its size and
// name, not its content.
std::shared_ptr<const Picture> PictureOf(int width, int height) {
    auto picture = std::make_shared<Picture>();
    picture->name = "test";
    picture->width = width;
    picture->height = height;
    picture->rgba.assign(static_cast<std::size_t>(width * height * 4), 255);
    return picture;
}

TEST(UiDrawListTest, ItemsComeBottomFirstWithGroupAlphaAndButtonTintsMultipliedIn) {
    UiTestScene scene;
    UiImage* buttonImage = nullptr;
    scene.Build([&] {
        // The top canvas is made first, so the backdrop can only come first in the list by sorting
        // order.
        SceneObject& top = UiTestScene::Canvas("top", 1);
        SceneObject& bottom = UiTestScene::Canvas("bottom", 0);
        UiTestScene::Element("backdrop", bottom, {0, 0, 720, 1280}).AddComponent<UiImage>().SetColor(Color::Hex(0x102030));

        SceneObject& faded = UiTestScene::Element("faded", top, {0, 0, 400, 400});
        faded.AddComponent<UiGroup>().SetAlpha(0.5f);
        SceneObject& inner = SceneObject::Create("inner", &faded);
        // A second group inside the first: the label's alpha is 0.5 * 0.5 = 0.25, so group alphas
        // multiply down the tree.
        inner.AddComponent<UiGroup>().SetAlpha(0.5f);
        UiText& label = UiTestScene::Element("label", inner, {10, 10, 200, 40}).AddComponent<UiText>();
        label.SetText("Score");
        label.SetFontSize(24);
        label.SetBold(true);
        label.SetAlignment(UiAlign::Left);

        SceneObject& button = UiTestScene::Element("button", top, {100, 500, 200, 80});
        buttonImage = &button.AddComponent<UiImage>();
        buttonImage->SetColor({1, 0.5f, 1, 1});
        button.AddComponent<UiButton>().SetInteractable(false);

        // This element and the next two must leave no item: one is inactive, one has alpha 0 and
        // one has a text component with no text. That leaves three items out of six elements.
        UiTestScene::Element("hidden", top, {0, 0, 10, 10}).AddComponent<UiImage>().Object().SetActive(false);
        SceneObject& invisible = UiTestScene::Element("invisible", top, {0, 0, 10, 10});
        invisible.AddComponent<UiGroup>().SetAlpha(0);
        invisible.AddComponent<UiImage>();
        UiTestScene::Element("empty", top, {0, 0, 10, 10}).AddComponent<UiText>();
    });

    UiDrawList list;
    list.Collect(scene.runtime);
    ASSERT_EQ(list.Items().size(), 3u);
    const UiDrawItem& backdrop = list.Items()[0];
    const UiDrawItem& label = list.Items()[1];
    const UiDrawItem& button = list.Items()[2];
    EXPECT_EQ(backdrop.source->Name(), "backdrop");
    EXPECT_EQ(backdrop.color, Color::Hex(0x102030));
    EXPECT_EQ(backdrop.picture, nullptr);

    EXPECT_EQ(label.kind, UiDrawItem::Kind::Text);
    EXPECT_EQ(label.text, "Score");
    EXPECT_EQ(label.fontSize, 24);
    EXPECT_TRUE(label.bold);
    EXPECT_EQ(label.alignment, UiAlign::Left);
    EXPECT_EQ(label.rect, (PixelRect{10, 10, 200, 40}));
    EXPECT_FLOAT_EQ(label.color.a, 0.25f);

    const Color disabled = button.source->GetComponent<UiButton>()->DisabledTint();
    // The image's own green of 0.5 is multiplied by the tint channel, so colour and tint both show
    // in the item.
    EXPECT_FLOAT_EQ(button.color.g, 0.5f * disabled.g);
    EXPECT_FLOAT_EQ(button.color.a, disabled.a);
    EXPECT_EQ(buttonImage->GetColor(), (Color{1, 0.5f, 1, 1})) << "the tint is not written into the image";
}

// Canvases of equal sorting order keep the order they were made in, across frames too (the
// walk sorts a list it keeps between frames).
TEST(UiDrawListTest, CanvasesOfEqualOrderAreDrawnInTheOrderTheyWereMade) {
    UiTestScene scene;
    scene.Build([&] {
        // "top" is made first and has the highest order, so the expected list differs from the
        // order of creation, while "first" and "second" tie and show whether the sort keeps them
        // in place.
        for (const auto& [name, order] : {std::pair{"top", 1}, std::pair{"first", 0}, std::pair{"second", 0}})
            UiTestScene::Element(name, UiTestScene::Canvas(name, order), {0, 0, 10, 10}).AddComponent<UiImage>();
    });
    for (int frame = 0; frame < 2; ++frame) {
        UiDrawList list;
        list.Collect(scene.runtime);
        std::vector<std::string> names;
        for (const UiDrawItem& item : list.Items()) names.push_back(item.source->Name());
        EXPECT_EQ(names, (std::vector<std::string>{"first", "second", "top"})) << "frame " << frame;
    }
}

TEST(UiDrawListTest, AnImageCarriesItsFillAndAPictureThatKeepsItsAspectIsFittedAndCentred) {
    UiTestScene scene;
    scene.Build([&] {
        SceneObject& canvas = UiTestScene::Canvas("canvas");
        UiImage& bar = UiTestScene::Element("bar", canvas, {100, 200, 200, 100}).AddComponent<UiImage>();
        bar.SetFillAmount(0.3f);
        UiImage& clock = UiTestScene::Element("clock", canvas, {0, 0, 100, 100}).AddComponent<UiImage>();
        clock.SetFillMethod(UiImage::FillMethod::Radial);
        // Amounts above 1 are clamped: the item below carries 1.
        clock.SetFillAmount(1.5f);
        UiTestScene::Element("spent", canvas, {0, 0, 100, 100}).AddComponent<UiImage>().SetFillAmount(0);
        // A 100 × 50 picture fits the 200 × 200 rect at twice its size, 200 × 100. The spare 100
        // pixels of height are split evenly, which moves the top from 300 to 350.
        UiImage& wide = UiTestScene::Element("wide", canvas, {0, 300, 200, 200}).AddComponent<UiImage>();
        wide.SetPicture(PictureOf(100, 50));
        wide.SetPreserveAspect(true);
    });
    UiDrawList list;
    list.Collect(scene.runtime);
    ASSERT_EQ(list.Items().size(), 3u) << "a fill of 0 draws nothing";
    // The bar never set a method, so this also pins the default.
    EXPECT_EQ(list.Items()[0].fillMethod, UiImage::FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(list.Items()[0].fillAmount, 0.3f);
    EXPECT_EQ(list.Items()[1].fillMethod, UiImage::FillMethod::Radial);
    EXPECT_FLOAT_EQ(list.Items()[1].fillAmount, 1);
    EXPECT_EQ(list.Items()[2].rect, (PixelRect{0, 350, 200, 100}));
}

TEST(UiDrawListTest, APictureIsFoundByNameAndAMissingNameIsAWarningThatDrawsPlainColour) {
    PictureLibrary::Clear();
    // PictureOf returns a shared const picture, so a copy is made that can be renamed before it
    // goes into the library.
    Picture knife = *PictureOf(8, 32);
    knife.name = "knife";
    PictureLibrary::Add(knife);
    UiTestScene scene;
    scene.Build([&] {
        SceneObject& canvas = UiTestScene::Canvas("canvas");
        UiTestScene::Element("icon", canvas, {0, 0, 40, 40}).AddComponent<UiImage>().SetPicture("knife");
        UiTestScene::Element("typo", canvas, {0, 0, 40, 40}).AddComponent<UiImage>().SetPicture("knfie");
    });
    UiDrawList list;
    list.Collect(scene.runtime);
    ASSERT_EQ(list.Items().size(), 2u);
    EXPECT_EQ(list.Items()[0].picture, PictureLibrary::Find("knife"));
    // The item is still listed without a picture, so a misspelt name shows up as a plain rectangle
    // rather than as nothing.
    EXPECT_EQ(list.Items()[1].picture, nullptr);
    EXPECT_TRUE(Log::Contains("\"knfie\"", Log::Level::Warning));
    PictureLibrary::Clear();
}

// Sums the triangles' areas as half the cross product of two edges. The absolute value makes
// winding irrelevant, and overlapping triangles would count twice, so a mesh that covers some part
// twice comes out too large. An empty mesh gives 0.
float MeshArea(const UiImageMesh& mesh) {
    float area = 0;
    const auto& v = mesh.Vertices();
    const auto& ix = mesh.Indices();
    for (std::size_t i = 0; i + 2 < ix.size(); i += 3) {
        Vec2 a = v[ix[i]].position, b = v[ix[i + 1]].position, c = v[ix[i + 2]].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

// A fill and the mesh it should give. Area shows how much is covered, and the last vertex shows
// where the crop or sweep ends.
struct FillCase {
    const char* name;
    UiImage::FillMethod method;
    float amount;
    float areaShare;  // of the rect
    Vec2 lastUv;      // of the last vertex
};

TEST(UiImageMeshTest, FillsCropOrSweepTheRectAndItsPictureCoordinates) {
    using M = UiImage::FillMethod;
    // The rect is square, so a radial sweep to a corner or an edge's middle covers the same share
    // of the area as of the turn. The sweep starts at the top centre and runs clockwise.
    const PixelRect rect{100, 200, 200, 200};
    const FillCase cases[] = {
        {"horizontal, from the left", M::Horizontal, 0.3f, 0.3f, {0, 1}},
        {"vertical, from the bottom", M::Vertical, 0.3f, 0.3f, {0, 1}},
        {"radial to the first corner", M::Radial, 0.125f, 0.125f, {1, 0}},
        {"radial a quarter", M::Radial, 0.25f, 0.25f, {1, 0.5f}},
        {"radial past the first corner", M::Radial, 0.3f, 0.125f + 0.6625f * 0.5f / 2, {1, 0.6625f}},
        {"radial half", M::Radial, 0.5f, 0.5f, {0.5f, 1}},
        {"radial whole", M::Radial, 1, 1, {0.5f, 0}},
        {"nothing", M::Radial, 0, 0, {}},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(c.name);
        UiImageMesh mesh;
        mesh.Build(rect, c.method, c.amount);
        EXPECT_NEAR(MeshArea(mesh), c.areaShare * rect.width * rect.height, 1);
        // An empty mesh has no last vertex, and back() on an empty vector is undefined, so the
        // case ends here.
        if (c.amount == 0) {
            EXPECT_TRUE(mesh.Vertices().empty());
            continue;
        }
        const UiVertex& last = mesh.Vertices().back();
        EXPECT_NEAR(last.uv.x, c.lastUv.x, 1e-3);
        EXPECT_NEAR(last.uv.y, c.lastUv.y, 1e-3);
        // Position and picture coordinate must describe the same point of the rect; otherwise the
        // picture would be stretched instead of cropped.
        EXPECT_NEAR(last.position.x, rect.x + last.uv.x * rect.width, 1e-3);
        EXPECT_NEAR(last.position.y, rect.y + last.uv.y * rect.height, 1e-3);
    }
    UiImageMesh bar;
    bar.Build(rect, M::Horizontal, 0.3f);
    // The right edge is cut at 100 + 0.3 * 200 = 160, and its picture coordinate is cut by the
    // same share.
    EXPECT_NEAR(bar.Vertices()[1].position.x, 160, 1e-3);
    EXPECT_NEAR(bar.Vertices()[1].uv.x, 0.3f, 1e-6);
    bar.Build(rect, M::Vertical, 0.3f);
    // A vertical fill keeps the bottom, so it is the top edge that moves, to 200 + 0.7 * 200 =
    // 340.
    EXPECT_NEAR(bar.Vertices()[0].position.y, 340, 1e-3);
    EXPECT_NEAR(bar.Vertices()[0].uv.y, 0.7f, 1e-6);
}

} // namespace
} // namespace engine
