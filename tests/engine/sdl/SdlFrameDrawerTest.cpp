#include "engine/sdl/SdlFrameDrawer.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/headless/ManualClock.h"
#include "engine/platform/Log.h"
#include "engine/render/ScreenSize.h"
#include "engine/sdl/SdlCanvas.h"
#include "tests/engine/golden/GoldenScene.h"

namespace engine {
namespace {

using Pixel = std::array<int, 3>;
const Pixel kBlack{0, 0, 0};
const Pixel kBackdrop{0x17, 0x1a, 0x22};

// A 390 × 844 phone's picture: the 720 × 1280 reference leaves 75-pixel bars above and below
// it; the screen grown to the phone's aspect leaves none.
class SdlFrameDrawerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);  // no camera: the drawer says so
        std::string error;
        canvas = SdlCanvas::Create(kWidth, kHeight, error);
        ASSERT_TRUE(canvas) << error;
        drawer = std::make_unique<SdlFrameDrawer>(canvas->Renderer());
    }
    void TearDown() override {
        ScreenSize::UseReference();
        Log::SetEcho(true);
    }
    // The middle pixel of each of the picture's rows that are given.
    std::vector<Pixel> Rows(std::initializer_list<int> rows) {
        drawer->Draw(runtime);
        const std::vector<std::uint8_t> pixels = canvas->ReadPixels();
        std::vector<Pixel> got;
        for (int row : rows) {
            const std::size_t at = (static_cast<std::size_t>(row) * kWidth + kWidth / 2) * 4;
            got.push_back({pixels[at], pixels[at + 1], pixels[at + 2]});
        }
        return got;
    }

    static constexpr int kWidth = 390, kHeight = 844;
    Runtime runtime{std::make_unique<ManualClock>()};
    std::unique_ptr<SdlCanvas> canvas;
    std::unique_ptr<SdlFrameDrawer> drawer;
};

TEST_F(SdlFrameDrawerTest, TheRendererFollowsTheScreenSoAGrownOneFillsThePictureWithoutBars) {
    EXPECT_EQ(Rows({0, 80, kHeight / 2, kHeight - 1}), (std::vector<Pixel>{kBlack, kBackdrop, kBackdrop, kBlack}));
    ScreenSize::ExpandTo(kWidth, kHeight);
    EXPECT_EQ(Rows({0, 80, kHeight / 2, kHeight - 1}), (std::vector<Pixel>{kBackdrop, kBackdrop, kBackdrop, kBackdrop}));
    ScreenSize::UseReference();
    EXPECT_EQ(Rows({0, kHeight / 2, kHeight - 1}), (std::vector<Pixel>{kBlack, kBackdrop, kBlack})) << "and back";
}

// An opaque picture over the whole canvas is all that is drawn under the rest where the
// output has the canvas's aspect; where it has bars, they are cleared black still, whatever
// the last frame left there.
TEST(SdlFrameDrawerCover, AnOpaqueBackdropLeavesNoBarUncleared) {
    const struct {
        int width, height;
        bool bars;
    } outputs[] = {{390, 844, true}, {451, 800, true}, {450, 800, false}};
    for (const auto& output : outputs) {
        std::string error;
        auto canvas = SdlCanvas::Create(output.width, output.height, error);
        ASSERT_TRUE(canvas) << error;
        SdlFrameDrawer drawer(canvas->Renderer(), canvas->Target());
        Runtime runtime{std::make_unique<ManualClock>()};
        runtime.LoadFixture([](Runtime& r) {
            SceneObject& camera = r.Create("Main Camera");
            camera.SetTag("MainCamera");
            camera.SetLocalPosition({0, 0, -10});
            camera.AddComponent<Camera>();
            const auto cover =
                test::GoldenScene::Paint("cover", 8, 8, 8, [](float, float) -> std::uint32_t { return 0x336699ffu; });
            test::GoldenScene::AddSprite(r, "cover", nullptr, cover, Color(1, 1, 1, 1), -100)
                .Object()
                .SetLocalScale({20, 20, 1});
        });
        runtime.Frame(1.0f / 60);
        SDL_SetRenderDrawColor(canvas->Renderer(), 255, 255, 255, 255);
        SDL_RenderClear(canvas->Renderer());  // the last frame's leftovers
        drawer.Draw(runtime);
        const std::vector<std::uint8_t> pixels = canvas->ReadPixels();
        const auto at = [&](int x, int y) {
            const std::size_t i = (static_cast<std::size_t>(y) * output.width + x) * 4;
            return Pixel{pixels[i], pixels[i + 1], pixels[i + 2]};
        };
        EXPECT_EQ(at(output.width / 2, output.height / 2), (Pixel{0x33, 0x66, 0x99})) << output.width;
        const Pixel cover{0x33, 0x66, 0x99};
        EXPECT_EQ(at(output.width - 1, output.height - 1), output.bars ? kBlack : cover) << output.width;
        EXPECT_EQ(at(0, 0), output.bars && output.width == 390 ? kBlack : cover) << output.width;
    }
}

// Told to skip still frames, the drawer draws again only when the world, an overlay's
// signature or the screen changes, when told its output was lost, or when an overlay
// cannot say what it shows.
TEST_F(SdlFrameDrawerTest, AStillFrameIsNotDrawnAgain) {
    runtime.LoadFixture(test::GoldenScene::Build);
    runtime.Frame(1.0f / 60);
    drawer->SkipStillFrames(true);
    std::uint64_t shown = 1;
    int overlays = 0;
    drawer->AddOverlay([&](SDL_Renderer*) { ++overlays; }, [&] { return shown; });
    EXPECT_TRUE(drawer->Draw(runtime));
    EXPECT_FALSE(drawer->Draw(runtime)) << "nothing moved";
    EXPECT_EQ(overlays, 1);
    SceneObject* turner = nullptr;
    runtime.ForEachLiveObject([&](SceneObject& object) {
        if (object.Name() == "turner") turner = &object;
    });
    ASSERT_NE(turner, nullptr);
    turner->Rotate(1);
    EXPECT_TRUE(drawer->Draw(runtime)) << "the world moved";
    shown = 2;
    EXPECT_TRUE(drawer->Draw(runtime)) << "an overlay changed";
    ScreenSize::ExpandTo(kWidth, kHeight);
    EXPECT_TRUE(drawer->Draw(runtime)) << "the screen grew";
    drawer->Invalidate();
    EXPECT_TRUE(drawer->Draw(runtime));
    EXPECT_FALSE(drawer->Draw(runtime, false)) << "nobody sees it";
    EXPECT_TRUE(drawer->Draw(runtime)) << "seen again, it is drawn";
    EXPECT_FALSE(drawer->Draw(runtime));
    drawer->AddOverlay([](SDL_Renderer*) {});
    EXPECT_TRUE(drawer->Draw(runtime));
    EXPECT_TRUE(drawer->Draw(runtime)) << "an overlay with no signature changes every frame";
}

} // namespace
} // namespace engine
