/*
 * Builds the gameplay screen on one canvas and fills UIManager with pointers to the parts it works
 * with later. Build adds the in-play HUD first, then the failure flash, the cover, the cards and
 * the panels; this order matters, as later children of the canvas lie over earlier ones. Several
 * parts are built inactive and wait for other code to show them. The cards, the flash and the coin
 * counter are served by components on the canvas itself, which hold pointers to the objects they
 * work on.
 */
#include "scenes/GameplayHud.h"

#include "art/PictureNames.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiAppear.h"
#include "engine/ui/UiGridLayout.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "field/ReducedMotion.h"
#include "scenes/GameplayMenu.h"
#include "scenes/MissionLayout.h"
#include "scenes/RecordsLayout.h"
#include "scenes/RevivePanel.h"
#include "scenes/ScreenColors.h"
#include "scenes/UiPieces.h"
#include "screens/CoinCounter.h"
#include "screens/FailureCue.h"
#include "screens/StageCard.h"
#include "screens/StagePips.h"
#include "screens/UIManager.h"

using art::PictureNames;
using engine::SceneObject;
using engine::UiAlign;
using engine::Vec2;

namespace {

constexpr Vec2 kTop{0.5f, 0};
constexpr Vec2 kTopRight{1, 0};
constexpr Vec2 kBottomLeft{0, 1};
// The knife icons stand in a column, each over the handle of the one below.
constexpr Vec2 kKnifeCell{24, 93};
// The negative gap makes a step of 93 - 40 = 53 per icon, so ten knives take 93 + 9 * 53 = 570 of
// the column's 600, and an eleventh would pass it.
constexpr float kKnifeSpacing = -40;
constexpr int kBossNameFloor = 18;
constexpr float kHintWidth = 520;  // from x 100, clear of the column at 26..86
constexpr float kCardPopSeconds = 0.3f;
constexpr float kCardPopsFrom = 0.6f;

} // namespace

UIManager& GameplayHud::Build() {
    SceneObject& canvas = UiPieces::Canvas("Canvas", 0);
    UIManager& screens = canvas.AddComponent<UIManager>();
    // Comes before the coin counter is added: BuildCoins sets screens.coinsTxt, and the counter
    // takes that value as it stands at that moment.
    BuildInPlay(canvas, screens);
    // On the canvas, so it counts on while the HUD is away (a daily reward's coins).
    canvas.AddComponent<CoinCounter>().text = screens.coinsTxt;
    BuildFailureCue(canvas, screens);
    // Made after the HUD and the flash and before the cards, so it covers the first two and stays
    // behind the rest.
    screens.gameplayPanel = &UiPieces::Image(UiPieces::Stretched("GameplayPanel", canvas), "", ScreenColors::kCover);
    BuildStageCard(canvas);
    RevivePanel::Build(canvas, screens);
    GameplayMenu::Build(canvas, screens);
    BuildRewardPop(canvas, screens);
    // screens.gameOverUI is dereferenced here, so the builder that sets it has to run earlier in
    // this list.
    screens.recordsPanel = &RecordsLayout::Build(canvas, *screens.gameOverUI);
    return screens;
}

void GameplayHud::BuildInPlay(SceneObject& canvas, UIManager& screens) {
    SceneObject& hud = UiPieces::Stretched("GameplayUI", canvas);
    hud.GetComponent<engine::UiRect>()->SetKeepsToSafeArea(true);
    screens.gameplayUI = &hud;
    BuildStage(hud, screens);
    BuildCoins(hud, screens);
    BuildBossBanner(hud, screens);
    BuildKnifeColumn(hud, screens);
    BuildHint(hud, screens);
}

// Above the waiting knife, clear of the target and its knives, and of the knife column.
void GameplayHud::BuildHint(SceneObject& hud, UIManager& screens) {
    screens.hintTxt = &UiPieces::Text(UiPieces::Element("HintTxt", hud, {0.5f, 1}, {0, -300}, {kHintWidth, 60}), "TAP TO THROW", 40,
                                      UiAlign::Centre, true);
    screens.hintTxt->SetColor(ScreenColors::kGold);
    screens.hintTxt->Object().SetActive(false);
}

void GameplayHud::BuildStage(SceneObject& hud, UIManager& screens) {
    SceneObject& stage = UiPieces::Element("StateUI", hud, kTop, {0, 130}, {320, 88});
    UiPieces::Image(stage, PictureNames::Button, ScreenColors::kPill);
    screens.stateUI = &stage;
    screens.stateTxt = &UiPieces::Text(UiPieces::Element("StateTxt", stage, {0.5f, 0.5f}, {0, -3}, {320, 88}),
                                       "State: 1", 48, UiAlign::Centre, true);
    BuildStagePips(stage, screens);
}

// A row of dots under the stage number, the boss's larger and red.
void GameplayHud::BuildStagePips(SceneObject& stage, UIManager& screens) {
    constexpr float kPip = 20, kBossPip = 30, kStep = 36;
    // Centred 26 below the pill's lower edge, the 30 high row starts 11 under the pill. Its width
    // of 6 * 36 = 216 fits the dots exactly when kStages is 5.
    SceneObject& row = UiPieces::Element("StagePips", stage, {0.5f, 1}, {0, 26}, {kStep * 6, kBossPip});
    screens.stagePipsUI = &row;
    StagePips& pips = screens.stagePips;
    // Runs one past the normal stages: the extra dot at index kStages is the boss's, so
    // pips.images needs kStages + 1 places.
    for (int i = 0; i <= StagePips::kStages; ++i) {
        const bool boss = i == StagePips::kStages;
        const float size = boss ? kBossPip : kPip;
        // The half step puts each dot in the middle of its own slot, dot 0 at 18 and dot 1 at 54,
        // so the centres stay evenly spaced although the boss's dot is larger.
        SceneObject& pip = UiPieces::Element("StagePip" + std::to_string(i), row, {0, 0.5f},
                                             {kStep * (static_cast<float>(i) + 0.5f), 0}, {size, size});
        pips.images[static_cast<std::size_t>(i)] = &UiPieces::Image(pip, PictureNames::Dot, ScreenColors::kQuiet);
    }
    pips.doneColor = ScreenColors::kGold;
    pips.hereColor = engine::Color::Hex(0xFFFFFF);
    pips.aheadColor = ScreenColors::kQuiet;
    pips.bossColor = ScreenColors::kDanger;
}

void GameplayHud::BuildCoins(SceneObject& hud, UIManager& screens) {
    screens.coinsTxt = &UiPieces::CoinPill("CoinUI", "CoinsTxt", hud, kTopRight, {-124, 60});
    // CoinPill returns the text, and the text's parent is taken as the whole pill, so the text has
    // to remain a direct child of it.
    screens.coinUI = screens.coinsTxt->Object().Parent();
}

void GameplayHud::BuildBossBanner(SceneObject& hud, UIManager& screens) {
    // Covers 65 to 235 from the top, over the stage pill's 86 to 174, so the two should not be
    // active together; the banner starts inactive.
    SceneObject& boss = UiPieces::Element("BossFightUI", hud, kTop, {0, 150}, {600, 170});
    screens.bossFightUI = &boss;
    SceneObject& badge = UiPieces::Element("BossFightBadge", boss, kTop, {0, 40}, {300, 76});
    UiPieces::Image(badge, PictureNames::Button, ScreenColors::kDanger);
    screens.bossFightTxt = &UiPieces::Text(UiPieces::Element("BossFightTxt", badge, {0.5f, 0.5f}, {0, -3}, {300, 76}),
                                           "BOSS FIGHT", 40, UiAlign::Centre, true);
    screens.bossNameTxt =
        &UiPieces::Text(UiPieces::Element("BossNameTxt", boss, kTop, {0, 122}, {600, 64}), "", 46, UiAlign::Centre, true);
    screens.bossNameTxt->SetColor(ScreenColors::kGold);
    // The longest titled names shrink to two lines of less than half the size.
    screens.bossNameTxt->SetMinFontSize(kBossNameFloor);
    screens.bossBehaviourTxt =
        &UiPieces::Text(UiPieces::Element("BossBehaviourTxt", boss, kTop, {0, 178}, {600, 44}), "", 30, UiAlign::Centre, false);
    screens.bossBehaviourTxt->SetMinFontSize(kBossNameFloor);
    // Switched off apart from the banner, so that showing the banner does not bring up this line
    // as well.
    screens.bossBehaviourTxt->Object().SetActive(false);
    boss.SetActive(false);
}

// Over the cover, which fades in and out behind it.
void GameplayHud::BuildStageCard(SceneObject& canvas) {
    StageCard& between = canvas.AddComponent<StageCard>();
    SceneObject& card = UiPieces::Element("StageCard", canvas, {0.5f, 0.5f}, {0, -40}, {600, 260});
    card.AddComponent<engine::UiGroup>();
    between.card = &card;
    // The pop is put on this inner face, so the card that carries the UiGroup keeps its own scale.
    SceneObject& face = UiPieces::Stretched("StageCardFace", card);
    between.pop = &face.AddComponent<engine::UiAppear>();
    between.pop->seconds = kCardPopSeconds;
    // A start scale of 1 leaves nothing to grow, which stills the pop for reduced motion. The
    // setting is read once, as the HUD is built.
    between.pop->fromScale = ReducedMotion::On() ? 1 : kCardPopsFrom;
    between.stageTxt = &UiPieces::Text(UiPieces::Element("StageCardTxt", face, kTop, {0, 75}, {600, 130}), "", 110,
                                       UiAlign::Centre, true);
    between.stageTxt->SetColor(ScreenColors::kGold);
    between.lineTxt = &UiPieces::Text(UiPieces::Element("StageCardLineTxt", face, kTop, {0, 195}, {600, 80}), "", 60,
                                      UiAlign::Centre, true);
    BuildBossCard(canvas, between);
}

// The boss's entry card, in the stage card's place: its picture over its name and the line
// that tells how it plays.
void GameplayHud::BuildBossCard(SceneObject& canvas, StageCard& between) {
    SceneObject& card = UiPieces::Element("BossCard", canvas, {0.5f, 0.5f}, {0, -40}, {600, 560});
    card.AddComponent<engine::UiGroup>();
    between.bossCard = &card;
    // The first boss's picture is set at the start whichever boss comes; another has to be put in
    // through between.bossImage.
    between.bossImage = &UiPieces::Image(UiPieces::Element("BossCardImage", card, kTop, {0, 160}, {320, 320}),
                                         art::PictureNames::Bosses[0], engine::Color::White());
    // The box is 320 by 320; a picture of another shape is fitted into it and not stretched.
    between.bossImage->SetPreserveAspect(true);
    between.bossNameTxt = &UiPieces::Text(UiPieces::Element("BossCardNameTxt", card, kTop, {0, 380}, {600, 110}), "", 56,
                                          UiAlign::Centre, true);
    between.bossNameTxt->SetColor(ScreenColors::kGold);
    between.bossNameTxt->SetMinFontSize(kBossNameFloor);
    between.bossLineTxt = &UiPieces::Text(UiPieces::Element("BossCardLineTxt", card, kTop, {0, 480}, {600, 60}), "", 36,
                                          UiAlign::Centre, true);
    between.bossLineTxt->SetMinFontSize(kBossNameFloor);
}

// What the daily reward paid, large where the panel was while its coins come in.
void GameplayHud::BuildRewardPop(SceneObject& canvas, UIManager& screens) {
    // Build makes this after the menu and before the records panel, so the text lies over the one
    // and under the other.
    screens.rewardPopTxt =
        &UiPieces::Text(UiPieces::Element("RewardPopTxt", canvas, {0.5f, 0.5f}, {0, -120}, {600, 160}), "", 128, UiAlign::Centre, true);
    screens.rewardPopTxt->SetColor(ScreenColors::kGold);
    screens.rewardPopTxt->Object().SetActive(false);
}

// The flash lies over the field and the HUD, under the panels.
void GameplayHud::BuildFailureCue(SceneObject& canvas, UIManager& screens) {
    // The cue sits on the canvas because the flash starts inactive: switching the flash off does
    // not switch off the component that works it.
    FailureCue& cue = canvas.AddComponent<FailureCue>();
    cue.flash = &UiPieces::Image(UiPieces::Stretched("FailFlash", canvas), "", ScreenColors::kFlash);
    cue.flash->Object().SetActive(false);
    screens.failureCue = &cue;
}

// The icons of a stage are made into the column by the game controller.
void GameplayHud::BuildKnifeColumn(SceneObject& hud, UIManager& screens) {
    SceneObject& knives = UiPieces::Element("KnifeCountUI", hud, kBottomLeft, {56, -350}, {60, 600});
    auto& grid = knives.AddComponent<engine::UiGridLayout>();
    grid.SetCellSize(kKnifeCell);
    grid.SetSpacing({0, kKnifeSpacing});
    grid.SetColumnCount(1);
    // Together with the bottom alignment this puts the first icon in the lowest place and the
    // later ones above it.
    grid.SetStartCorner(engine::UiGridLayout::Corner::BottomLeft);
    grid.SetChildAlignment(UiAlign::Bottom);
    screens.knifeCountUI = &knives;
    // Starts at x 96, which is 10 to the right of the column's edge at 86.
    screens.knifeCountTxt = &UiPieces::Text(UiPieces::Element("KnifeCountTxt", hud, kBottomLeft, {140, -84}, {88, 56}),
                                            "", 40, UiAlign::Left, true);
    screens.knifeCountTxt->Object().SetActive(false);
}
