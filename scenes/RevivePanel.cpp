/*
 * Builds the revive offer: a dimmed screen with a countdown ring, a button to continue and one to
 * decline. The pieces that change later are handed to UIManager through its fields, and the clicks
 * go back to its methods; continuing also tells the GameManager. The whole is left hidden, with
 * reviveUI as the handle for showing it.
 */
#include "scenes/RevivePanel.h"

#include "art/PictureNames.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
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
constexpr Vec2 kBottom{0.5f, 1};
// The panel stands below the target and the knives around it (whose lowest reach is about
// 770 pixels down the reference screen).
constexpr Vec2 kPanelOffset{0, -236};
constexpr Vec2 kPanelSize{640, 420};
constexpr Vec2 kRingSize{176, 176};
constexpr Vec2 kRingPlace{-196, 196};

// The revive choice hides the panel and ends the countdown; play then goes on.
void Continue(UIManager& screens) {
    // The panel is closed before play resumes; without a GameManager it still closes, but play is
    // not told to go on.
    screens.ReviveBtn();
    if (GameManager* game = GameManager::Instance()) game->SetContinueGame();
}

} // namespace

void RevivePanel::Build(SceneObject& canvas, UIManager& screens) {
    SceneObject& revive = UiPieces::Stretched("ReviveUI", canvas);
    UiPieces::Image(revive, "", ScreenColors::kDimField);
    SceneObject& safe = UiPieces::Stretched("ReviveSafeArea", revive);
    safe.GetComponent<engine::UiRect>()->SetKeepsToSafeArea(true);
    // Centred 236 above the safe area's bottom and 420 high, it reaches from 26 to 446 above that
    // edge.
    SceneObject& panel = UiPieces::Element("RevivePanel", safe, kBottom, kPanelOffset, kPanelSize);
    UiPieces::Panel(panel, ScreenColors::kPanel);
    UiPieces::Text(UiPieces::Element("ReviveTxt", panel, kTop, {0, 58}, {600, 72}), "CONTINUE?", 54, UiAlign::Centre,
                   true);
    BuildCountdown(panel, screens);
    BuildChoices(panel, screens);
    UiPieces::EasesIn(revive, {&panel});
    screens.reviveUI = &revive;
    revive.SetActive(false);
}

void RevivePanel::BuildCountdown(SceneObject& panel, UIManager& screens) {
    // The track lies under a gold ring of the same picture, place and size, so it shows wherever
    // the radial fill leaves the gold undrawn.
    UiPieces::Icon("ReviveTrack", panel, kTop, kRingPlace, kRingSize, PictureNames::CountdownRing, ScreenColors::kTrack);
    engine::UiImage& ring =
        UiPieces::Icon("ReviveCoverImg", panel, kTop, kRingPlace, kRingSize, PictureNames::CountdownRing, ScreenColors::kGold);
    ring.SetFillMethod(engine::UiImage::FillMethod::Radial);
    screens.reviveCoverImg = &ring;
    // Knife and gift text sit side by side within the ring: the knife spans -30 to -2 from its
    // centre, the text's box -2 to 62.
    UiPieces::Icon("ReviveKnife", panel, kTop, kRingPlace + Vec2{-16, 0}, {28, 108}, PictureNames::KnifeIcon);
    UiPieces::Text(UiPieces::Element("ReviveGiftTxt", panel, kTop, kRingPlace + Vec2{30, 6}, {64, 50}), "+1", 36,
                   UiAlign::Centre, true)
        .SetColor(ScreenColors::kGold);
}

void RevivePanel::BuildChoices(SceneObject& panel, UIManager& screens) {
    // Centred at 100 and 400 wide, the button starts at -100, 8 clear of the ring, which ends at
    // -196 + 88 = -108.
    screens.reviveBtn =
        &UiPieces::Button("ReviveBtn", panel, kTop, {100, 196}, {ScreenColors::kGo, {400, 120}, PictureNames::VideoIcon, 36},
                          "CONTINUE", ScreenButtons::Clicking(Continue));
    UiPieces::Button("SkipBtn", panel, kTop, {0, 348}, {ScreenColors::kQuiet, {300, 80}, "", 34}, "NO THANKS",
                     ScreenButtons::Clicking(&UIManager::SkipBtn));
}
