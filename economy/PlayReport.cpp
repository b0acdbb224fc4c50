#include "economy/PlayReport.h"

#include "economy/Achievements.h"
#include "economy/DailyMissions.h"
#include "economy/PlayStats.h"

void PlayReport::Tell(PlayFact fact, int amount) {
    QuillmereGames::DailyMissions::ReportIfPresent(fact, amount);
    if (QuillmereGames::PlayStats* stats = QuillmereGames::PlayStats::Instance()) stats->Report(fact, amount);
    const bool stageEnds = fact == PlayFact::StageCleared || fact == PlayFact::RunPlayed || fact == PlayFact::ContinueUsed;
    if (QuillmereGames::Achievements* achievements = QuillmereGames::Achievements::Instance(); achievements && stageEnds)
        achievements->Check();
}

void PlayReport::PlayedFor(float seconds) {
    if (QuillmereGames::PlayStats* stats = QuillmereGames::PlayStats::Instance()) stats->AddPlayTime(seconds);
}
