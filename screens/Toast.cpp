/*
 * Runs one small cycle each frame: while a notice is up it only counts it down, and once that time
 * is gone it looks for the next. Post adds to waiting_ at any time, while the three Take methods
 * add to it only when it is empty, so notices already posted go first. At most one manager gives a
 * notice per pass, asked in the order missions, skins, achievements.
 */
#include "screens/Toast.h"

#include "economy/Achievements.h"
#include "economy/CharacterManager.h"
#include "economy/DailyMissions.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UiText.h"

void Toast::Awake() { instance_.Take(*this); }

void Toast::Start() {
    if (pill) pill->SetActive(false);
}

void Toast::Post(std::string heading, std::string line) { waiting_.push_back({std::move(heading), std::move(line)}); }

void Toast::Update() {
    if (left_ > 0) {
        left_ -= engine::Time::UnscaledDeltaTime();
        // On the frame a notice runs out, control goes on below, so the next can follow without a
        // gap: 0.01 s left and a 0.02 s frame give -0.01.
        if (left_ > 0) return;
        if (pill) pill->SetActive(false);
    }
    TakeMissionDone();
    TakeSkinWon();
    TakeAchievement();
    ShowNext();
}

// One at a time, when the last has gone, so that the rest wait in the missions' manager,
// which outlives this load: "MISSION DONE +20", with the streak's bonus
// "MISSION DONE +20 +15 STREAK".
void Toast::TakeMissionDone() {
    QuillmereGames::DailyMissions* missions = QuillmereGames::DailyMissions::Instance();
    QuillmereGames::DailyMissions::Completion done;
    if (!waiting_.empty() || !missions || !missions->TakeCompletion(done)) return;
    std::string heading = "MISSION DONE +" + std::to_string(done.reward);
    if (done.streakBonus > 0) heading += " +" + std::to_string(done.streakBonus) + " STREAK";
    Post(std::move(heading), done.text);
}

void Toast::TakeSkinWon() {
    CharacterManager* skins = CharacterManager::Instance();
    std::string name;
    // The queue is tested before TakeDrop is called, so a drop stays with its manager while
    // another notice waits.
    if (!waiting_.empty() || !skins || !skins->TakeDrop(name)) return;
    Post("NEW KNIFE WON", name + " IS YOURS");
}

void Toast::TakeAchievement() {
    QuillmereGames::Achievements* achievements = QuillmereGames::Achievements::Instance();
    std::string title;
    if (!waiting_.empty() || !achievements || !achievements->TakeUnlocked(title)) return;
    Post("ACHIEVEMENT UNLOCKED", title);
}

void Toast::ShowNext() {
    if (waiting_.empty()) return;
    Notice notice = std::move(waiting_.front());
    waiting_.pop_front();
    if (headingTxt) headingTxt->SetText(notice.heading);
    if (lineTxt) lineTxt->SetText(notice.line);
    if (pill) pill->SetActive(true);
    left_ = kShownSeconds;
}
