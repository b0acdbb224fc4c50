#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <string>

#include "economy/MissionCatalogue.h"
#include "economy/PlayFact.h"
#include "engine/core/Behaviour.h"
#include "engine/core/OldestWins.h"

namespace QuillmereGames {

// Today's three missions and the streak of days played, kept in the preference store under
// keys of their own ("MISSION_...", "STREAK_..."). A local day draws its three missions
// (MissionCatalogue) the first time it is asked about; at local midnight a fresh set begins.
// The game reports what happens in play (Report); the progress is written when a stage ends,
// so a kill loses at most the stage under way. A mission that reaches its target pays its
// coins into the wallet at once, the day's first also the streak's bonus, and waits in a
// queue for the screens to show it (TakeCompletion).
//
// The streak counts the days in a row on which play was reported: a day after the last one
// raises it, a missed day starts it again at 1. Its bonus is kStreakBonusPerDay times the
// streak's day, held at day kStreakDaysShown.
//
// A store with none of these keys (a player from before them, a first start) begins with
// today's missions at nothing and no streak. Values an edited store holds out of range
// (a kind outside the catalogue) draw the day again. One manager serves the whole run of the
// program: the first survives scene loads, a newcomer destroys its own object at once.
class DailyMissions : public engine::Cloneable<DailyMissions, engine::Behaviour> {
public:
    static DailyMissions* Instance() { return instance_.Get(); }

    static constexpr int kStreakDaysShown = 7;
    static constexpr int kStreakBonusPerDay = 5;

    struct Mission {
        const MissionKind* kind = nullptr;
        int progress = 0;
        bool done = false;
    };
    struct Completion {
        std::string text;
        int reward = 0;
        int streakBonus = 0;
    };

    // The local day now: days since 1970-01-01.
    static std::int64_t Today();

    // Today's missions, drawn if today has none yet.
    std::array<Mission, MissionCatalogue::kPerDay> Missions();
    int MissionsDone();
    // The streak as the title shows it: its length when today or yesterday was played,
    // else 0 (the next day played starts it again).
    int StreakDays() const;
    // Whether today counts in the streak already.
    bool PlayedToday() const;
    // What today's first mission done adds (today counted in the streak), and whether it
    // has been paid.
    int StreakBonus() const;
    bool StreakBonusPaidToday() const;

    // Moves on whenever the missions or the streak change here (a day drawn, progress, a
    // payout, a day played), so a screen redraws them only then or when Today() turns.
    std::uint64_t Revision() const { return revision_; }

    void Report(PlayFact fact, int amount = 1);
    // Report to the live manager; nothing when there is none (a scene built without it).
    static void ReportIfPresent(PlayFact fact, int amount = 1);
    // The coins the missions and the streak's bonus have paid in this run of the program.
    std::int64_t CoinsPaid() const { return coinsPaid_; }
    // The oldest mission done and not yet shown, taken from the queue; false when none.
    bool TakeCompletion(Completion& completion);

    void Awake() override;

private:
    inline static engine::OldestWins<DailyMissions, engine::NewcomerRemoval::AtOnce> instance_;

    static std::string SlotKey(int slot, const char* field);
    void BeginDayIfNew(std::int64_t today);
    void MarkPlayed(std::int64_t today);
    void Advance(int slot, const MissionKind& kind, int progress, std::int64_t today);
    int BonusFor(int streakDays) const;
    // A mission's progress: what is counted and not written yet, else the stored value.
    int Progress(int slot) const;
    void SaveProgress();

    // What this run of play has gathered of each fact, for the missions of one run.
    std::array<int, static_cast<std::size_t>(PlayFact::DailyRewardTaken) + 1> runCounts_{};
    std::deque<Completion> completions_;
    std::int64_t coinsPaid_ = 0;
    std::uint64_t revision_ = 0;
    // Progress is written when a stage ends (cleared or lost) or a continue is taken, and
    // with a mission's payout, so a stage's knives cost the store no write.
    static constexpr int kNoneUnsaved = -1;
    std::array<int, MissionCatalogue::kPerDay> unsaved_{kNoneUnsaved, kNoneUnsaved, kNoneUnsaved};
};

} // namespace QuillmereGames
