/*
 * Checks when the text cache makes, reuses and drops textures, and how it reports a font that
 * cannot be opened. The first test draws a label frame by frame through an SdlUiDrawer and watches
 * the drawer's own cache through its counters; the second opens a cache directly. Both use the
 * fixture's canvas for a renderer.
 */
#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/SdlTextCache.h"
#include "engine/sdl/SdlTextureCache.h"
#include "engine/sdl/SdlUiDrawer.h"
#include "engine/ui/UiText.h"
#include "tests/engine/ui/UiTestScene.h"

namespace engine {
namespace {

using test::UiTestScene;

class SdlTextCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        canvas = SdlCanvas::Create(720, 1280, error);
        ASSERT_NE(canvas, nullptr) << error;
    }
    std::unique_ptr<SdlCanvas> canvas;
};

TEST_F(SdlTextCacheTest, AnUnchangedTextIsRenderedOnceAndAnUnusedOneIsDroppedAfterAWhile) {
    SdlTextureCache pictures(canvas->Renderer());
    std::string error;
    auto drawer = SdlUiDrawer::Open(canvas->Renderer(), pictures, SdlTextCache::FontFiles::DejaVu(), &error);
    ASSERT_NE(drawer, nullptr) << error;
    SdlTextCache& texts = drawer->Texts();

    UiTestScene scene;
    UiText* label = nullptr;
    scene.Build([&] {
        label = &UiTestScene::Element("label", UiTestScene::Canvas("canvas"), {0, 0, 300, 60}).AddComponent<UiText>();
        label->SetText("Coins 12");
    });
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            scene.Frame();
            drawer->Draw(scene.runtime);
        }
    };
    frames(10);
    // Asks with the label's own text, size, weight and alignment. The count staying at 1 shows
    // that this found the texture the frames had made.
    const SDL_Texture* first = texts.Get("Coins 12", 32, false, UiAlign::Centre).texture;
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(texts.TexturesMade(), 1u);

    label->SetColor(Color::Hex(0xff8800, 0.5f));  // tinted when drawn: the same texture
    frames(10);
    EXPECT_EQ(texts.TexturesMade(), 1u);
    EXPECT_EQ(texts.Get("Coins 12", 32, false, UiAlign::Centre).texture, first);

    label->SetText("Coins 13");
    frames(1);
    EXPECT_EQ(texts.TexturesMade(), 2u);
    EXPECT_EQ(texts.Count(), 2u);
    // With the frame just drawn, the old text has now gone unused for kKeepFrames + 2 frames,
    // while the new one was drawn in each.
    frames(static_cast<int>(SdlTextCache::kKeepFrames) + 1);
    EXPECT_EQ(texts.Count(), 1u) << "the old text is dropped, the shown one kept";
    EXPECT_EQ(texts.TexturesMade(), 2u);
}

TEST_F(SdlTextCacheTest, AMissingFontIsAClearErrorNamingThePathLookedAt) {
    const std::string missing = "/no/such/folder/Missing-Bold.ttf";
    // Each round breaks one of the two fonts and keeps the other valid, so both paths are checked.
    for (const SdlTextCache::FontFiles& files : {SdlTextCache::FontFiles{missing, SdlTextCache::FontFiles::DejaVu().bold},
                                                  SdlTextCache::FontFiles{SdlTextCache::FontFiles::DejaVu().regular, missing}}) {
        // Otherwise the first round's logged error, which names the same path, would satisfy the
        // second.
        Log::Clear();
        std::string error;
        EXPECT_EQ(SdlTextCache::Open(canvas->Renderer(), files, &error), nullptr);
        EXPECT_NE(error.find(missing), std::string::npos) << error;
        EXPECT_TRUE(Log::Contains(missing, Log::Level::Error));
    }
}

} // namespace
} // namespace engine
