#include "scenes/RevivePanel.h"

#include "art/PictureNames.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/GameManager.h"
#include "scenes/ScreenButtons.h"
#include "scenes/ScreenColors.h"
#include "scenes/UiPieces.h"
#include "screens/UIManager.h"

using art::PictureNames;
using engine::SceneObject;
using engine::UiAlign;
using engine::Vec2;

namespace {

constexpr Vec2 kTop{0.5f, 0};
constexpr Vec2 kMiddle{0.5f, 0.5f};
constexpr Vec2 kRingSize{260, 260};

// The revive choice hides the panel and ends the countdown; play then goes on.
void Continue(UIManager& screens) {
    screens.ReviveBtn();
    if (GameManager* game = GameManager::Instance()) game->SetContinueGame();
}

} // namespace

void RevivePanel::Build(SceneObject& canvas, UIManager& screens) {
    SceneObject& revive = UiPieces::Stretched("ReviveUI", canvas);
    UiPieces::Image(revive, "", ScreenColors::kDim);
    SceneObject& panel = UiPieces::Element("RevivePanel", revive, kMiddle, {0, 0}, {560, 720});
    UiPieces::Image(panel, PictureNames::Panel, ScreenColors::kPanel);
    UiPieces::Text(UiPieces::Element("ReviveTxt", panel, kTop, {0, 96}, {520, 80}), "CONTINUE?", 60, UiAlign::Centre,
                   true);
    BuildCountdown(panel, screens);
    BuildChoices(panel);
    screens.reviveUI = &revive;
    revive.SetActive(false);
}

void RevivePanel::BuildCountdown(SceneObject& panel, UIManager& screens) {
    UiPieces::Icon("ReviveTrack", panel, kTop, {0, 320}, kRingSize, PictureNames::CountdownRing, ScreenColors::kTrack);
    engine::UiImage& ring =
        UiPieces::Icon("ReviveCoverImg", panel, kTop, {0, 320}, kRingSize, PictureNames::CountdownRing, ScreenColors::kGold);
    ring.SetFillMethod(engine::UiImage::FillMethod::Radial);
    screens.reviveCoverImg = &ring;
    UiPieces::Icon("ReviveKnife", panel, kTop, {-22, 320}, {40, 156}, PictureNames::KnifeIcon);
    UiPieces::Text(UiPieces::Element("ReviveGiftTxt", panel, kTop, {34, 330}, {80, 60}), "+1", 44, UiAlign::Centre, true)
        .SetColor(ScreenColors::kGold);
}

void RevivePanel::BuildChoices(SceneObject& panel) {
    UiPieces::Button("ReviveBtn", panel, kTop, {0, 538}, {ScreenColors::kGo, {420, 120}, PictureNames::VideoIcon, 40},
                     "CONTINUE", ScreenButtons::Clicking(Continue));
    UiPieces::Button("SkipBtn", panel, kTop, {0, 658}, {ScreenColors::kQuiet, {260, 80}, "", 34}, "NO THANKS",
                     ScreenButtons::Clicking(&UIManager::SkipBtn));
}
