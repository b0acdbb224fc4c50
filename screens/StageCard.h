#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Sequence.h"
#include "game/GameState.h"

namespace engine {
class SceneObject;
class UiAppear;
class UiImage;
class UiText;
}

// The time between two stages, as the player sees it. A moment after the target breaks the
// cleared stage's card pops up ("STATE 3" over "CLEARED!") and stays, over the cover, as the
// cover fades in; the next load then shows the next stage's number ("STATE 4" over "NEXT")
// in the same place while the cover fades out, and it fades with it. It all fits in the
// time the cover's fades already take. On the way to a boss the next load shows the boss's
// entry card (its picture, name and behaviour line) in that place instead, for the same
// time and fading the same way. Keep its object active: the cards are children it shows.
class StageCard : public engine::Cloneable<StageCard, engine::Behaviour> {
public:
    engine::SceneObject* card = nullptr;  // with a UiGroup, which the next number fades
    engine::UiAppear* pop = nullptr;      // the card's face popping up; the next number does not
    engine::UiText* stageTxt = nullptr;
    engine::UiText* lineTxt = nullptr;
    engine::SceneObject* bossCard = nullptr;  // with a UiGroup, faded like the next number
    engine::UiImage* bossImage = nullptr;
    engine::UiText* bossNameTxt = nullptr;
    engine::UiText* bossLineTxt = nullptr;

    static constexpr float kClearedAfter = 0.3f;  // after the break
    static constexpr float kNextSeconds = 1.0f;   // as long as the cover's fade out

    // Fills the boss's entry card: its picture, its name in capitals, its behaviour line
    // (none hides the line).
    void SetBoss(const std::string& picture, const std::string& name, const std::string& line);

    void Awake() override;
    void Start() override;

private:
    void HandleGameStateChanged(GameState state);
    engine::Sequence ShowCleared();
    engine::Sequence ShowNext();
    engine::Sequence ShowBoss();
    // Fades the shown `shown` out over kNextSeconds, then hides it.
    engine::Sequence FadeOut(engine::SceneObject* shown);
    void Show(int stage, const char* line);

    // The last load ended in a cleared stage: the next one shows its number.
    inline static bool cleared_ = false;
};
