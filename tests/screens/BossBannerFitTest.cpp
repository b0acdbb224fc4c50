/*
 * Runs each shipped boss through the gameplay scene's banner and entry card, then asks the SDL
 * drawer where it would place the texts and at what size. For each boss the texts are set first,
 * then a new draw list is collected from the running scene, and the items wanted are picked out by
 * the name of the object they come from. The counters kept on the way show that the loop really
 * met the texts, as fit checks alone would also pass on an empty list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/sdl/SdlCanvas.h"
#include "engine/sdl/SdlFrameDrawer.h"
#include "engine/sdl/SdlUiDrawer.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiText.h"
#include "game/ShippedStageCatalogue.h"
#include "screens/StageCard.h"
#include "tests/screens/GameplayScreensDriver.h"

namespace screens::test {
namespace {

using engine::PixelRect;

// Allows one pixel over on each side for rounding: in a box from x 10 to 110, a text may run from
// 9 to 111.
bool Within(const PixelRect& inner, const PixelRect& outer) {
    return inner.x >= outer.x - 1 && inner.y >= outer.y - 1 && inner.x + inner.width <= outer.x + outer.width + 1 &&
           inner.y + inner.height <= outer.y + outer.height + 1;
}

// Every boss name of the shipped catalogue, the titled ones of the late rounds included,
// and every behaviour line, drawn on the real banner and the boss's entry card by the real
// drawer, on a small phone and the reference screen: each stays inside its box, the long
// names smaller than the banner's size.
TEST(BossBannerFit, EveryBossNameOfTheCatalogueFitsTheBanner) {
    for (const auto& [width, height] : {std::pair{360, 640}, std::pair{720, 1280}}) {
        GameplayScreensDriver d;
        ASSERT_NO_FATAL_FAILURE(d.Play());
        d.Screens().bossFightUI->SetActive(true);
        engine::SceneObject& entry = *d.harness.FindObject("BossCard");
        entry.SetActive(true);
        // The card's component sits on the parent of BossCard, not on the object switched on
        // above.
        StageCard& card = *entry.Parent()->GetComponent<StageCard>();
        std::string error;
        std::unique_ptr<engine::SdlCanvas> canvas = engine::SdlCanvas::Create(width, height, error);
        ASSERT_NE(canvas, nullptr) << error;
        engine::SdlFrameDrawer frame(canvas->Renderer());
        std::unique_ptr<engine::SdlUiDrawer> ui = engine::SdlUiDrawer::Open(
            frame.Renderer(), frame.Textures(), engine::SdlTextCache::FontFiles::DejaVu(), &error);
        ASSERT_NE(ui, nullptr) << error;
        const int fullSize = d.Screens().bossNameTxt->FontSize();
        int shrunk = 0, names = 0, cardTexts = 0;
        for (const BossStateConfig& boss : ShippedStageCatalogue::Create().listBossStateConfig) {
            d.Screens().SetBossName(boss.BossName);
            d.Screens().SetBossBehaviour(boss.BehaviourLine);
            card.SetBoss(boss.BossSprite, boss.BossName, boss.BehaviourLine);
            engine::UiDrawList list;
            list.Collect(d.harness.GetRuntime());
            for (const engine::UiDrawItem& item : list.Items()) {
                // An item without a source has no name to pick it by.
                if (item.kind != engine::UiDrawItem::Kind::Text || !item.source) continue;
                const std::string& source = item.source->Name();
                const bool name = source == "BossNameTxt";
                if (!name && source != "BossBehaviourTxt" && source != "BossCardNameTxt" && source != "BossCardLineTxt") continue;
                // rfind from position 0 matches only at the start, so this adds one for the card's
                // name and one for its line.
                cardTexts += source.rfind("BossCard", 0) == 0;
                names += name;
                const engine::SdlUiDrawer::PlacedText placed = ui->PlaceText(item);
                ASSERT_NE(placed.texture, nullptr) << boss.BossName;
                EXPECT_TRUE(Within(placed.rect, item.rect)) << boss.BossName << " at " << width << "x" << height;
                shrunk += name && placed.fontSize < static_cast<float>(fullSize);
            }
        }
        // The catalogue has a boss at every fifth stage, and the banner must have drawn a name for
        // each.
        EXPECT_EQ(names, static_cast<int>(ShippedStageCatalogue::kLastBoss / 5));
        EXPECT_GT(shrunk, 0) << "the titled names are drawn smaller";
        // Names alone would make the two counts equal, so a greater one proves that at least one
        // behaviour line was drawn on the card.
        EXPECT_GT(cardTexts, names) << "the card's name and, where the boss has one, its line";
    }
}

} // namespace
} // namespace screens::test
