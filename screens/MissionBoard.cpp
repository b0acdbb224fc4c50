/*
 * Fills the mission rows and the streak strip from the mission manager, and redraws only when the
 * manager, its revision or the day differs from what was last shown. OnEnable and ShowStreak set
 * shownDay_ to kNoDay to force that redraw.
 */
#include "screens/MissionBoard.h"

#include <algorithm>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "screens/SignedText.h"

using QuillmereGames::DailyMissions;

void MissionBoard::ShowStreak(bool shown) {
    // The return on an unchanged state matters: the height is added to or taken from the current
    // size, so a repeated call would grow or shrink the frame again.
    if (!streak || streak->ActiveSelf() == shown) return;
    streak->SetActive(shown);
    // The strip is not filled while hidden, so its days may be stale when it appears.
    shownDay_ = kNoDay;
    if (frame) frame->SetSizeDelta(frame->SizeDelta() + engine::Vec2{0, shown ? streakHeight : -streakHeight});
}

void MissionBoard::OnEnable() {
    shownDay_ = kNoDay;
    Update();
}

void MissionBoard::Update() {
    DailyMissions* missions = DailyMissions::Instance();
    if (!missions) return;
    const std::int64_t today = DailyMissions::Today();
    // The manager itself is compared too, since another one could stand at the same revision.
    if (missions == shownFrom_ && today == shownDay_ && missions->Revision() == shownRevision_) return;
    ShowMissions(*missions);
    if (streak && streak->ActiveSelf()) ShowStreakDays(*missions);
    shownFrom_ = missions;
    shownDay_ = today;
    shownRevision_ = missions->Revision();
}

void MissionBoard::ShowMissions(DailyMissions& missions) {
    const auto today = missions.Missions();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Needs at least as many missions as there are rows.
        const DailyMissions::Mission& mission = today[i];
        const Row& row = rows[i];
        if (row.label) row.label->SetText(mission.kind->text);
        if (row.reward) row.reward->SetText(mission.done ? "DONE" : SignedText(mission.kind->reward));
        if (row.bar) row.bar->SetFillAmount(static_cast<float>(mission.progress) / static_cast<float>(mission.kind->target));
    }
}

// The days of the streak so far are lit, today's once played; the next day to play shows the
// bonus it pays. A streak past seven days stays on the seventh.
void MissionBoard::ShowStreakDays(const DailyMissions& missions) {
    const int days = missions.StreakDays();
    const bool played = missions.PlayedToday();
    const int lit = std::min(days, DailyMissions::kStreakDaysShown);
    for (int i = 0; i < static_cast<int>(streakDays.size()); ++i) {
        engine::UiImage* day = streakDays[static_cast<std::size_t>(i)];
        if (!day) continue;
        // With 3 days and today not played, days 0 to 2 are lit and index 3 takes dayToday; once
        // today is played, its day is already among the lit.
        const bool isToday = played ? i == lit - 1 : i == std::min(lit, DailyMissions::kStreakDaysShown - 1);
        day->SetColor(i < lit ? dayLit : isToday ? dayToday : dayDark);
    }
    if (streakTxt)
        streakTxt->SetText(missions.StreakBonusPaidToday() ? "BONUS PAID" : "BONUS +" + std::to_string(missions.StreakBonus()));
}
