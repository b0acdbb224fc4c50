/*
 * Builds the menu shown between plays as one tree of UI objects: the title panel, the game-over
 * panel, the mission board, and two rows of round buttons at the bottom. The builders keep no
 * state of their own. They store pointers to what the screen controller must change later in
 * UIManager's fields, and a click goes back to a UIManager method through ScreenButtons::Clicking,
 * except for rating, which goes to Rate_Control. Build has to make both panels before it sets up
 * their easing, and each row's clips must be filled by Drawer before one is played by name.
 */
#include "scenes/GameplayMenu.h"

#include "art/PictureNames.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiAnimator.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "scenes/MissionLayout.h"
#include "scenes/ScreenButtons.h"
#include "scenes/ScreenColors.h"
#include "scenes/UiPieces.h"
#include "screens/NextGoal.h"
#include "screens/CoinCounter.h"
#include "screens/Rate_Control.h"
#include "screens/UIManager.h"

using art::PictureNames;
using engine::SceneObject;
using engine::UiAlign;
using engine::Vec2;

namespace {

// Anchors are fractions of the parent with y growing downward, so {0.5, 1} is the middle of the
// bottom edge, and a positive y offset moves an element down.
constexpr Vec2 kMiddle{0.5f, 0.5f};
constexpr Vec2 kBottom{0.5f, 1};
constexpr Vec2 kTop{0.5f, 0};
// Shared by the wide buttons, the game name's box and the free coins slot. The slot and its button
// must stay the same size, or the one beneath would show round the edges.
constexpr Vec2 kListCell{420, 112};
// The title's and the game-over's panels sit low, under today's missions; the game-over's
// reaches down to the buttons' row.
constexpr float kTitleLower = 0;
// These two rooms make the title panel taller and also shift its centre, so a change here moves
// the lower edge and leaves the top alone.
constexpr float kBestLineRoom = 60;
constexpr float kWalletRoom = 100;
// The wallet's row: the wallet, today's challenge with its done-mark, and the share.
constexpr float kWalletRowY = 626;
// Offsets are from the panel's middle, 280 from either side. The challenge button spans 46 - 105 =
// -59 to 151 and the share button 212 - 56 = 156 to 268, which leaves 5 between them and 12 to the
// edge, so widening either one means moving its neighbours.
constexpr float kWalletX = -166;
constexpr Vec2 kChallengePlace{46, kWalletRowY};
constexpr Vec2 kChallengeSize{210, 88};
constexpr Vec2 kSharePlace{212, kWalletRowY};
constexpr Vec2 kShareSize{112, 88};
constexpr Vec2 kGameOverPlace{0, 50};
constexpr Vec2 kGameOverSize{560, 780};
// The game-over panel's buttons, from the top of the panel down.
constexpr float kFirstButtonY = 420;
// The centres fall at 420, 552 and 684. With buttons 112 high that leaves gaps of 20, and the last
// one ends at 684 + 56 = 740 in a panel of 780, so a fourth button needs a taller panel.
constexpr float kButtonStep = 132;
constexpr Vec2 kRowSize{680, 150};
// Four cells and their gaps take 4 * 144 + 3 * 24 = 648 of the row's 680, so a fifth visible
// button would not fit at this size.
constexpr Vec2 kRoundCell{144, 144};
constexpr float kRowSpacing = 24;
// A drawer row in view, and out of view below the screen.
constexpr Vec2 kRowShown{0, -118};
// The row's centre goes from 118 above the bottom edge to 220 below it, a slide of 338. At 150
// high, its top edge then rests 145 below the edge.
constexpr Vec2 kRowHidden{0, 220};
constexpr float kDrawerTime = 0.3f;

// One look for the play, restart, daily reward and free coins buttons, which differ in colour and
// icon.
UiPieces::ButtonLook Wide(engine::Color color, const char* icon) { return {color, kListCell, icon, 40}; }

// The place is left at zero because the row is made with the cell size and the spacing, and the
// buttons are put into it in the order they should appear.
SceneObject& Round(const char* name, SceneObject& row, engine::Color color, const char* icon,
                   std::function<void()> onClick) {
    return UiPieces::RoundButton(name, row, kMiddle, {}, color, icon, std::move(onClick));
}

// Moves and fades in a single clip: both tracks share the duration and the easing, so the row
// reaches its place and its final alpha together.
engine::UiAnimationClip Slide(const char* name, Vec2 from, Vec2 to, float alphaFrom, float alphaTo,
                              engine::UiEasing easing) {
    engine::UiAnimationClip clip;
    clip.name = name;
    clip.duration = kDrawerTime;
    clip.easing = easing;
    clip.position = engine::UiAnimationClip::Vec2Track{from, to};
    clip.alpha = engine::UiAnimationClip::FloatTrack{alphaFrom, alphaTo};
    return clip;
}

} // namespace

// The two panels come first, because the easing set up at the end reads their pointers from the
// screen controller, and BuildTitlePanel and BuildGameOverPanel are what fill them.
void GameplayMenu::Build(SceneObject& canvas, UIManager& screens) {
    SceneObject& menu = UiPieces::Stretched("GameOverUI", canvas);
    menu.GetComponent<engine::UiRect>()->SetKeepsToSafeArea(true);
    // Despite its name, this root holds the title panel, the mission board and both button rows as
    // well as the game-over panel.
    screens.gameOverUI = &menu;
    BuildTitlePanel(menu, screens);
    BuildGameOverPanel(menu, screens);
    screens.missionBoard = &MissionLayout::BuildBoard(menu);
    BuildServices(menu, screens);
    BuildSettings(menu, screens);
    UiPieces::EasesIn(menu, {screens.titlePanel, screens.gameOverPanel});
}

// The title panel: the logo over the game's name, the best stage (once there is one), play,
// and the wallet.
void GameplayMenu::BuildTitlePanel(SceneObject& menu, UIManager& screens) {
    // Room for the best stage's line under the name and the wallet under play, the panel's
    // top where it was.
    constexpr float kRoom = kBestLineRoom + kWalletRoom;
    // The extra 160 is split evenly about the centre, so the centre moves down by half of it. The
    // height becomes 700 and the centre 80, which puts the top at 80 - 350 = -270, the same as 540
    // high about 0.
    SceneObject& panel = UiPieces::Element("TitlePanel", menu, kMiddle, {0, kTitleLower + kRoom / 2}, {560, 540 + kRoom});
    UiPieces::Panel(panel, ScreenColors::kPanel);
    screens.titlePanel = &panel;
    screens.gameNameTxt =
        &UiPieces::Text(UiPieces::Element("GameNameTxt", panel, kTop, {0, 330}, kListCell), "RIMSHOT", 96, UiAlign::Centre, true);
    BuildLogo(screens.gameNameTxt->Object());
    screens.titleBestTxt = &UiPieces::Text(UiPieces::Element("TitleBestTxt", panel, kTop, {0, 414}, {520, 48}), "", 36,
                                           UiAlign::Centre, true);
    screens.titleBestTxt->SetColor(ScreenColors::kGold);
    screens.playBtn = &UiPieces::Button("PlayBtn", panel, kTop, {0, 512}, Wide(ScreenColors::kPlay, PictureNames::PlayIcon),
                                        "PLAY", ScreenButtons::Clicking(&UIManager::PlayBtn));
    screens.menuCoinsTxt = &UiPieces::CoinPill("MenuCoinUI", "MenuCoinsTxt", panel, kTop, {kWalletX, kWalletRowY});
    // The counter sits on the panel and is handed the text to write to, so the pill has to be made
    // before this line.
    panel.AddComponent<CoinCounter>().text = screens.menuCoinsTxt;
    BuildChallengeRow(panel, screens);
}

// Beside the wallet: today's challenge, with a check on its corner once it is cleared, and its
// result to share.
void GameplayMenu::BuildChallengeRow(SceneObject& panel, UIManager& screens) {
    SceneObject& daily = UiPieces::Button("DailyChallengeBtn", panel, kTop, kChallengePlace,
                                          {ScreenColors::kBonus, kChallengeSize, "", 34}, "DAILY",
                                          ScreenButtons::Clicking(&UIManager::DailyChallengeBtn));
    screens.dailyChallengeBtn = &daily;
    // A child of the button, pinned to its top right corner, so it moves and hides with the
    // button. The object is kept rather than the image, so that the mark can be switched on and
    // off as a whole.
    screens.dailyDoneIcon = &UiPieces::Icon("DailyDoneMark", daily, {1, 0}, {-4, 4}, {44, 44}, PictureNames::CheckIcon,
                                            ScreenColors::kGold).Object();
    screens.shareBtn = &UiPieces::Button("ShareBtn", panel, kTop, kSharePlace, {ScreenColors::kPlay, kShareSize, "", 28}, "SHARE",
                                         ScreenButtons::Clicking(&UIManager::ShareChallengeBtn));
}

// The game-over panel: a heading, the stage reached and the best, what the run earned and
// the next goal, then restart, the daily reward and the free coins, each in its own place.
void GameplayMenu::BuildGameOverPanel(SceneObject& menu, UIManager& screens) {
    SceneObject& panel = UiPieces::Element("GameOverPanel", menu, kMiddle, kGameOverPlace, kGameOverSize);
    UiPieces::Panel(panel, ScreenColors::kPanel);
    screens.gameOverPanel = &panel;
    UiPieces::Text(UiPieces::Element("GameOverTxt", panel, kTop, {0, 62}, {520, 84}), "GAME OVER", 68, UiAlign::Centre, true);
    screens.stageReachedTxt =
        &UiPieces::Text(UiPieces::Element("StageReachedTxt", panel, kTop, {0, 138}, {520, 60}), "STATE 1", 48, UiAlign::Centre, true);
    screens.highestStateTxt = &UiPieces::Text(UiPieces::Element("HighestStateTxt", panel, kTop, {0, 192}, {520, 48}),
                                              "HIGHEST STATE: 0", 36, UiAlign::Centre, true);
    screens.highestStateTxt->SetColor(ScreenColors::kGold);
    BuildRunResult(panel, screens);
    // RestartBtn takes an argument, so a small lambda supplies it where the other buttons pass the
    // method itself.
    screens.restartBtn =
        &UiPieces::Button("RestartBtn", panel, kTop, {0, kFirstButtonY}, Wide(ScreenColors::kPlay, PictureNames::RestartIcon), "RESTART",
                          ScreenButtons::Clicking([](UIManager& ui) { ui.RestartBtn(0); }));
    SceneObject& daily = UiPieces::Button("DailyRewardBtn", panel, kTop, {0, kFirstButtonY + kButtonStep},
                                          Wide(ScreenColors::kReward, PictureNames::GiftIcon), "Grap",
                                          ScreenButtons::Clicking(&UIManager::DailyRewardBtn));
    // Here the button component is kept instead of its object, and the text is looked up by the
    // child name Label. That name must match the one UiPieces::Button gives its text, or the
    // countdown has nothing to write to.
    screens.dailyRewardBtn = daily.GetComponent<engine::UiButton>();
    screens.dailyRewardText = daily.Find("Label")->GetComponent<engine::UiText>();
    // The slot and the button take the same place, and the slot is made first so that the button
    // lies over it. Moving one means moving the other.
    screens.freeCoinsWaitTxt = &BuildFreeCoinsSlot(panel, {0, kFirstButtonY + 2 * kButtonStep});
    screens.freeCoinsBtn = &UiPieces::Button("FreeCoinsBtn", panel, kTop, {0, kFirstButtonY + 2 * kButtonStep},
                                             Wide(ScreenColors::kBonus, PictureNames::VideoIcon), "FREE +10",
                                             ScreenButtons::Clicking(&UIManager::FreeCoinsBtn));
    // Switched off once its contents are in place. The title panel stays active, so the menu as
    // built shows the title.
    panel.SetActive(false);
}

// The run's coins and the new best side by side, the next skin to buy and its bar under them.
void GameplayMenu::BuildRunResult(SceneObject& panel, UIManager& screens) {
    // The coins' box spans -249 to 1 and the badge 9 to 239, so the two do not overlap even when
    // both are shown.
    screens.runCoinsTxt = &UiPieces::Text(UiPieces::Element("RunCoinsTxt", panel, kTop, {-124, 248}, {250, 48}), "+0 COINS",
                                          34, UiAlign::Centre, true);
    SceneObject& best = UiPieces::Element("NewBestUI", panel, kTop, {124, 248}, {230, 54});
    UiPieces::Image(best, PictureNames::Button, ScreenColors::kDanger);
    UiPieces::Text(UiPieces::Element("NewBestTxt", best, kMiddle, {0, -3}, {230, 54}), "NEW BEST", 32, UiAlign::Centre, true);
    screens.newBestUI = &best;
    // Hidden as built, so a run that sets no new best shows no badge. Its place in the panel stays
    // empty.
    best.SetActive(false);
    SceneObject& goal = UiPieces::Element("NextGoalUI", panel, kTop, {0, 318}, {480, 70});
    NextGoal& next = goal.AddComponent<NextGoal>();
    next.goalTxt = &UiPieces::Text(UiPieces::Element("NextGoalTxt", goal, kTop, {0, 18}, {480, 36}), "", 28, UiAlign::Centre, true);
    UiPieces::Image(UiPieces::Element("NextGoalTrack", goal, kTop, {0, 54}, {440, 14}), "", ScreenColors::kTrack);
    // The bar has the track's exact place and size and is made after it, so it lies on top.
    // Horizontal filling shows part of the bar across its width, and the uncovered rest of the
    // track reads as what is still to earn.
    next.bar = &UiPieces::Image(UiPieces::Element("NextGoalBar", goal, kTop, {0, 54}, {440, 14}), "", ScreenColors::kGold);
    next.bar->SetFillMethod(engine::UiImage::FillMethod::Horizontal);
}

// Where the free coins are offered, greyed while they are not, with the wait: the button
// covers it.
engine::UiText& GameplayMenu::BuildFreeCoinsSlot(SceneObject& panel, Vec2 place) {
    // Only the text is handed back for the wait to be written in. The slot itself is not kept by
    // the screen controller, since hiding the button is enough to reveal it.
    SceneObject& slot = UiPieces::Element("FreeCoinsSlot", panel, kTop, place, kListCell);
    UiPieces::Image(slot, PictureNames::Button, ScreenColors::kPill);
    engine::UiText& wait = UiPieces::Text(UiPieces::Stretched("Label", slot), "FREE +10 IN 10:00", 34, UiAlign::Centre, true);
    wait.SetColor(ScreenColors::kQuiet);
    return wait;
}

// A knife in a target over the game's name, shown and hidden with it.
void GameplayMenu::BuildLogo(SceneObject& name) {
    // Offsets are from the top of the name's box, which lies at 330 - 56 = 274 in the panel. The
    // target therefore spans 14 to 234 and the knife 152 to 276, so the knife overlaps the disc's
    // lower part. It is made second to lie in front.
    UiPieces::Icon("Logo", name, {0.5f, 0}, {0, -150}, {220, 220}, PictureNames::Target);
    UiPieces::Icon("LogoKnife", name, {0.5f, 0}, {0, -60}, {32, 124}, PictureNames::KnifeIcon);
}

// Built in its shown place, unlike the settings row, so the menu opens with these buttons in view.
void GameplayMenu::BuildServices(SceneObject& menu, UIManager& screens) {
    SceneObject& row = UiPieces::Row("ServicesBtns", menu, kBottom, kRowShown, kRowSize, kRoundCell, kRowSpacing);
    Round("SettingBtn", row, ScreenColors::kQuiet, PictureNames::SettingsIcon, ScreenButtons::Clicking(&UIManager::SettingBtn));
    Round("CharacterBtn", row, ScreenColors::kReward, PictureNames::ShopIcon,
          ScreenButtons::Clicking(&UIManager::CharacterBtn));
    Round("RecordsBtn", row, ScreenColors::kGo, PictureNames::CheckIcon, ScreenButtons::Clicking(&UIManager::RecordsBtn));
    // Made with an empty handler, because the real one needs the Rate_Control, which can be added
    // only once the button exists. The lambda holds it by reference, which works because both live
    // on the same object.
    SceneObject& rate = Round("RateBtn", row, ScreenColors::kGold, PictureNames::StarIcon, {});
    Rate_Control& rating = rate.AddComponent<Rate_Control>();
    rate.GetComponent<engine::UiButton>()->AddOnClick(ScreenButtons::Clicking([&rating](UIManager&) { rating.btnRate(); }));
    // Drawer fills the two clips in the screen controller as well as making the animator, so the
    // clip's name can be read on the next statement but not before.
    screens.servicesAnim = &Drawer(row, screens.servicesBtns_Show, screens.servicesBtns_Hide, "ServicesBtns_Show",
                                   "ServicesBtns_Hide");
    screens.servicesAnim->Play(screens.servicesBtns_Show.name, 1);
}

// Each switch has its on look and its off look; the screen controller shows the one that
// matches the sound manager's switch (and the reduced-motion setting's).
void GameplayMenu::BuildSettings(SceneObject& menu, UIManager& screens) {
    // Starts in its hidden place, which is also where the hide clip played below ends, so the row
    // and its animator agree from the start.
    SceneObject& row = UiPieces::Row("SettingBtns", menu, kBottom, kRowHidden, kRowSize, kRoundCell, kRowSpacing);
    // Both looks of a switch share one toggle handler, so a click does the same thing whichever
    // look is showing.
    auto sound = ScreenButtons::Clicking(&UIManager::ToggleSound);
    auto music = ScreenButtons::Clicking(&UIManager::ToggleMusic);
    screens.soundOnBtn = &Round("SoundOnBtn", row, ScreenColors::kPlay, PictureNames::SoundOnIcon, sound);
    screens.soundOffBtn = &Round("SoundOffBtn", row, ScreenColors::kQuiet, PictureNames::SoundOffIcon, sound);
    screens.musicOnBtn = &Round("MusicOnBtn", row, ScreenColors::kPlay, PictureNames::MusicOnIcon, music);
    screens.musicOffBtn = &Round("MusicOffBtn", row, ScreenColors::kQuiet, PictureNames::MusicOffIcon, music);
    auto motion = ScreenButtons::Clicking(&UIManager::ToggleMotion);
    screens.motionOnBtn = &Round("MotionOnBtn", row, ScreenColors::kPlay, PictureNames::MotionOnIcon, motion);
    screens.motionOffBtn = &Round("MotionOffBtn", row, ScreenColors::kQuiet, PictureNames::MotionOffIcon, motion);
    // One look of each pair has to be inactive: three switches and the back button make the four
    // cells the row has room for. The on looks are just the starting state.
    screens.soundOffBtn->SetActive(false);
    screens.musicOffBtn->SetActive(false);
    screens.motionOffBtn->SetActive(false);
    Round("BackBtn", row, ScreenColors::kQuiet, PictureNames::BackIcon, ScreenButtons::Clicking(&UIManager::BackBtn));
    screens.settingAnim = &Drawer(row, screens.settingBtns_Show, screens.settingBtns_Hide, "SettingBtns_Show",
                                  "SettingBtns_Hide");
    screens.settingAnim->Play(screens.settingBtns_Hide.name, 1);
}

// The clips are references to the caller's own, filled here before they are added to the animator.
// The caller can then play either one by its name. The show clip eases with a slight overshoot as
// it arrives, and the hide clip gathers speed as it leaves.
engine::UiAnimator& GameplayMenu::Drawer(SceneObject& row, engine::UiAnimationClip& show, engine::UiAnimationClip& hide,
                                         const char* showName, const char* hideName) {
    show = Slide(showName, kRowHidden, kRowShown, 0, 1, engine::UiEasing::BackOut);
    hide = Slide(hideName, kRowShown, kRowHidden, 1, 0, engine::UiEasing::QuadIn);
    auto& animator = row.AddComponent<engine::UiAnimator>();
    animator.AddClip(show);
    animator.AddClip(hide);
    return animator;
}
