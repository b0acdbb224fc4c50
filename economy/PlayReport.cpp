/*
 * Passes each play event on to the missions, the totals and the achievements, skipping totals or
 * achievements that have no instance.
 */
#include "economy/PlayReport.h"

#include "economy/Achievements.h"
#include "economy/DailyMissions.h"
#include "economy/PlayStats.h"

void PlayReport::Tell(PlayFact fact, int amount) {
    QuillmereGames::DailyMissions::ReportIfPresent(fact, amount);
    if (QuillmereGames::PlayStats* stats = QuillmereGames::PlayStats::Instance()) stats->Report(fact, amount);
    // Comes after the totals' Report, so they already include this fact when Check runs.
    if (QuillmereGames::Achievements* achievements = QuillmereGames::Achievements::Instance(); achievements && EndsAStage(fact))
        achievements->Check();
}

void PlayReport::PlayedFor(float seconds) {
    if (QuillmereGames::PlayStats* stats = QuillmereGames::PlayStats::Instance()) stats->AddPlayTime(seconds);
}
