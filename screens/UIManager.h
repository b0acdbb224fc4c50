#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/NewestWins.h"
#include "engine/ui/UiAnimationClip.h"
#include "game/GameHud.h"
#include "game/GameState.h"
#include "screens/StagePips.h"

namespace engine {
class SceneObject;
class UiAnimator;
class UiButton;
class UiImage;
class UiText;
}
class FailureCue;
class MissionBoard;
class RecordsPanel;

// The screen controller of the gameplay scene: the HUD (stage number or boss banner, coins,
// knife icons), the cover that fades out when play begins and in when a stage is cleared
// (then the scene reloads for the next stage), the revive offer with its countdown, and the
// panel that is the title screen on the first load and the game-over screen after a loss.
// Every frame it shows the daily reward's state, the free coins' wait and the sound and
// music switches as the managers hold them (the coins count themselves: CoinCounter), and
// the title's challenge marks anew once local midnight has passed. Its public handlers are
// what the scene's buttons do; none plays a sound but PlayButtonSound, which the layout
// binds beside them.
//
// A loss runs in one order. The failed knife falls out of view; at once the failure cue
// plays (FailureCue: a shake and a flash of the field, a sound). If the stage has not been
// continued, the game manager opens the revive phase and, once the cue is over, the revive
// offer comes alone over the frozen, dimmed field, its countdown ticking each second:
// continue (ReviveBtn, then the game manager's SetContinueGame: play on with the knife
// given back) or decline (SkipBtn, a game over). Declining or running out shows the
// game-over panel at once; a loss with no continue left shows it once the cue is over. The
// game-over panel offers no continue. The newest controller wins. References the scene
// leaves empty are skipped.
class UIManager : public engine::Cloneable<UIManager, engine::Behaviour>, public GameHud {
public:
    static UIManager* Instance() { return instance_.Get(); }

    engine::SceneObject* gameplayUI = nullptr;
    engine::SceneObject* stateUI = nullptr;
    engine::UiText* stateTxt = nullptr;
    // Under the stage number: the way to the next boss, hidden when no boss lies ahead.
    engine::SceneObject* stagePipsUI = nullptr;
    StagePips stagePips;
    engine::SceneObject* coinUI = nullptr;
    engine::UiText* coinsTxt = nullptr;
    engine::SceneObject* bossFightUI = nullptr;
    // The banner's badge: "BOSS FIGHT", or "TODAY" over the day's challenge.
    engine::UiText* bossFightTxt = nullptr;
    engine::UiText* bossNameTxt = nullptr;
    engine::UiText* bossBehaviourTxt = nullptr;
    engine::SceneObject* knifeCountUI = nullptr;
    // The knives left as a number beside the column, once the column is too long to count
    // at a glance (more than kKnivesCountedFrom icons).
    engine::UiText* knifeCountTxt = nullptr;
    static constexpr int kKnivesCountedFrom = 6;
    // The first-play hint ("TAP TO THROW"), shown in play until a knife first sticks on
    // this store (kFirstStickKey), then never again.
    engine::UiText* hintTxt = nullptr;
    static constexpr const char* kFirstStickKey = "FIRST_KNIFE_STUCK";
    engine::UiImage* gameplayPanel = nullptr;
    engine::SceneObject* reviveUI = nullptr;
    engine::UiImage* reviveCoverImg = nullptr;
    engine::SceneObject* gameOverUI = nullptr;
    // Within gameOverUI: the title's panel and the game over's, one shown at a time.
    engine::SceneObject* titlePanel = nullptr;
    engine::SceneObject* gameOverPanel = nullptr;
    engine::UiText* gameNameTxt = nullptr;
    // The title's best stage ("BEST STATE 185"), hidden before any stage was reached, and its
    // wallet.
    engine::UiText* titleBestTxt = nullptr;
    engine::UiText* menuCoinsTxt = nullptr;
    // Today's challenge on the title: its button, the button's check, shown once today's was
    // cleared, and the share of its result, shown once it was tried.
    engine::SceneObject* dailyChallengeBtn = nullptr;
    engine::SceneObject* dailyDoneIcon = nullptr;
    engine::SceneObject* shareBtn = nullptr;
    engine::UiText* highestStateTxt = nullptr;
    // The stage the run reached, on the game-over panel, the coins it earned ("+12 COINS"),
    // and the mark shown when it moved the best stage.
    engine::UiText* stageReachedTxt = nullptr;
    engine::UiText* runCoinsTxt = nullptr;
    engine::SceneObject* newBestUI = nullptr;
    engine::SceneObject* freeCoinsBtn = nullptr;
    // Under the button, while the free coins are not offered: "FREE +10 IN 6:12".
    engine::UiText* freeCoinsWaitTxt = nullptr;
    engine::UiButton* dailyRewardBtn = nullptr;
    // "+85" while a payout's coins come in (the daily reward's, or on the title the day's
    // challenge's first clear's) and the panel is away.
    engine::UiText* rewardPopTxt = nullptr;
    engine::UiText* dailyRewardText = nullptr;
    engine::SceneObject* playBtn = nullptr;
    engine::SceneObject* restartBtn = nullptr;
    // The revive offer's continue.
    engine::SceneObject* reviveBtn = nullptr;
    FailureCue* failureCue = nullptr;
    // Today's missions over the title (with the streak) and the game-over panel.
    MissionBoard* missionBoard = nullptr;
    // The achievements and the totals, over the menus.
    RecordsPanel* recordsPanel = nullptr;
    engine::SceneObject* soundOnBtn = nullptr;
    engine::SceneObject* soundOffBtn = nullptr;
    engine::SceneObject* musicOnBtn = nullptr;
    engine::SceneObject* musicOffBtn = nullptr;
    // The reduced-motion switch (ReducedMotion): the on look while the game moves fully.
    engine::SceneObject* motionOnBtn = nullptr;
    engine::SceneObject* motionOffBtn = nullptr;
    // Only their names are used, as the animators' state names.
    engine::UiAnimationClip servicesBtns_Show;
    engine::UiAnimationClip servicesBtns_Hide;
    engine::UiAnimationClip settingBtns_Hide;
    engine::UiAnimationClip settingBtns_Show;
    engine::UiAnimator* settingAnim = nullptr;
    engine::UiAnimator* servicesAnim = nullptr;

    // True after the revive choice, false after the free coins.
    bool IsWatchAdToContinue() const { return isWatchAdToContinue_; }

    // The last knifeCount icons take the enable colour, the ones before the disable colour.
    void UpdateKnifesImg(int knifeCount, engine::Color disableColor, engine::Color enableColor) override;
    void SetBossName(const std::string& name) override;
    void SetBossBehaviour(const std::string& line) override;
    // Keeps the game-over panel out of the way for 3 s while reward coins are paid.
    void DisableGameOverUI() override;
    std::shared_ptr<const engine::LifeToken> Token() const override { return Behaviour::Token(); }

    // --- button handlers
    void PlayButtonSound();
    void PlayBtn();
    void RestartBtn(float delay);
    void CharacterBtn();
    void RecordsBtn();
    // Plays today's challenge at once.
    void DailyChallengeBtn();
    // Hands the result of the day the title shows (ChallengeRecord::ShareText, with the address
    // Constants::ShareUrl) to the platform's share: the share sheet or the clipboard.
    void ShareChallengeBtn();
    void SettingBtn();
    void BackBtn();
    void ToggleSound();
    void ToggleMusic();
    void ToggleMotion();
    // The reward becomes due one period from now; its coins come in half a second later,
    // what it pays shown large meanwhile.
    void DailyRewardBtn();
    // 10 coins at once, with or without the advertisement, when the wallet offers them (at
    // most once every ten minutes of play); the game-over panel shows the button then only.
    void FreeCoinsBtn();
    // The revive choice: ends the countdown and asks for an interstitial. Play goes on
    // through the game manager's SetContinueGame, which the revive panel's continue calls
    // right after.
    void ReviveBtn();
    void SkipBtn();
    // The next loss is the player's own choice (the pause panel's restart): it comes with no
    // failure cue, as the scene reloads at once.
    void GiveUpQuietly() { quietLoss_ = true; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    inline static engine::NewestWins<UIManager> instance_;

    void HandleGameStateChanged(GameState state);
    void ShowPlayingHud();
    void KeepRunResult();
    void ShowRunResult();
    void ShowSwitches();
    void ShowDailyReward();
    void ShowFreeCoinsWait();
    void ShowHint();
    void ShowTitleBest();
    void ShowChallenge();
    // A title left open across local midnight shows the new day's challenge: the day is
    // compared each frame, the store read only when it turns.
    void FollowTheDay();
    // The advertisement's video icon on the buttons that offer one, only where they are drawn.
    void ShowVideoIcons();
    void WatchForTheFirstStick();
    engine::Sequence ShowGameOverUI(float delay);
    engine::Sequence ShowReviveUI(float delay);
    engine::Sequence DisableAndEnableGameOverUI();
    void ShowPayout(int amount);
    engine::Sequence ShowRewardPop(int amount);
    engine::Sequence ReviveCountDown();
    // The tick of each second the countdown begins; true when one played.
    static bool TickEachSecond(float before, float after);
    engine::Sequence PulseCountdown();
    engine::Sequence FadingOutGameplayPanel();
    engine::Sequence FadingInGameplayPanel(float delay);
    // One frame of a cover fade: t moves on by the frame time; answers the new t.
    float StepCoverFade(float t, engine::Color start, float endAlpha);

    bool isWatchAdToContinue_ = false;
    bool quietLoss_ = false;
    GameState lastPhase_ = GameState::Prepare;
    int stageReached_ = 0;  // as the last loss found it, before the game over reset it
    // As the game over found them, before the run's counts began again.
    int runCoins_ = 0;
    bool newBest_ = false;
    // The local day whose challenge the title shows; none before the title was shown.
    static constexpr std::int64_t kNoDay = -1;
    std::int64_t challengeDay_ = kNoDay;
};
