/*
 * Shows a card when a stage is cleared and another when the next one begins, driven by the game's
 * state changes. Since the scene reloads in between, the static cleared_ carries the fact across
 * to the new StageCard, which then picks the boss's card or the next number and fades it out.
 */
#include "screens/StageCard.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UiAppear.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/GameManager.h"
#include "game/StateManager.h"
#include "screens/UpperText.h"

namespace {

int CurrentStage() {
    QuillmereGames::StateManager* progress = QuillmereGames::StateManager::Instance();
    return progress ? progress->CurrentState() : 0;
}

} // namespace

void StageCard::Awake() { Listen(GameManager::GameStateChanged, &StageCard::HandleGameStateChanged); }

void StageCard::Start() {
    if (card) card->SetActive(false);
    if (bossCard) bossCard->SetActive(false);
}

// Playing without a cleared stage before it, as on a first start, shows no card.
void StageCard::HandleGameStateChanged(GameState state) {
    if (state == GameState::FinishState) {
        cleared_ = true;
        StartSequence(ShowCleared());
    } else if (state == GameState::Playing && cleared_) {
        // Used up here, so one cleared stage brings one card.
        cleared_ = false;
        GameManager* game = GameManager::Instance();
        StartSequence(game && game->IsBossState() ? ShowBoss() : ShowNext());
    } else if (state == GameState::GameOver) {
        // A lost game must not announce a next stage after the reload.
        cleared_ = false;
    }
}

engine::Sequence StageCard::ShowCleared() {
    // Read before the wait, so the card keeps the cleared stage's number even if the progress
    // moves on meanwhile.
    const int stage = CurrentStage();
    co_await engine::Wait(kClearedAfter);
    Show(stage, "CLEARED!");
}

engine::Sequence StageCard::ShowNext() {
    Show(CurrentStage(), "NEXT");
    if (pop) pop->Settle();
    // Not a coroutine itself: the card is set up at once and the fade's sequence is handed to the
    // caller.
    return FadeOut(card);
}

// In the cleared card's place, which the cover's fade out leaves to it.
engine::Sequence StageCard::ShowBoss() {
    if (card) card->SetActive(false);
    if (GameManager* game = GameManager::Instance()) SetBoss(game->BossPicture(), game->BossName(), game->BossLine());
    if (bossCard) bossCard->SetActive(true);
    return FadeOut(bossCard);
}

void StageCard::SetBoss(const std::string& picture, const std::string& name, const std::string& line) {
    if (bossImage) bossImage->SetPicture(picture);
    if (bossNameTxt) bossNameTxt->SetText(UpperText(name));
    if (bossLineTxt) {
        bossLineTxt->SetText(line);
        // Set both ways, so a line hidden for one boss returns for another.
        bossLineTxt->Object().SetActive(!line.empty());
    }
}

engine::Sequence StageCard::FadeOut(engine::SceneObject* shown) {
    auto* group = shown ? shown->GetComponent<engine::UiGroup>() : nullptr;
    // Alpha follows elapsed game time, 0.75 after a quarter of a second; without a group the card
    // stays opaque until it is hidden at the end.
    for (float t = 0; t < kNextSeconds; t += engine::Time::DeltaTime()) {
        if (group) group->SetAlpha(1 - std::clamp(t / kNextSeconds, 0.0f, 1.0f));
        co_await engine::NextFrame();
    }
    if (shown) shown->SetActive(false);
}

void StageCard::Show(int stage, const char* line) {
    if (stageTxt) stageTxt->SetText("STATE " + std::to_string(stage));
    if (lineTxt) lineTxt->SetText(line);
    if (card) card->SetActive(true);
}
