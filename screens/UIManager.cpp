#include "screens/UIManager.h"

#include <algorithm>
#include <cctype>

#include "economy/CoinManager.h"
#include "engine/core/Scenes.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/GameManager.h"
#include "game/StateManager.h"

namespace {

constexpr float kPanelDelay = 0.5f;
constexpr float kFinishFadeDelay = 1.5f;
constexpr float kFadingTime = 1.0f;
constexpr float kRewardPanelPause = 3.0f;

void Show(engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void ShowText(engine::UiText* text, bool shown) {
    if (text) text->Object().SetActive(shown);
}

void SetText(engine::UiText* text, std::string value) {
    if (text) text->SetText(std::move(value));
}

} // namespace

void UIManager::Awake() {
    if (UIManager* older = Instance(); older && older != this) engine::SceneObject::DestroyImmediate(&older->Object());
    instance_.Reset(this);
}

void UIManager::OnDestroy() {
    if (Instance() == this) instance_.Reset();
}

void UIManager::OnEnable() { GameManager::GameStateChanged.Subscribe(this, &UIManager::HandleGameStateChanged); }

void UIManager::OnDisable() { GameManager::GameStateChanged.Unsubscribe(this, &UIManager::HandleGameStateChanged); }

void UIManager::Start() {
    Show(reviveUI, false);
    if (GameManager::IsRestart()) {
        Show(gameOverUI, false);
        Show(gameplayUI, true);
        return;
    }
    Show(gameplayUI, false);
    Show(gameOverUI, true);
    ShowText(highestStateTxt, false);
    Show(restartBtn, false);
    Show(playBtn, true);
}

void UIManager::Update() {
    if (QuillmereGames::CoinManager* wallet = QuillmereGames::CoinManager::Instance())
        SetText(coinsTxt, std::to_string(wallet->Coins()));
}

void UIManager::UpdateKnifesImg(int knifeCount, engine::Color disableColor, engine::Color enableColor) {
    if (!knifeCountUI) return;
    int n = static_cast<int>(knifeCountUI->ChildCount());
    int k = std::clamp(n - knifeCount, 0, n);
    for (int i = 0; i < n; ++i) {
        if (auto* image = knifeCountUI->Child(static_cast<std::size_t>(i))->GetComponent<engine::UiImage>())
            image->SetColor(i < k ? disableColor : enableColor);
    }
}

void UIManager::SetBossName(const std::string& name) {
    std::string upper = name;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    SetText(bossNameTxt, upper);
}

void UIManager::DisableGameOverUI() { StartSequence(DisableAndEnableGameOverUI()); }

engine::Sequence UIManager::DisableAndEnableGameOverUI() {
    Show(gameOverUI, false);
    co_await engine::Wait(kRewardPanelPause);
    Show(gameOverUI, true);
}

void UIManager::PlayBtn() {
    if (GameManager* game = GameManager::Instance()) game->PlayingGame();
}

void UIManager::RestartBtn(float delay) {
    if (GameManager* game = GameManager::Instance()) game->LoadScene(engine::Scenes::ActiveName(), delay);
}

void UIManager::HandleGameStateChanged(GameState state) {
    switch (state) {
    case GameState::Playing: ShowPlayingHud(); break;
    case GameState::Revive: StartSequence(ShowReviveUI(kPanelDelay)); break;
    case GameState::GameOver: StartSequence(ShowGameOverUI(kPanelDelay)); break;
    case GameState::FinishState: StartSequence(FadingInGameplayPanel(kFinishFadeDelay)); break;
    case GameState::Prepare: break;
    }
}

void UIManager::ShowPlayingHud() {
    Show(gameOverUI, false);
    Show(reviveUI, false);
    Show(gameplayUI, true);
    GameManager* game = GameManager::Instance();
    bool boss = game && game->IsBossState();
    Show(stateUI, !boss);
    Show(coinUI, !boss);
    Show(bossFightUI, boss);
    if (!boss) {
        QuillmereGames::StateManager* progress = QuillmereGames::StateManager::Instance();
        SetText(stateTxt, "State: " + std::to_string(progress ? progress->CurrentState() : 0));
    }
    StartSequence(FadingOutGameplayPanel());
}

engine::Sequence UIManager::ShowGameOverUI(float delay) {
    co_await engine::Wait(delay);
    Show(gameplayUI, false);
    Show(gameOverUI, true);
    ShowText(gameNameTxt, false);
    ShowText(highestStateTxt, true);
    QuillmereGames::StateManager* progress = QuillmereGames::StateManager::Instance();
    SetText(highestStateTxt, "HIGHEST STATE: " + std::to_string(progress ? progress->HighestState() : 0));
    Show(playBtn, false);
    Show(restartBtn, true);
}

engine::Sequence UIManager::ShowReviveUI(float delay) {
    co_await engine::Wait(delay);
    Show(reviveUI, true);
    StartSequence(ReviveCountDown());
}

// The offer ends when its time is up (a game over) or when a choice hides the panel.
engine::Sequence UIManager::ReviveCountDown() {
    float t = 0;
    for (;;) {
        GameManager* game = GameManager::Instance();
        float wait = game ? game->reviveWaitTime : 0;
        if (t >= wait) {
            Show(reviveUI, false);
            if (game) game->GameOver();
            co_return;
        }
        if (!reviveUI || !reviveUI->ActiveInHierarchy()) co_return;
        t += engine::Time::DeltaTime();
        if (reviveCoverImg) reviveCoverImg->SetFillAmount(1 - std::clamp(t / wait, 0.0f, 1.0f));
        co_await engine::NextFrame();
    }
}

engine::Sequence UIManager::FadingOutGameplayPanel() {
    if (!gameplayPanel) co_return;
    gameplayPanel->Object().SetActive(true);
    engine::Color start = gameplayPanel->GetColor();
    for (float t = 0; t < kFadingTime;) {
        t = StepCoverFade(t, start, 0);
        co_await engine::NextFrame();
    }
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
    if (GameManager* game = GameManager::Instance()) game->LoadScene(engine::Scenes::ActiveName(), 0);
}

float UIManager::StepCoverFade(float t, engine::Color start, float endAlpha) {
    t += engine::Time::DeltaTime();
    gameplayPanel->SetColor(engine::Color::Lerp(start, start.WithAlpha(endAlpha), std::clamp(t / kFadingTime, 0.0f, 1.0f)));
    return t;
}
