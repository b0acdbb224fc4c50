#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/prefs/Preferences.h"
#include "engine/render/PngWriter.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/SdlFrameDrawer.h"
#include "engine/sdl/SdlUiDrawer.h"
#include "engine/ui/UiLayout.h"
#include "game/ShippedStageCatalogue.h"
#include "scenes/CharacterScene.h"
#include "tests/engine/golden/PngDecoder.h"
#include "tests/screens/GameplayScreensDriver.h"

namespace screens::test {
namespace {

constexpr int kWidth = 720, kHeight = 1280;
// Font rasterisers differ a little between versions: a pixel counts as changed only past
// this much in some channel, and a few changed pixels are allowed.
constexpr int kChannelTolerance = 16;
constexpr double kChangedShare = 0.001;

// The frame as the program's screenshot draws it: the world, then the UI over it.
std::vector<std::uint8_t> Draw(engine::Runtime& runtime) {
    std::string error;
    std::unique_ptr<engine::SdlCanvas> canvas = engine::SdlCanvas::Create(kWidth, kHeight, error);
    EXPECT_NE(canvas, nullptr) << error;
    if (!canvas) return {};
    engine::SdlFrameDrawer drawer(canvas->Renderer());
    std::unique_ptr<engine::SdlUiDrawer> ui = engine::SdlUiDrawer::Open(
        drawer.Renderer(), drawer.Textures(), engine::SdlTextCache::FontFiles::DejaVu(), &error);
    EXPECT_NE(ui, nullptr) << error;
    if (!ui) return {};
    drawer.AddOverlay([&](SDL_Renderer*) { ui->Draw(runtime); });
    drawer.Draw(runtime);
    return canvas->ReadPixels();
}

double ChangedShare(const std::vector<std::uint8_t>& drawn, const std::vector<std::uint8_t>& pictured) {
    std::size_t changed = 0;
    for (std::size_t i = 0; i + 3 < drawn.size(); i += 4) {
        bool differs = false;
        for (std::size_t k = 0; k < 4; ++k) differs |= std::abs(int{drawn[i + k]} - int{pictured[i + k]}) > kChannelTolerance;
        changed += differs;
    }
    return static_cast<double>(changed) / (kWidth * kHeight);
}

// The bosses a picture's scene is given: the driver's stand-in, or the game's first.
std::vector<BossStateConfig> StandInBoss() { return {GameplayScreensDriver::Boss(3, 1)}; }
std::vector<BossStateConfig> FirstShippedBoss() { return {ShippedStageCatalogue::Shared().listBossStateConfig.front()}; }

// The stages a picture's scene plays: two knives on a turning target, or a stage of six
// with a coin and a stuck knife on its rim.
NormalStateConfig TwoKnives() { return GameplayScreensDriver::Stages(1, 100, 2, 120); }
NormalStateConfig SixKnivesAndACoin() {
    NormalStateConfig stages = GameplayScreensDriver::Stages(1, 100, 6, 120);
    stages.CoinFrequency = stages.StaticKnifeFrequency = 1;
    stages.minCoinNumber = stages.maxCoinNumber = 1;
    stages.minStaticKnifeNumber = stages.maxStaticKnifeNumber = 1;
    return stages;
}

// A picture of the README: a scene brought to the moment it shows, and the file in docs/.
struct Picture {
    const char* name;
    void (*bring)(GameplayScreensDriver&);
    std::vector<BossStateConfig> (*bosses)() = StandInBoss;
    NormalStateConfig (*stages)() = TwoKnives;
};
void PrintTo(const Picture& picture, std::ostream* out) { *out << picture.name; }

// Knives thrown so many seconds apart, spread round the turning rim, and the next one waiting.
void ThrowSpread(GameplayScreensDriver& d, int knives, float apart) {
    for (int knife = 0; knife < knives; ++knife) {
        ASSERT_TRUE(d.StepUntilClear()) << knife;
        d.Throw();
        d.harness.StepSeconds(apart);
    }
    ASSERT_TRUE(d.StepUntilReady());
}

// The title panel of a first start, eased in, waiting for play.
void ToTheTitle(GameplayScreensDriver& d) {
    d.Start();
    ASSERT_TRUE(d.StepUntil([&d] { return d.Shown("PlayBtn"); }));
    d.harness.StepSeconds(1);
}

// Stage 2 in play: stage 1 cleared, its next card gone, two knives thrown beside the stuck
// one and the coin, the third waiting.
void ToStageTwo(GameplayScreensDriver& d) {
    ASSERT_NO_FATAL_FAILURE(d.Play());
    ASSERT_TRUE(d.ClearStage());
    ASSERT_TRUE(d.StepUntilNextLoadPlays());
    d.harness.StepSeconds(1.2f);  // the next card faded with the cover
    ASSERT_NO_FATAL_FAILURE(ThrowSpread(d, 2, 1.0f));
}

// A loss after one knife stuck: the offer over the frozen field with the target and its
// knives, a second of the countdown gone.
void ToTheReviveOffer(GameplayScreensDriver& d) {
    ASSERT_NO_FATAL_FAILURE(d.Play());
    ASSERT_TRUE(d.StepUntilClear());
    d.Throw();
    ASSERT_NO_FATAL_FAILURE(d.LoseToTheOffer());
    d.harness.StepSeconds(1);
}

// Stage 1 cleared, the best stage 1; stage 2 lost, the offer declined: the game-over panel
// with the daily reward due and no free coins offered (their place left empty).
void ToTheGameOverPanel(GameplayScreensDriver& d) {
    ASSERT_NO_FATAL_FAILURE(d.Play());
    ASSERT_TRUE(d.ClearStage());
    ASSERT_TRUE(d.StepUntilNextLoadPlays());
    ASSERT_NO_FATAL_FAILURE(d.LoseToThePanel());
    d.harness.StepSeconds(0.3f);  // eased in
}

// The shop with 240 coins and the second skin bought, the fourth (370 coins) tapped: locked,
// in its colours, 130 coins short.
void ToTheShop(GameplayScreensDriver& d) {
    CharacterScene::Register(d.harness.GetRuntime());
    engine::Preferences::Current().SetInt("QUILLMERE_COINS", 240);
    engine::Preferences::Current().SetInt("ROYAL", 1);
    d.harness.LoadScene(CharacterScene::kName);
    d.harness.Step(2);
    engine::SceneObject* neon = d.harness.FindObject("ContentGrid")->Child(3);
    ASSERT_NE(neon, nullptr);
    d.TapAt(engine::UiLayout::FrameOf(*neon).rect.Center());
    d.harness.Step();
}

// The game's first boss, its sky behind it, after stages 1 to 5 of two knives each: its
// banner up, its entry card gone, three knives stuck among what its rim holds and the next
// one waiting.
void ToTheFirstBoss(GameplayScreensDriver& d) {
    ASSERT_NO_FATAL_FAILURE(d.Play());
    for (int stage = 1; !d.Game().IsBossState(); ++stage) {
        ASSERT_LE(stage, 5);
        ASSERT_TRUE(d.ClearStage()) << stage;
        ASSERT_TRUE(d.StepUntilNextLoadPlays()) << stage;
    }
    d.harness.StepSeconds(1.2f);  // the entry card faded with the cover
    ASSERT_NO_FATAL_FAILURE(ThrowSpread(d, 3, 0.7f));
}

// The game-over panel's records, after stage 1 cleared and stage 2 lost: the achievements'
// first page (a few unlocked), and the totals.
void ToTheAchievements(GameplayScreensDriver& d) {
    ASSERT_NO_FATAL_FAILURE(ToTheGameOverPanel(d));
    ASSERT_TRUE(d.Press("RecordsBtn"));
}

void ToTheStats(GameplayScreensDriver& d) {
    ASSERT_NO_FATAL_FAILURE(ToTheAchievements(d));
    ASSERT_TRUE(d.Press("StatsTab"));
}

class ScreenPictures : public ::testing::TestWithParam<Picture> {};

// Each picture is the frame as the program draws it. RIMSHOT_UPDATE_SCREENS=1 draws them anew.
TEST_P(ScreenPictures, TheScreenLooksAsTheReadmeShowsIt) {
    GameplayScreensDriver d(GetParam().stages(), GetParam().bosses());
    ASSERT_NO_FATAL_FAILURE(GetParam().bring(d));
    const std::vector<std::uint8_t> drawn = Draw(d.harness.GetRuntime());
    ASSERT_EQ(drawn.size(), std::size_t{kWidth * kHeight * 4});

    const std::string name = GetParam().name;
    const std::string path = std::string(RIMSHOT_SOURCE_DIR) + "/docs/" + name + ".png";
    const char* update = std::getenv("RIMSHOT_UPDATE_SCREENS");
    std::string error;
    if (update && std::string(update) == "1") {
        ASSERT_TRUE(engine::PngWriter::Write(path, kWidth, kHeight, drawn.data(), &error)) << error;
        return;
    }
    engine::test::PngDecoder::Image pictured;
    ASSERT_TRUE(engine::test::PngDecoder::Read(path, pictured, error)) << error << " (RIMSHOT_UPDATE_SCREENS=1 draws it)";
    ASSERT_EQ(pictured.width, kWidth);
    ASSERT_EQ(pictured.height, kHeight);
    const double changed = ChangedShare(drawn, pictured.rgba);
    const std::string actual = name + ".actual.png";
    if (changed > kChangedShare) engine::PngWriter::Write(actual, kWidth, kHeight, drawn.data());
    EXPECT_LE(changed, kChangedShare) << "drawn picture in " << actual << " beside the test program";
}

INSTANTIATE_TEST_SUITE_P(Readme, ScreenPictures,
                         ::testing::Values(Picture{"title", ToTheTitle}, Picture{"play", ToStageTwo, StandInBoss, SixKnivesAndACoin},
                                           Picture{"boss", ToTheFirstBoss, FirstShippedBoss},
                                           Picture{"revive", ToTheReviveOffer}, Picture{"gameover", ToTheGameOverPanel},
                                           Picture{"shop", ToTheShop}, Picture{"achievements", ToTheAchievements},
                                           Picture{"stats", ToTheStats}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace screens::test
