#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "art/PictureNames.h"
#include "economy/CharacterInfo.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/PictureLibrary.h"
#include "engine/render/ScreenSize.h"
#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/SdlFrameDrawer.h"
#include "engine/sdl/SdlUiDrawer.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiDrawList.h"
#include "scenes/CharacterScene.h"
#include "tests/screens/GameplayScreensDriver.h"

namespace screens::test {
namespace {

using engine::PixelRect;

// A window (or, for the tall one, a page) of that many pixels.
struct Window {
    const char* name;
    int width, height;
    bool grows;  // a page grows the screen to its aspect
};
void PrintTo(const Window& w, std::ostream* out) { *out << w.name; }

const Window kWindows[] = {
    {"Small360x640", 360, 640, false},
    {"Phone450x800", 450, 800, false},
    {"Reference720x1280", 720, 1280, false},
    {"Tall390x844", 390, 844, true},
};

// A full knife column reaches up beside the hint.
constexpr int kKnives = 14;

// A moment of the game with texts on screen, and how a fresh scene is brought to it.
struct Moment {
    const char* name;
    void (*bring)(GameplayScreensDriver&);
};

void Title(GameplayScreensDriver& d) { d.Start(); }
void FirstHint(GameplayScreensDriver& d) {
    ASSERT_NO_FATAL_FAILURE(d.Play());
    d.harness.StepSeconds(1.2f);  // the cover gone
    ASSERT_TRUE(d.Shown("HintTxt"));
}
void Hud(GameplayScreensDriver& d) {
    engine::Preferences::Current().SetInt("QUILLMERE_COINS", 123456);
    engine::Preferences::Current().SetInt(UIManager::kFirstStickKey, 1);
    ASSERT_NO_FATAL_FAILURE(d.Play());
    d.harness.StepSeconds(1.2f);
}
void StageCleared(GameplayScreensDriver& d) {
    ASSERT_NO_FATAL_FAILURE(d.Play());
    ASSERT_TRUE(d.ClearStage());
    d.harness.StepSeconds(1);
    ASSERT_TRUE(d.Shown("StageCard"));
}
void Pause(GameplayScreensDriver& d) {
    ASSERT_NO_FATAL_FAILURE(Hud(d));
    ASSERT_TRUE(d.Press("PauseBtn"));
    d.harness.StepSeconds(0.5f);
}
void Revive(GameplayScreensDriver& d) {
    ASSERT_NO_FATAL_FAILURE(d.Play());
    ASSERT_NO_FATAL_FAILURE(d.LoseToTheOffer());
    d.harness.StepSeconds(0.5f);
}
void GameOver(GameplayScreensDriver& d) {
    ASSERT_NO_FATAL_FAILURE(d.Play());
    ASSERT_NO_FATAL_FAILURE(d.LoseToThePanel());
    d.harness.StepSeconds(0.5f);
}
void Settings(GameplayScreensDriver& d) {
    d.Start();
    ASSERT_TRUE(d.Press("SettingBtn"));
    d.harness.StepSeconds(0.5f);
}
void Shop(GameplayScreensDriver& d) {
    CharacterScene::Register(d.harness.GetRuntime());
    engine::Preferences::Current().SetInt("QUILLMERE_COINS", 99999);
    d.harness.LoadScene(CharacterScene::kName);
    d.harness.Step(3);
}

const Moment kMoments[] = {{"title", Title},       {"first hint", FirstHint}, {"HUD", Hud},
                           {"stage cleared", StageCleared}, {"pause", Pause}, {"revive", Revive},
                           {"game over", GameOver}, {"settings", Settings},   {"shop", Shop}};

bool IsAncestor(const engine::SceneObject* maybe, const engine::SceneObject* of) {
    for (const engine::SceneObject* o = of; o; o = o->Parent())
        if (o == maybe) return true;
    return false;
}

bool Within(const PixelRect& inner, const PixelRect& outer, float slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

bool Overlap(const PixelRect& a, const PixelRect& b, float slack) {
    return a.x + slack < b.x + b.width && b.x + slack < a.x + a.width && a.y + slack < b.y + b.height &&
           b.y + slack < a.y + a.height;
}

std::string Named(const engine::UiDrawItem& item) {
    return item.source ? item.source->Name() : std::string("?");
}

class TextLayout : public testing::TestWithParam<Window> {
protected:
    void SetUp() override {
        if (GetParam().grows) engine::ScreenSize::ExpandTo(GetParam().width, GetParam().height);
    }
    void TearDown() override { engine::ScreenSize::UseReference(); }

    // Draws a frame in the window and hands `check` the UI as it was drawn.
    void WithDrawnUi(engine::Runtime& runtime,
                     const std::function<void(const engine::UiDrawList&, engine::SdlUiDrawer&)>& check) {
        std::string error;
        std::unique_ptr<engine::SdlCanvas> canvas = engine::SdlCanvas::Create(GetParam().width, GetParam().height, error);
        ASSERT_NE(canvas, nullptr) << error;
        engine::SdlFrameDrawer frame(canvas->Renderer());
        std::unique_ptr<engine::SdlUiDrawer> ui = engine::SdlUiDrawer::Open(
            frame.Renderer(), frame.Textures(), engine::SdlTextCache::FontFiles::DejaVu(), &error);
        ASSERT_NE(ui, nullptr) << error;
        frame.AddOverlay([&](SDL_Renderer*) {
            engine::UiDrawList list;
            list.Collect(runtime);
            check(list, *ui);
        });
        frame.Draw(runtime);
    }

    // Every text as the window draws it, over the last dim of the whole screen: inside its
    // own rect and the screen, and clear of every other text and picture but the ones it is
    // drawn on (its parents', full-screen covers, and a picture drawn before it that holds it
    // whole, as a ring holds its "+1").
    void ExpectTextsClear(engine::Runtime& runtime, const std::string& moment) {
        int texts = 0;
        WithDrawnUi(runtime, [&](const engine::UiDrawList& list, engine::SdlUiDrawer& drawer) {
            engine::SdlUiDrawer* ui = &drawer;
            const PixelRect screen = engine::UiCanvas::ScreenRect();
            const auto& items = list.Items();
            const auto isCover = [&](const engine::UiDrawItem& i) {
                return i.kind == engine::UiDrawItem::Kind::Image && Within(screen, i.rect, 1);
            };
            // What lies under a panel's dim over the whole screen is the frozen field behind it.
            const auto top = std::find_if(items.rbegin(), items.rend(), isCover);
            const std::size_t from = top == items.rend() ? 0 : static_cast<std::size_t>(items.rend() - top);
            for (std::size_t index = from; index < items.size(); ++index) {
                const engine::UiDrawItem& item = items[index];
                if (item.kind != engine::UiDrawItem::Kind::Text) continue;
                ++texts;
                const PixelRect box = ui->PlaceText(item).rect;
                const std::string what = moment + ": \"" + item.text + "\" (" + Named(item) + ")";
                if (item.rect.width > 0) {
                    EXPECT_TRUE(Within(box, item.rect, 1)) << what << " runs out of its box";
                }
                EXPECT_TRUE(Within(box, screen, 0)) << what << " runs off the screen";
                bool before = true;
                for (const engine::UiDrawItem& other : list.Items()) {
                    if (&other == &item) before = false;
                    if (&other == &item || IsAncestor(other.source, item.source)) continue;
                    const bool image = other.kind == engine::UiDrawItem::Kind::Image;
                    if (isCover(other) || (image && before && Within(box, other.rect, 0))) continue;
                    const PixelRect otherBox = other.kind == engine::UiDrawItem::Kind::Text ? ui->PlaceText(other).rect : other.rect;
                    EXPECT_FALSE(Overlap(box, otherBox, 1)) << what << " meets " << Named(other);
                }
            }
        });
        EXPECT_GT(texts, 0) << moment;
    }
};

TEST_P(TextLayout, NoTextIsCutOffOrCoveredOnAnyScreen) {
    for (const Moment& moment : kMoments) {
        SCOPED_TRACE(moment.name);
        GameplayScreensDriver d(kKnives);
        ASSERT_NO_FATAL_FAILURE(moment.bring(d));
        ASSERT_NO_FATAL_FAILURE(ExpectTextsClear(d.harness.GetRuntime(), moment.name));
    }
}

// Where `point` (in the window) falls on the picture drawn in `rect`, it is opaque.
bool OnPicture(const engine::UiDrawItem& item, engine::Vec2 point) {
    const std::vector<std::uint8_t>& pixels = engine::PictureLibrary::Pixels(*item.picture);
    const int x = static_cast<int>((point.x - item.rect.x) / item.rect.width * item.picture->width);
    const int y = static_cast<int>((point.y - item.rect.y) / item.rect.height * item.picture->height);
    if (x < 0 || y < 0 || x >= item.picture->width || y >= item.picture->height) return false;
    return pixels[(static_cast<std::size_t>(y) * item.picture->width + x) * 4 + 3] >= 128;
}

// No shown pixel of the button's picture lies below the pill's bottom: no sliver of the
// button's foot peeks out beneath it.
void ExpectFootCovered(const engine::UiDrawItem& cell, const engine::UiDrawItem& pill) {
    const std::vector<std::uint8_t>& pixels = engine::PictureLibrary::Pixels(*cell.picture);
    for (int y = 0; y < cell.picture->height; ++y)
        for (int x = 0; x < cell.picture->width; ++x) {
            if (pixels[(static_cast<std::size_t>(y) * cell.picture->width + x) * 4 + 3] < 128) continue;
            const engine::Vec2 point{cell.rect.x + (x + 0.5f) / cell.picture->width * cell.rect.width,
                                     cell.rect.y + (y + 0.5f) / cell.picture->height * cell.rect.height};
            ASSERT_LE(point.y, pill.rect.y + pill.rect.height)
                << "the foot of " << Named(cell) << " shows under its price pill at (" << x << ", " << y << ") of its picture";
        }
}

// The shop's skins are round buttons: a badge (the lock, the tick) and the knife drawn on one
// lie on its round face, every shown pixel of them over a shown pixel of the button, so that
// none bites into its edge. The price pill lies across the button's foot on purpose, and
// covers it to its bottom.
TEST_P(TextLayout, TheShopsRoundCellsHoldTheirPicturesWhole) {
    GameplayScreensDriver d(kKnives);
    ASSERT_NO_FATAL_FAILURE(Shop(d));
    engine::Runtime& runtime = d.harness.GetRuntime();
    int checked = 0;
    WithDrawnUi(runtime, [&](const engine::UiDrawList& list, engine::SdlUiDrawer&) {
        for (const engine::UiDrawItem& cell : list.Items()) {
            if (!cell.picture || cell.picture->name != art::PictureNames::RoundButton || !cell.source ||
                !cell.source->GetComponent<CharacterInfo>())
                continue;
            for (const engine::UiDrawItem& on : list.Items()) {
                if (&on == &cell || !on.picture || !IsAncestor(cell.source, on.source)) continue;
                ++checked;
                if (on.source->Name() == "PriceBadge") {
                    ASSERT_NO_FATAL_FAILURE(ExpectFootCovered(cell, on));
                    continue;
                }
                const std::vector<std::uint8_t>& pixels = engine::PictureLibrary::Pixels(*on.picture);
                for (int y = 0; y < on.picture->height; y += 2)
                    for (int x = 0; x < on.picture->width; x += 2) {
                        if (pixels[(static_cast<std::size_t>(y) * on.picture->width + x) * 4 + 3] < 128) continue;
                        const engine::Vec2 point{on.rect.x + (x + 0.5f) / on.picture->width * on.rect.width,
                                                 on.rect.y + (y + 0.5f) / on.picture->height * on.rect.height};
                        ASSERT_TRUE(OnPicture(cell, point)) << Named(on) << " of " << Named(cell) << " leaves its face at ("
                                                            << x << ", " << y << ") of its picture";
                    }
            }
        }
    });
    EXPECT_EQ(checked, 23) << "a page's eight knives, seven locks, seven prices and the tick";
}

INSTANTIATE_TEST_SUITE_P(Windows, TextLayout, testing::ValuesIn(kWindows),
                         [](const testing::TestParamInfo<Window>& info) { return info.param.name; });

} // namespace
} // namespace screens::test
