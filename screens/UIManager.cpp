/*
 * Turns phase changes, button presses and a per-frame look at the managers into what the HUD and
 * the menus show. Start chooses between the title and the play HUD; from then on
 * HandleGameStateChanged picks the screen for each phase. Whatever takes time (the wait for the
 * cue, the fades, the countdown, a payout) runs as a sequence, so the stage, the coins and the new
 * best are copied into fields at the change itself and read after the wait. The revive panel's
 * visibility is shared state too: hiding it is how a button tells the countdown to stop.
 */
#include "screens/UIManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ads/AdsManager.h"
#include "ads/Constants.h"
#include "audio/SoundManager.h"
#include "economy/ChallengeRecord.h"
#include "economy/CoinManager.h"
#include "economy/PlayReport.h"
#include "economy/DailyRewardManager.h"
#include "engine/core/Scenes.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/UiAnimator.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "field/DynamicKnifeController.h"
#include "field/ReducedMotion.h"
#include "field/TargetController.h"
#include "game/DailyChallenge.h"
#include "game/GameManager.h"
#include "game/StageSelector.h"
#include "game/StateManager.h"
#include "screens/FailureCue.h"
#include "screens/MissionBoard.h"
#include "screens/RecordsPanel.h"
#include "screens/SignedText.h"
#include "screens/UpperText.h"

namespace {

// After the failure cue, the revive offer or the game-over panel.
constexpr float kAfterCue = 0.4f;
// Counted from the stage's clear to the start of the fade; with kFadingTime the reload is asked
// for about 1.5 + 1.0 = 2.5 s after the clear.
constexpr float kFinishFadeDelay = 1.5f;
constexpr float kFadingTime = 1.0f;
// Shared by the game-over panel's absence and the "+N" pop, so that both last equally long.
constexpr float kRewardPanelPause = 3.0f;
// Given both to the wallet's count-up and to the flying coins, so that the counter starts to move
// with them.
constexpr float kRewardCoinsDelay = 0.5f;
constexpr float kTickPulseSeconds = 0.25f;
constexpr int kFreeCoins = 10;
constexpr const char* kShopScene = "Character";
constexpr float kShopLoadDelay = 0.5f;

using QuillmereGames::SoundManager;

void Show(engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void ShowText(engine::UiText* text, bool shown) {
    if (text) text->Object().SetActive(shown);
}

void SetText(engine::UiText* text, std::string value) {
    if (text) text->SetText(std::move(value));
}

void PlayState(engine::UiAnimator* animator, const engine::UiAnimationClip& clip) {
    if (animator) animator->Play(clip.name);
}

// The one of a pair of looks that matches the switch.
void ShowPair(engine::SceneObject* onLook, engine::SceneObject* offLook, bool on) {
    Show(onLook, on);
    Show(offLook, !on);
}

// Nothing is waited for or answered: the callers go on in the same way whether or not an
// advertisement comes up, and also with no AdsManager.
void AskForInterstitial() {
    if (AdsManager* ads = AdsManager::instance()) ads->ShowNormalAd();
}

} // namespace

void UIManager::Awake() {
    instance_.Take(*this);
    Listen(GameManager::GameStateChanged, &UIManager::HandleGameStateChanged);
}

void UIManager::Start() {
    ShowVideoIcons();
    Show(reviveUI, false);
    // A restart goes past the title altogether. ShowChallenge is not reached then, so
    // challengeDay_ stays kNoDay and FollowTheDay has nothing to do.
    if (GameManager::IsRestart()) {
        Show(gameOverUI, false);
        Show(gameplayUI, true);
        return;
    }
    Show(gameplayUI, false);
    Show(gameOverUI, true);
    Show(titlePanel, true);
    Show(gameOverPanel, false);
    ShowText(highestStateTxt, false);
    if (dailyRewardBtn) dailyRewardBtn->Object().SetActive(false);
    Show(freeCoinsBtn, false);
    Show(restartBtn, false);
    Show(playBtn, true);
    ShowTitleBest();
    ShowChallenge();
    if (missionBoard) missionBoard->ShowStreak(true);
    // The day's challenge cleared: its coins are seen flying in over the field, the cover
    // lifted for good (play's own fade then finds nothing to fade).
    if (const int paid = GameManager::TakeChallengePayout()) {
        SoundManager::PlayIfPresent(&SoundManager::rewarded);
        StartSequence(FadingOutGameplayPanel());
        ShowPayout(paid);
    }
}

void UIManager::ShowChallenge() {
    // The day is read once and kept, so the check and the share button speak of the same day even
    // if midnight passes between the two lines. ShareChallengeBtn uses the kept day as well.
    challengeDay_ = QuillmereGames::DailyMissions::Today();
    Show(dailyDoneIcon, QuillmereGames::ChallengeRecord::Done(challengeDay_));
    Show(shareBtn, QuillmereGames::ChallengeRecord::Of(challengeDay_).tried);
}

void UIManager::FollowTheDay() {
    if (challengeDay_ != kNoDay && QuillmereGames::DailyMissions::Today() != challengeDay_) ShowChallenge();
}

void UIManager::ShowTitleBest() {
    QuillmereGames::StateManager* progress = QuillmereGames::StateManager::Instance();
    // Without a StateManager the best counts as 0, which hides the text just as it does for a new
    // player.
    const int best = progress ? progress->HighestState() : 0;
    ShowText(titleBestTxt, best > 0);
    SetText(titleBestTxt, "BEST STATE " + std::to_string(best));
}

void UIManager::ShowVideoIcons() {
    // The icon is found by its object's name, so a button whose child is not called "Icon" is
    // passed over and keeps its look.
    for (engine::SceneObject* button : {reviveBtn, freeCoinsBtn})
        if (engine::SceneObject* icon = button ? button->Find("Icon") : nullptr) icon->SetActive(Constants::AdsDrawn);
}

void UIManager::Update() {
    WatchForTheFirstStick();
    ShowSwitches();
    ShowDailyReward();
    ShowFreeCoinsWait();
    FollowTheDay();
}

// Minutes and seconds of play, rounded up, so that it says 0:00 only once they are offered.
void UIManager::ShowFreeCoinsWait() {
    QuillmereGames::CoinManager* wallet = QuillmereGames::CoinManager::Instance();
    if (!wallet || !freeCoinsWaitTxt) return;
    // Rounding up comes before the split into minutes and seconds: 371.2 s becomes 372 and reads
    // 6:12, and the last 0.3 s still reads 0:01.
    const int seconds = static_cast<int>(std::ceil(wallet->FreeCoinsWait()));
    char wait[48];
    std::snprintf(wait, sizeof wait, "FREE +%d IN %d:%02d", kFreeCoins, seconds / 60, seconds % 60);
    SetText(freeCoinsWaitTxt, wait);
}

// A keyboard's player is told the key too; a phone's (or a phone's browser's) only the tap.
void UIManager::ShowHint() {
    if (!hintTxt) return;  // a reference the scene leaves empty is skipped
    // A key never written reads as 0, so the hint shows; WatchForTheFirstStick writes the 1 that
    // keeps it hidden from then on.
    const bool shown = engine::Preferences::Current().GetInt(kFirstStickKey, 0) != 1;
    hintTxt->Object().SetActive(shown);
    const std::string& system = engine::Platform::SystemName();
    const bool touchOnly = system == "Android" || system == "iOS";
    hintTxt->SetText(touchOnly ? "TAP TO THROW" : "TAP OR PRESS SPACE TO THROW");
}

// Once a knife rides the target the hint has done its work, for good.
void UIManager::WatchForTheFirstStick() {
    // The hint's own visibility is the switch for this watch: once it is hidden, the knives are no
    // longer walked through each frame.
    if (!hintTxt || !hintTxt->Object().ActiveSelf()) return;
    GameManager* game = GameManager::Instance();
    if (!game || !game->targetControl)
        return engine::Log::WarningOnce("Screens: no GameManager with a target in the scene; the hint stays");
    for (const engine::Ref<DynamicKnifeController>& knife : game->Knives()) {
        // A knife counts as stuck when its parent is the target's object. Those in hand or in
        // flight have another parent, and empty references in the list are passed over.
        if (!knife || knife->Object().Parent() != &game->targetControl->Object()) continue;
        engine::Preferences::Current().SetInt(kFirstStickKey, 1);
        hintTxt->Object().SetActive(false);
        return;
    }
}

void UIManager::ShowSwitches() {
    ShowPair(motionOnBtn, motionOffBtn, !ReducedMotion::On());
    SoundManager* sounds = SoundManager::Instance();
    if (!sounds) return engine::Log::WarningOnce("Screens: no SoundManager in the scene; the sound switches show nothing");
    ShowPair(musicOnBtn, musicOffBtn, !sounds->IsMusicOff());
    ShowPair(soundOnBtn, soundOffBtn, !sounds->IsMuted());
}

// "Grap" while the reward is due; otherwise the wait as hours:minutes:seconds, days left out.
void UIManager::ShowDailyReward() {
    QuillmereGames::DailyRewardManager* reward = QuillmereGames::DailyRewardManager::Instance();
    if (!reward) return engine::Log::WarningOnce("Screens: no DailyRewardManager in the scene; the daily reward shows nothing");
    bool due = reward->CanRewardNow();
    if (due) {
        SetText(dailyRewardText, "Grap");
    } else {
        // The parts are not padded with zeros: a wait of 2 hours, 3 minutes and 4 seconds reads
        // "2:3:4".
        TimeSpan wait = reward->TimeUntilNextReward();
        SetText(dailyRewardText, std::to_string(wait.Hours()) + ":" + std::to_string(wait.Minutes()) + ":" +
                                     std::to_string(wait.Seconds()));
    }
    if (dailyRewardBtn) dailyRewardBtn->SetInteractable(due);
}

void UIManager::UpdateKnifesImg(int knifeCount, engine::Color disableColor, engine::Color enableColor) {
    if (!knifeCountUI) return;  // a reference the scene leaves empty is skipped
    // Made signed before the subtraction below, which may go under zero.
    int n = static_cast<int>(knifeCountUI->ChildCount());
    // The number of icons shown as spent, counted from the first child. With 8 icons and 3 knives
    // left, k is 5: icons 0 to 4 take the disable colour, 5 to 7 the enable colour, and the text
    // says 3. The clamp holds the odd cases: 10 knives on 8 icons give k = 0 and the text 8, a
    // negative count gives k = 8 and the text 0.
    int k = std::clamp(n - knifeCount, 0, n);
    for (int i = 0; i < n; ++i) {
        if (auto* image = knifeCountUI->Child(static_cast<std::size_t>(i))->GetComponent<engine::UiImage>())
            image->SetColor(i < k ? disableColor : enableColor);
    }
    ShowText(knifeCountTxt, n > kKnivesCountedFrom);
    SetText(knifeCountTxt, "\u00D7" + std::to_string(n - k));
}

void UIManager::SetBossName(const std::string& name) {
    SetText(bossNameTxt, UpperText(name));
}

// An empty line hides the text's object, so a boss without one leaves no trace of the boss before
// it.
void UIManager::SetBossBehaviour(const std::string& line) {
    SetText(bossBehaviourTxt, line);
    if (bossBehaviourTxt) bossBehaviourTxt->Object().SetActive(!line.empty());
}

void UIManager::DisableGameOverUI() { StartSequence(DisableAndEnableGameOverUI()); }

engine::Sequence UIManager::DisableAndEnableGameOverUI() {
    Show(gameOverUI, false);
    co_await engine::Wait(kRewardPanelPause);
    Show(gameOverUI, true);
}

engine::Sequence UIManager::ShowRewardPop(int amount) {
    if (!rewardPopTxt) co_return;
    rewardPopTxt->SetText(SignedText(amount));
    rewardPopTxt->Object().SetActive(true);
    co_await engine::Wait(kRewardPanelPause);
    rewardPopTxt->Object().SetActive(false);
}

void UIManager::PlayButtonSound() {
    SoundManager::PlayIfPresent(&SoundManager::button);
}

// Only asks the game manager; the HUD itself changes when the Playing phase arrives in
// HandleGameStateChanged.
void UIManager::PlayBtn() {
    if (GameManager* game = GameManager::Instance()) game->PlayingGame();
}

void UIManager::RestartBtn(float delay) {
    if (GameManager* game = GameManager::Instance()) game->LoadScene(engine::Scenes::ActiveName(), delay);
}

void UIManager::DailyChallengeBtn() {
    if (GameManager* game = GameManager::Instance()) game->PlayChallenge();
}

void UIManager::ShareChallengeBtn() {
    engine::Platform::Share(QuillmereGames::ChallengeRecord::ShareText(challengeDay_, Constants::ShareUrl));
}

void UIManager::CharacterBtn() {
    if (GameManager* game = GameManager::Instance()) game->LoadScene(kShopScene, kShopLoadDelay);
}

void UIManager::RecordsBtn() {
    if (recordsPanel) recordsPanel->Open();
}

// The two button groups trade places, and BackBtn plays the opposite pair, so a change to one
// handler needs its match in the other.
void UIManager::SettingBtn() {
    PlayState(servicesAnim, servicesBtns_Hide);
    PlayState(settingAnim, settingBtns_Show);
}

void UIManager::BackBtn() {
    PlayState(settingAnim, settingBtns_Hide);
    PlayState(servicesAnim, servicesBtns_Show);
}

void UIManager::ToggleSound() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->ToggleMute();
}

void UIManager::ToggleMusic() {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->ToggleMusic();
}

void UIManager::ToggleMotion() { ReducedMotion::Toggle(); }

void UIManager::DailyRewardBtn() {
    QuillmereGames::DailyRewardManager* reward = QuillmereGames::DailyRewardManager::Instance();
    if (!reward) return engine::Log::WarningOnce("Screens: no DailyRewardManager in the scene; the daily reward pays nothing");
    QuillmereGames::CoinManager* wallet = QuillmereGames::CoinManager::Instance();
    // Drawn once, before the writes, so that the amount added to the wallet and the amount shown
    // are the same.
    const int amount = reward->GetRandomReward();
    // The coins are the wallet's in the same commit that takes the reward (with a mission's
    // to take it); ShowPayout only shows them arriving.
    engine::PreferenceStore& store = engine::Preferences::Current();
    store.WriteTogether([&] {
        reward->ResetNextRewardTime();
        if (wallet) wallet->AddCoins(amount);
        PlayReport::Tell(PlayFact::DailyRewardTaken);
    });
    store.Flush();
    ShowPayout(amount);
}

// Coins already in the wallet shown arriving: the panel steps aside while "+N" shows large
// and the coins fly in, the counter counting them up.
void UIManager::ShowPayout(int amount) {
    if (QuillmereGames::CoinManager* wallet = QuillmereGames::CoinManager::Instance()) wallet->CountUp(amount, kRewardCoinsDelay);
    StartSequence(ShowRewardPop(amount));
    if (GameManager* game = GameManager::Instance()) game->CreateCoinsForReward(amount, kRewardCoinsDelay);
}

void UIManager::FreeCoinsBtn() {
    QuillmereGames::CoinManager* wallet = QuillmereGames::CoinManager::Instance();
    // Asked again at the press, since the button's visibility was set when the game-over panel
    // opened and is not refreshed each frame.
    if (!wallet || !wallet->FreeCoinsOffered()) return;  // no wallet, or not offered yet
    AskForInterstitial();
    Show(freeCoinsBtn, false);
    wallet->TakeFreeCoins(kFreeCoins);
    isWatchAdToContinue_ = false;
}

void UIManager::ReviveBtn() {
    Show(reviveUI, false);
    AskForInterstitial();
    if (GameManager* game = GameManager::Instance()) game->Revive();
    isWatchAdToContinue_ = true;
}

void UIManager::SkipBtn() {
    Show(reviveUI, false);
    if (GameManager* game = GameManager::Instance()) game->GameOver();
}

// A stage ends in a loss when play gives way to the revive offer or to a game over; the
// game over that ends a revive offer follows a cue already played.
void UIManager::HandleGameStateChanged(GameState state) {
    // Must be worked out before lastPhase_ is overwritten. Playing to Revive is a loss; the Revive
    // to GameOver that may follow is not a second one, so it plays no cue, keeps the stageReached_
    // of the first and opens the panel with a delay of 0. Playing straight to GameOver is a loss
    // and waits kAfterCue.
    const bool lost = lastPhase_ == GameState::Playing && (state == GameState::Revive || state == GameState::GameOver);
    lastPhase_ = state;
    if (lost) {
        if (failureCue && !quietLoss_) failureCue->Play();
        QuillmereGames::StateManager* progress = QuillmereGames::StateManager::Instance();
        stageReached_ = progress ? progress->CurrentState() : 0;
    }
    if (state != GameState::Playing && hintTxt) hintTxt->Object().SetActive(false);  // not under a panel
    // Done here and not in ShowGameOverUI, which may begin its work 0.4 s later, when the run's
    // counts may already have started again.
    if (state == GameState::GameOver) KeepRunResult();
    switch (state) {
    case GameState::Playing: ShowPlayingHud(); break;
    case GameState::Revive: StartSequence(ShowReviveUI(kAfterCue)); break;
    case GameState::GameOver: StartSequence(ShowGameOverUI(lost ? kAfterCue : 0)); break;
    case GameState::FinishState: StartSequence(FadingInGameplayPanel(kFinishFadeDelay)); break;
    case GameState::Prepare: break;
    }
}

void UIManager::KeepRunResult() {
    QuillmereGames::StateManager* progress = QuillmereGames::StateManager::Instance();
    QuillmereGames::CoinManager* wallet = QuillmereGames::CoinManager::Instance();
    newBest_ = progress && progress->BestMovedThisRun();
    runCoins_ = wallet ? wallet->RunEarned() : 0;
}

// The run's coins, and its new best with a fanfare.
void UIManager::ShowRunResult() {
    SetText(runCoinsTxt, SignedText(runCoins_) + " COINS");
    Show(newBestUI, newBest_);
    if (newBest_) SoundManager::PlayIfPresent(&SoundManager::rewarded);
}

void UIManager::ShowPlayingHud() {
    Show(gameOverUI, false);
    Show(reviveUI, false);
    Show(gameplayUI, true);
    GameManager* game = GameManager::Instance();
    // The challenge plays under the boss banner, which names it and its twist.
    bool boss = game && (game->IsBossState() || game->IsChallenge());
    SetText(bossFightTxt, game && game->IsChallenge() ? "TODAY" : "BOSS FIGHT");
    Show(stateUI, !boss);
    Show(coinUI, !boss);
    Show(bossFightUI, boss);
    ShowHint();
    if (!boss) {
        QuillmereGames::StateManager* progress = QuillmereGames::StateManager::Instance();
        const int stage = progress ? progress->CurrentState() : 0;
        SetText(stateTxt, "State: " + std::to_string(stage));
        // With no boss stored this is 0, which lies ahead of no stage from 1 on; the pips then
        // answer false and their row is hidden.
        const int nextBoss = engine::Preferences::Current().GetInt(StageSelector::BossState_PPK, 0);
        Show(stagePipsUI, stagePips.Show(stage, nextBoss));
    }
    StartSequence(FadingOutGameplayPanel());
}

engine::Sequence UIManager::ShowGameOverUI(float delay) {
    co_await engine::Wait(delay);
    SoundManager::PlayIfPresent(&SoundManager::gameOverTune);
    Show(gameplayUI, false);
    Show(gameOverUI, true);
    Show(titlePanel, false);
    Show(gameOverPanel, true);
    ShowText(gameNameTxt, false);
    if (missionBoard) missionBoard->ShowStreak(false);
    // The day's challenge has no stage number of its own.
    GameManager* game = GameManager::Instance();
    // Uses the number kept at the loss, not the manager's current one, which the game over has
    // reset by now.
    SetText(stageReachedTxt, game && game->IsChallenge() ? DailyChallenge::kName : "STATE " + std::to_string(stageReached_));
    ShowText(highestStateTxt, true);
    QuillmereGames::StateManager* progress = QuillmereGames::StateManager::Instance();
    SetText(highestStateTxt, "HIGHEST STATE: " + std::to_string(progress ? progress->HighestState() : 0));
    ShowRunResult();
    Show(playBtn, false);
    Show(restartBtn, true);
    if (dailyRewardBtn) dailyRewardBtn->Object().SetActive(true);
    QuillmereGames::CoinManager* wallet = QuillmereGames::CoinManager::Instance();
    Show(freeCoinsBtn, wallet && wallet->FreeCoinsOffered());
}

engine::Sequence UIManager::ShowReviveUI(float delay) {
    co_await engine::Wait(delay);
    Show(reviveUI, true);
    // Started only after the panel is shown: the countdown gives up on the first frame it finds
    // the panel hidden, and the wait for the cue must not eat into the player's time.
    StartSequence(ReviveCountDown());
}

// The offer ends when its time is up (a game over) or when a choice hides the panel. Each
// second it begins ticks, the first at once.
engine::Sequence UIManager::ReviveCountDown() {
    float t = 0;
    // Starting before at -1 makes the step to 0 count as a new second, which gives the first tick.
    // With a wait of 3 s the ticks come at 0, 1 and 2; at 3 the time check ends the loop before
    // another can play.
    for (float before = -1;; before = t, t += engine::Time::DeltaTime()) {
        GameManager* game = GameManager::Instance();
        // Read anew each frame; with no game manager the wait is 0 and the offer closes at once.
        float wait = game ? game->reviveWaitTime : 0;
        if (t >= wait) {
            if (reviveCoverImg) reviveCoverImg->SetFillAmount(0);
            Show(reviveUI, false);
            if (game) game->GameOver();
            co_return;
        }
        if (!reviveUI || !reviveUI->ActiveInHierarchy()) co_return;
        if (TickEachSecond(before, t)) StartSequence(PulseCountdown());
        // The time check above has returned unless t is below wait, and t is never negative, so
        // wait is above zero in this division. The ring empties evenly: 1 s into a wait of 4 s
        // leaves 0.75.
        if (reviveCoverImg) reviveCoverImg->SetFillAmount(1 - std::clamp(t / wait, 0.0f, 1.0f));
        co_await engine::NextFrame();
    }
}

bool UIManager::TickEachSecond(float before, float after) {
    // Compares whole seconds: 0.98 to 1.01 goes from 0 to 1 and ticks, 1.01 to 1.03 does not. A
    // long frame from 0.9 to 2.1 gives one tick, not two.
    if (std::floor(after) <= std::floor(before)) return false;
    SoundManager::PlayIfPresent(&SoundManager::tick);
    return true;
}

// Seen as well as heard: the ring lights up white and goes back to its colour.
engine::Sequence UIManager::PulseCountdown() {
    if (!reviveCoverImg) co_return;
    // The ring's own colour is read before the first white is set, as it is both the end of the
    // blend and what is put back.
    const engine::Color colour = reviveCoverImg->GetColor();
    for (float t = 0; t < kTickPulseSeconds; t += engine::Time::DeltaTime()) {
        reviveCoverImg->SetColor(engine::Color::Lerp(engine::Color::White(), colour, t / kTickPulseSeconds));
        co_await engine::NextFrame();
    }
    // The loop leaves at or past the full time without a last blend, so the exact colour is set
    // here.
    reviveCoverImg->SetColor(colour);
}

engine::Sequence UIManager::FadingOutGameplayPanel() {
    if (!gameplayPanel) co_return;
    gameplayPanel->Object().SetActive(true);
    // The fade starts from whatever colour the cover has now, so one that is already clear stays
    // clear for the second this takes.
    engine::Color start = gameplayPanel->GetColor();
    for (float t = 0; t < kFadingTime;) {
        t = StepCoverFade(t, start, 0);
        co_await engine::NextFrame();
    }
    // Switched off once clear, so that an invisible cover does not stay active over the field.
    gameplayPanel->Object().SetActive(false);
}

// The cover stays shown at the end: the reload begins the next stage behind it.
engine::Sequence UIManager::FadingInGameplayPanel(float delay) {
    co_await engine::Wait(delay);
    if (gameplayPanel) {
        gameplayPanel->Object().SetActive(true);
        engine::Color start = gameplayPanel->GetColor();
        for (float t = 0; t < kFadingTime;) {
            t = StepCoverFade(t, start, 1);
            co_await engine::NextFrame();
        }
    }
    // Outside the test for the cover, so that a scene without one still goes on to the next stage,
    // just without the fade.
    if (GameManager* game = GameManager::Instance()) game->LoadScene(engine::Scenes::ActiveName(), 0);
}

// Both fades test gameplayPanel before they call this, and it relies on that. Only the alpha
// moves, since the end colour is the start with another alpha: fading out from 1, t = 0.5 gives
// 0.5. The clamp makes a long last frame land on endAlpha exactly, while the t handed back may
// pass kFadingTime, which ends the caller's loop.
float UIManager::StepCoverFade(float t, engine::Color start, float endAlpha) {
    t += engine::Time::DeltaTime();
    gameplayPanel->SetColor(engine::Color::Lerp(start, start.WithAlpha(endAlpha), std::clamp(t / kFadingTime, 0.0f, 1.0f)));
    return t;
}
