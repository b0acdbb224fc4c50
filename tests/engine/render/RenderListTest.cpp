/*
 * Checks what the render list makes of a scene: which objects give quads, in what order, and where
 * their corners lie. Each test sets up sprites and effects in a runtime, builds the list and
 * inspects the quads. Build has to run after the last change, since the tests read the quads it
 * left behind. Pictures are made on the spot, and their names serve to recognise the quads.
 */
#include "engine/render/RenderList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/headless/ManualClock.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/PictureLibrary.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {
namespace {

// An opaque white picture, handed over directly instead of being looked up by name.
std::shared_ptr<const Picture> Solid(std::string name, int width, int height, float pixelsPerUnit = 100,
                                     Vec2 pivot = {0.5f, 0.5f}) {
    auto picture = std::make_shared<Picture>();
    picture->name = std::move(name);
    picture->width = width;
    picture->height = height;
    // The cast comes first so that the whole product is computed in size_t rather than int.
    picture->rgba.assign(static_cast<std::size_t>(width) * height * 4, 255);
    picture->pixelsPerUnit = pixelsPerUnit;
    picture->pivot = pivot;
    return picture;
}

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

class RenderListTest : public ::testing::Test {
protected:
    // Names the picture after its object, so a quad can be traced back to the sprite that made it.
    SpriteRenderer& Sprite(const std::string& name, int order, SceneObject* parent = nullptr) {
        SceneObject& object = runtime.Create(name, parent);
        auto& sprite = object.AddComponent<SpriteRenderer>();
        sprite.SetPicture(Solid(name, 10, 10));
        sprite.SetSortingOrder(order);
        return sprite;
    }
    // Rebuilds the list on each call, so the names reflect the scene as it is now, first drawn
    // first.
    std::vector<std::string> DrawnNames() {
        list.Build(runtime);
        std::vector<std::string> names;
        for (const auto& quad : list.Quads()) names.push_back(quad.picture->name);
        return names;
    }

    Runtime runtime{std::make_unique<ManualClock>()};
    RenderList list;
};

TEST_F(RenderListTest, OrdersBySortingOrderThenByCreation) {
    Sprite("back", 2);
    SpriteRenderer& original = Sprite("middle-first", 0);
    Sprite("front", -1);
    Sprite("middle-second", 0);
    SceneObject& burst = runtime.Create("burst");
    auto& effect = burst.AddComponent<ParticleEffect>();
    ParticleEffect::Settings settings;
    // Each live particle is a quad of its own, hence "particle" twice in the expected order.
    settings.count = 2;
    effect.SetSettings(settings);
    effect.SetPicture(Solid("particle", 4, 4));
    effect.SetSortingOrder(1);
    effect.Play();
    // A copy made now of an early object draws after everything made before it.
    runtime.Instantiate(original.Object()).GetComponent<SpriteRenderer>()->SetPicture(Solid("middle-copy", 10, 10));
    // Lower orders come first: -1, then the three at 0 by creation, the two particles at 1, then
    // 2. The copy took order 0 from its original but its place from when it was copied.
    EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"front", "middle-first", "middle-second", "middle-copy",
                                                      "particle", "particle", "back"}));
}

TEST_F(RenderListTest, LeavesOutWhatIsNotLiveOrHasNothingToShow) {
    Sprite("shown", 0);
    Sprite("disabled", 0).SetEnabled(false);
    SpriteRenderer& hidden = Sprite("inactive-parent", 0);
    // Active itself; it drops out because its parent is not.
    Sprite("child-of-inactive", 0, &hidden.Object());
    hidden.Object().SetActive(false);
    // The type is spelled out to choose the overload that takes a picture, not the one that takes
    // a name.
    Sprite("no-picture", 0).SetPicture(std::shared_ptr<const Picture>());
    Sprite("transparent", 0).SetColor(Color::White().WithAlpha(0));
    Sprite("unknown-name", 0).SetPicture(std::string("never-added"));
    SceneObject& pattern = runtime.CreateTemplate("pattern");
    pattern.AddComponent<SpriteRenderer>().SetPicture(Solid("template", 10, 10));
    // Has a picture but was not played, so there are no particles to draw.
    SceneObject& idle = runtime.Create("idle-effect");
    idle.AddComponent<ParticleEffect>().SetPicture(Solid("not-played", 4, 4));
    EXPECT_EQ(DrawnNames(), std::vector<std::string>{"shown"});
}

TEST_F(RenderListTest, PlacesTheSpriteByPixelsPerUnitPivotAndTheWholeHierarchy) {
    SceneObject& parent = runtime.Create("parent");
    parent.SetLocalPosition({1, 2, 0});
    parent.SetLocalEulerAngles({0, 0, 90});
    parent.SetLocalScale({2, 2, 1});
    SceneObject& child = runtime.Create("child", &parent);
    // The parent's scale makes the offset 2 units and its turn points it up: (1, 2) + (0, 2) = (1,
    // 4).
    child.SetLocalPosition({1, 0, 0});  // two units along the parent's turned x: straight up
    auto& sprite = child.AddComponent<SpriteRenderer>();
    // 100 x 50 pixels at 50 px/unit: 2 x 1 units; pivot at the bottom left.
    sprite.SetPicture(Solid("wide", 100, 50, 50, {0, 0}));
    sprite.SetColor(Color::Hex(0xff8000, 0.5f));
    list.Build(runtime);
    ASSERT_EQ(list.Quads().size(), 1u);
    const RenderList::Quad& quad = list.Quads()[0];
    // The child sits at (1, 4); its x axis points up the screen and is 2 units long.
    ExpectNear(quad.corners[0], {1, 4});
    // The parent's scale doubles the 2 x 1 units to 4 x 2. The width runs up, y from 4 to 8, and
    // the height runs left, x from 1 to -1. Corners go bottom left, bottom right, top right, top
    // left in the sprite's own frame; the pivot puts the first on the child's position.
    ExpectNear(quad.corners[1], {1, 8});
    ExpectNear(quad.corners[2], {-1, 8});
    ExpectNear(quad.corners[3], {-1, 4});
    EXPECT_EQ(quad.color, Color::Hex(0xff8000, 0.5f));
}

TEST_F(RenderListTest, ParticlesAreQuadsOfTheirSizeTurnedByTheirRotation) {
    SceneObject& burst = runtime.Create("burst");
    burst.SetLocalPosition({3, -1, 0});
    auto& effect = burst.AddComponent<ParticleEffect>();
    ParticleEffect::Settings settings;
    settings.count = 3;
    settings.minSpin = settings.maxSpin = 45;
    effect.SetSettings(settings);
    effect.SetPicture(Solid("tall", 10, 20));
    effect.Play();
    // One frame lets the spin act, so the rotation checks do not rest on the starting state alone.
    runtime.Frame(1.0f / 60);
    // No frame runs between building the list and visiting the particles, so both describe the
    // same moment.
    list.Build(runtime);
    std::vector<ParticleEffect::Particle> particles;
    effect.ForEachParticle([&](const ParticleEffect::Particle& p) { particles.push_back(p); });
    // The loop pairs quad i with particle i, which needs equal counts and the same order in both.
    ASSERT_EQ(list.Quads().size(), 3u);
    for (std::size_t i = 0; i < particles.size(); ++i) {
        const auto& c = list.Quads()[i].corners;
        // Corners 0 and 2 are opposite, so their midpoint is the quad's centre.
        ExpectNear((c[0] + c[2]) * 0.5f, particles[i].position);
        EXPECT_NEAR(Vec2::Distance(c[0], c[1]), particles[i].size.x, 1e-4f);
        EXPECT_NEAR(Vec2::Distance(c[1], c[2]), particles[i].size.y, 1e-4f);
        // The edge from corner 0 to 1 is the picture's x axis, so its direction gives the
        // rotation.
        ExpectNear((c[1] - c[0]).Normalized(), Vec2{1, 0}.Rotated(particles[i].rotation));
        // The picture is 10 x 20 pixels, so the height must be twice the width.
        EXPECT_NEAR(particles[i].size.y, 2 * particles[i].size.x, 1e-5f) << "keeps the picture's aspect";
    }
}

} // namespace
} // namespace engine
