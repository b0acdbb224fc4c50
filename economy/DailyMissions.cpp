/*
 * Turns reports of play into mission progress, a streak of days and coins. Report first makes sure
 * that today's missions are drawn and the day is counted, then works out the new progress of each
 * unfinished mission that follows the reported fact. Advance holds progress below the target in
 * unsaved_ until SaveProgress writes it, and pays a mission that reaches its target. Finished
 * missions wait in completions_ until TakeCompletion hands them out.
 */
#include "economy/DailyMissions.h"

#include <algorithm>
#include <limits>

#include "economy/CoinManager.h"
#include "economy/PlayStats.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"

namespace QuillmereGames {

namespace {

constexpr const char* kDayKey = "MISSIONS_DAY";
constexpr const char* kStreakDaysKey = "STREAK_DAYS";
constexpr const char* kStreakLastDayKey = "STREAK_LAST_DAY";
constexpr const char* kStreakPaidDayKey = "STREAK_BONUS_DAY";

engine::PreferenceStore& Store() { return engine::Preferences::Current(); }

// A count never wraps: a stored progress or a stage number read from an edited store may be
// as large as an int holds.
int CountedOn(int count, int amount) {
    // The sum is made in 64 bits before it is clamped, so the largest int plus 1 stays the largest
    // int, and a sum below 0 becomes 0.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{count} + amount, 0, std::numeric_limits<int>::max()));
}

bool KindInCatalogue(int kind) { return kind >= 0 && kind < static_cast<int>(MissionCatalogue::All().size()); }

} // namespace

void DailyMissions::Awake() { instance_.Take(*this); }

std::int64_t DailyMissions::Today() {
    const engine::DateTime now = engine::Time::LocalNow();
    // Consecutive dates differ by exactly 1, also across months and years, so yesterday is today -
    // 1 in the streak's tests.
    return engine::DateTime::DaysFromCivil(now.year, now.month, now.day);
}

std::string DailyMissions::SlotKey(int slot, const char* field) {
    return "MISSION_" + std::to_string(slot) + "_" + field;
}

// A stored day other than today, or a stored kind the catalogue lacks, draws today afresh.
void DailyMissions::BeginDayIfNew(std::int64_t today) {
    bool current = Store().GetInt(kDayKey, -1) == today;
    // The loop stops at the first kind that is missing or out of range. Report and Missions index
    // the catalogue with the stored kinds unchecked, so both call this method first.
    for (int slot = 0; current && slot < MissionCatalogue::kPerDay; ++slot)
        current = KindInCatalogue(Store().GetInt(SlotKey(slot, "KIND"), -1));
    if (current) return;
    const std::array<int, MissionCatalogue::kPerDay> drawn = MissionCatalogue::DrawForDay(today);
    for (int slot = 0; slot < MissionCatalogue::kPerDay; ++slot) {
        Store().SetInt(SlotKey(slot, "KIND"), drawn[static_cast<std::size_t>(slot)]);
        Store().SetInt(SlotKey(slot, "PROGRESS"), 0);
        // A count left from the day before would otherwise hide the 0 just stored, because
        // Progress prefers the unsaved value.
        unsaved_[static_cast<std::size_t>(slot)] = kNoneUnsaved;
        Store().SetInt(SlotKey(slot, "DONE"), 0);
    }
    Store().SetInt(kDayKey, static_cast<int>(today));
    // A run that goes on past midnight counts towards the new missions only from here.
    runCounts_.fill(0);
    ++revision_;
}

std::array<DailyMissions::Mission, MissionCatalogue::kPerDay> DailyMissions::Missions() {
    BeginDayIfNew(Today());
    std::array<Mission, MissionCatalogue::kPerDay> missions;
    for (int slot = 0; slot < MissionCatalogue::kPerDay; ++slot) {
        Mission& mission = missions[static_cast<std::size_t>(slot)];
        mission.kind = &MissionCatalogue::All()[static_cast<std::size_t>(Store().GetInt(SlotKey(slot, "KIND")))];
        mission.progress = std::clamp(Progress(slot), 0, mission.kind->target);
        mission.done = Store().GetInt(SlotKey(slot, "DONE")) == 1;
    }
    return missions;
}

int DailyMissions::MissionsDone() {
    const auto missions = Missions();
    return static_cast<int>(std::count_if(missions.begin(), missions.end(), [](const Mission& m) { return m.done; }));
}

bool DailyMissions::PlayedToday() const { return Store().GetInt(kStreakLastDayKey, -1) == Today(); }

int DailyMissions::StreakDays() const {
    const std::int64_t last = Store().GetInt(kStreakLastDayKey, -1);
    const std::int64_t today = Today();
    // A last day later than today, as after the clock was set back, also reads as no streak.
    if (last != today && last != today - 1) return 0;
    return std::max(0, Store().GetInt(kStreakDaysKey, 0));
}

int DailyMissions::BonusFor(int streakDays) const {
    // Day 3 gives 15 coins; day 7 and any later day give 35. A streak of 0 counts as day 1 and
    // gives 5.
    return kStreakBonusPerDay * std::clamp(streakDays, 1, kStreakDaysShown);
}

// Before today is played the stored streak ends yesterday at the latest, so today would be one
// more: 2 days so far promise the bonus of day 3, 15 coins.
int DailyMissions::StreakBonus() const { return BonusFor(PlayedToday() ? StreakDays() : StreakDays() + 1); }

bool DailyMissions::StreakBonusPaidToday() const { return Store().GetInt(kStreakPaidDayKey, -1) == Today(); }

void DailyMissions::MarkPlayed(std::int64_t today) {
    const std::int64_t last = Store().GetInt(kStreakLastDayKey, -1);
    // Further reports on the same day leave the streak as it is.
    if (last == today) return;
    const int days = last == today - 1 ? std::max(0, Store().GetInt(kStreakDaysKey, 0)) + 1 : 1;
    Store().SetInt(kStreakDaysKey, days);
    Store().SetInt(kStreakLastDayKey, static_cast<int>(today));
    ++revision_;
}

void DailyMissions::Report(PlayFact fact, int amount) {
    const std::int64_t today = Today();
    // This comes before the run's count is raised, since drawing a new day clears runCounts_ and
    // would wipe the amount just reported.
    BeginDayIfNew(today);
    MarkPlayed(today);
    int& run = runCounts_[static_cast<std::size_t>(fact)];
    run = CountedOn(run, amount);
    for (int slot = 0; slot < MissionCatalogue::kPerDay; ++slot) {
        const int kindIndex = Store().GetInt(SlotKey(slot, "KIND"));
        const MissionKind& kind = MissionCatalogue::All()[static_cast<std::size_t>(kindIndex)];
        // A finished mission is passed over, so it cannot be paid a second time.
        if (kind.fact != fact || Store().GetInt(SlotKey(slot, "DONE")) == 1) continue;
        const int stored = Progress(slot);
        int progress = stored;
        // With 4 stored, an amount of 2 and 3 gathered in this run, Total gives 6, while BestRun
        // and Highest both keep 4.
        switch (kind.count) {
        case MissionKind::Count::Total: progress = CountedOn(stored, amount); break;
        case MissionKind::Count::BestRun: progress = std::max(stored, run); break;
        case MissionKind::Count::Highest: progress = std::max(stored, amount); break;
        }
        Advance(slot, kind, std::min(progress, kind.target), today);
    }
    // Cleared only after the loop, so the report that closes a run is still weighed with that
    // run's counts.
    if (fact == PlayFact::RunPlayed) runCounts_.fill(0);
    if (EndsAStage(fact)) SaveProgress();
}

int DailyMissions::Progress(int slot) const {
    // The mark for nothing unsaved is -1 because 0 is a real progress.
    const int unsaved = unsaved_[static_cast<std::size_t>(slot)];
    return unsaved != kNoneUnsaved ? unsaved : Store().GetInt(SlotKey(slot, "PROGRESS"));
}

void DailyMissions::SaveProgress() {
    Store().WriteTogether([&] {
        for (int slot = 0; slot < MissionCatalogue::kPerDay; ++slot) {
            int& unsaved = unsaved_[static_cast<std::size_t>(slot)];
            if (unsaved != kNoneUnsaved) Store().SetInt(SlotKey(slot, "PROGRESS"), unsaved);
            unsaved = kNoneUnsaved;
        }
    });
}

// Reaching the target pays the mission, and the day's first also pays the streak's bonus:
// the coins and the marks that they were paid go to the store together.
void DailyMissions::Advance(int slot, const MissionKind& kind, int progress, std::int64_t today) {
    // An unchanged progress, such as a run short of the best one, leaves the revision alone and
    // causes no redraw.
    if (progress == Progress(slot)) return;
    ++revision_;
    if (progress < kind.target) {
        unsaved_[static_cast<std::size_t>(slot)] = progress;
        return;
    }
    CoinManager* wallet = CoinManager::Instance();
    if (!wallet) return;  // paid once there is a wallet to pay into
    Completion completion{kind.text, kind.reward, 0};
    // Decided before the commit below marks the bonus as paid; the day's later missions find that
    // mark and get their reward alone.
    if (!StreakBonusPaidToday()) completion.streakBonus = StreakBonus();
    // AddCoins writes the balance to this same store, so it belongs to the commit. A reward of 20
    // on streak day 3 is credited as one sum of 35.
    Store().WriteTogether([&] {
        wallet->AddCoins(completion.reward + completion.streakBonus);
        Store().SetInt(SlotKey(slot, "PROGRESS"), progress);
        // Without this the older, lower count would go on hiding the progress just stored.
        unsaved_[static_cast<std::size_t>(slot)] = kNoneUnsaved;
        Store().SetInt(SlotKey(slot, "DONE"), 1);
        if (completion.streakBonus > 0) Store().SetInt(kStreakPaidDayKey, static_cast<int>(today));
    });
    coinsPaid_ += completion.reward + completion.streakBonus;
    if (PlayStats* stats = PlayStats::Instance()) stats->CountMissionDone();
    // Moved into the queue last, because the sums above still read the completion.
    completions_.push_back(std::move(completion));
}

void DailyMissions::ReportIfPresent(PlayFact fact, int amount) {
    if (DailyMissions* missions = Instance()) missions->Report(fact, amount);
}

bool DailyMissions::TakeCompletion(Completion& completion) {
    if (completions_.empty()) return false;
    completion = std::move(completions_.front());
    completions_.pop_front();
    return true;
}

} // namespace QuillmereGames
