#include "scenes/GameplayHud.h"

#include "art/PictureNames.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiGridLayout.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "scenes/UiPieces.h"
#include "screens/UIManager.h"

using art::PictureNames;
using engine::Color;
using engine::SceneObject;
using engine::UiAlign;
using engine::Vec2;

namespace {

constexpr Color kCoverColor = Color::Hex(0x141A2E);
constexpr Color kPanelColor = Color::Hex(0x1E2640, 0.92f);
constexpr Color kTextColor = Color::White();
constexpr Color kGold = Color::Hex(0xFFC93C);
constexpr Vec2 kTop{0.5f, 0};
constexpr Vec2 kTopRight{1, 0};
constexpr Vec2 kBottomLeft{0, 1};
constexpr Vec2 kMiddle{0.5f, 0.5f};

} // namespace

UIManager& GameplayHud::Build() {
    SceneObject& canvas = UiPieces::Canvas("Canvas", 0);
    UIManager& screens = canvas.AddComponent<UIManager>();
    BuildInPlay(canvas, screens);
    BuildRevive(canvas, screens);
    BuildTitleAndGameOver(canvas, screens);
    return screens;
}

void GameplayHud::BuildInPlay(SceneObject& canvas, UIManager& screens) {
    SceneObject& hud = UiPieces::Stretched("GameplayUI", canvas);
    screens.gameplayUI = &hud;

    SceneObject& stage = UiPieces::Element("StateUI", hud, kTop, {0, 120}, {600, 80});
    screens.stateUI = &stage;
    screens.stateTxt = &UiPieces::Text(UiPieces::Stretched("StateTxt", stage), "State: 1", 52, UiAlign::Centre, true);

    SceneObject& coins = UiPieces::Element("CoinUI", hud, kTopRight, {-130, 60}, {220, 72});
    screens.coinUI = &coins;
    UiPieces::Image(UiPieces::Element("CoinIcon", coins, {1, 0.5f}, {-36, 0}, {64, 64}), PictureNames::CoinIcon,
                    Color::White());
    screens.coinsTxt = &UiPieces::Text(UiPieces::Element("CoinsTxt", coins, {0, 0.5f}, {70, 0}, {140, 72}), "0", 44,
                                       UiAlign::Right, true);

    SceneObject& boss = UiPieces::Element("BossFightUI", hud, kTop, {0, 130}, {680, 140});
    screens.bossFightUI = &boss;
    UiPieces::Text(UiPieces::Element("BossFightTxt", boss, kTop, {0, 30}, {680, 60}), "BOSS FIGHT", 40,
                   UiAlign::Centre, true)
        .SetColor(kGold);
    screens.bossNameTxt =
        &UiPieces::Text(UiPieces::Element("BossNameTxt", boss, kTop, {0, 95}, {680, 64}), "", 48, UiAlign::Centre, true);
    boss.SetActive(false);

    SceneObject& knives = UiPieces::Element("KnifeCountUI", hud, kBottomLeft, {70, -330}, {60, 520});
    auto& grid = knives.AddComponent<engine::UiGridLayout>();
    grid.SetCellSize({24, 93});
    grid.SetSpacing({0, -48});
    grid.SetColumnCount(1);
    grid.SetStartCorner(engine::UiGridLayout::Corner::BottomLeft);
    grid.SetChildAlignment(UiAlign::Bottom);
    screens.knifeCountUI = &knives;

    screens.gameplayPanel = &UiPieces::Image(UiPieces::Stretched("GameplayPanel", canvas), "", kCoverColor);
}

void GameplayHud::BuildRevive(SceneObject& canvas, UIManager& screens) {
    SceneObject& revive = UiPieces::Element("ReviveUI", canvas, kMiddle, {0, 0}, {560, 720});
    UiPieces::Image(revive, PictureNames::Panel, kPanelColor);
    UiPieces::Text(UiPieces::Element("ReviveTxt", revive, kTop, {0, 110}, {520, 80}), "CONTINUE?", 56,
                   UiAlign::Centre, true)
        .SetColor(kTextColor);
    auto& ring = UiPieces::Image(UiPieces::Element("ReviveCoverImg", revive, kMiddle, {0, 40}, {240, 240}),
                                 PictureNames::CountdownRing, kGold);
    ring.SetFillMethod(engine::UiImage::FillMethod::Radial);
    screens.reviveUI = &revive;
    screens.reviveCoverImg = &ring;
    revive.SetActive(false);
}

void GameplayHud::BuildTitleAndGameOver(SceneObject& canvas, UIManager& screens) {
    SceneObject& panel = UiPieces::Element("GameOverUI", canvas, kMiddle, {0, 0}, {560, 720});
    UiPieces::Image(panel, PictureNames::Panel, kPanelColor);
    screens.gameOverUI = &panel;
    screens.gameNameTxt = &UiPieces::Text(UiPieces::Element("GameNameTxt", panel, kTop, {0, 150}, {520, 120}),
                                          "RIMSHOT", 88, UiAlign::Centre, true);
    screens.highestStateTxt = &UiPieces::Text(UiPieces::Element("HighestStateTxt", panel, kTop, {0, 200}, {520, 80}),
                                              "HIGHEST STATE: 0", 44, UiAlign::Centre, true);
    screens.playBtn = &UiPieces::Button("PlayBtn", panel, kMiddle, {0, 160}, "PLAY", [] {
        if (UIManager* ui = UIManager::Instance()) ui->PlayBtn();
    });
    screens.restartBtn = &UiPieces::Button("RestartBtn", panel, kMiddle, {0, 160}, "RESTART", [] {
        if (UIManager* ui = UIManager::Instance()) ui->RestartBtn(0);
    });
}
