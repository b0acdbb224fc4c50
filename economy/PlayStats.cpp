/*
 * Turns play facts, play time and wallet changes into lifetime totals. Additions gather in
 * unsaved_ on top of the stored numbers, and Value gives the sum of both. Save folds them into the
 * store when a stage ends, a continue is used or coins are spent. The best stage and its day skip
 * unsaved_ and go straight to the store.
 */
#include "economy/PlayStats.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "economy/CoinManager.h"
#include "engine/core/Time.h"
#include "engine/platform/DateTime.h"
#include "engine/prefs/Preferences.h"

namespace QuillmereGames {

namespace {

// Indexed by Stat, so the order must match the enum; the assertion below catches a wrong count but
// not two names swapped. Renaming one leaves its stored total behind under the old key.
constexpr const char* kNames[] = {"STAGES_CLEARED", "BOSSES_BEATEN", "BOSSES_BEATEN_CLEAN", "KNIVES_THROWN",
                                  "KNIVES_STUCK",   "COINS_STRUCK",  "COINS_EARNED",        "COINS_SPENT",
                                  "CONTINUES_USED", "RUNS_PLAYED",   "MISSIONS_DONE",       "PLAY_SECONDS",
                                  "BEST_STAGE",     "BEST_STAGE_DAY"};
static_assert(std::size(kNames) == PlayStats::kStats);

engine::PreferenceStore& Store() { return engine::Preferences::Current(); }

std::int64_t Today() {
    const engine::DateTime now = engine::Time::LocalNow();
    return engine::DateTime::DaysFromCivil(now.year, now.month, now.day);
}

} // namespace

std::string PlayStats::Key(Stat stat) { return std::string("STATS_") + kNames[static_cast<std::size_t>(stat)]; }

void PlayStats::Awake() {
    // A refused newcomer leaves before listening, so a wallet change is not counted by it as well.
    if (!instance_.Take(*this)) return;
    Listen(CoinManager::CoinsUpdated, &PlayStats::OnCoinsUpdated);
}

void PlayStats::Start() {
    if (const CoinManager* wallet = CoinManager::Instance()) {
        balance_ = wallet->Coins();
        // Takes the coins already held as the baseline, so they don't count as earned. With no
        // wallet yet, the first update sets the baseline instead.
        balanceSeen_ = true;
    }
}

// A stored total below 0 (an edited store) counts from 0.
std::int64_t PlayStats::Value(Stat stat) const {
    const std::size_t i = static_cast<std::size_t>(stat);
    return std::max(0, Store().GetInt(Key(stat), 0)) + unsaved_[i];
}

double PlayStats::Accuracy() const {
    const std::int64_t thrown = Value(Stat::KnivesThrown);
    // Capped at 1 because the two totals are counted separately, and stuck may exceed thrown.
    return thrown > 0 ? std::min(1.0, static_cast<double>(Value(Stat::KnivesStuck)) / static_cast<double>(thrown)) : 0;
}

// A fall is a purchase, which may come with no stage played (a visit to the shop alone): the
// totals are written at once, inside the purchase's own commit.
void PlayStats::OnCoinsUpdated(int balance) {
    const bool spent = balanceSeen_ && balance < balance_;
    // Going from 100 to 70 adds 30 to CoinsSpent, and from 70 to 95 adds 25 to CoinsEarned. The
    // subtraction is done in 64 bits so that it can't overflow int.
    if (balanceSeen_) Add(spent ? Stat::CoinsSpent : Stat::CoinsEarned, std::llabs(std::int64_t{balance} - balance_));
    balance_ = balance;
    balanceSeen_ = true;
    if (spent) Save();
}

void PlayStats::AddPlayTime(float seconds) {
    playSeconds_ += std::max(0.0f, seconds);
    // Whole seconds are counted and the fraction carried over: 0.75 held plus 0.5 gives 1.25, so 1
    // is added and 0.25 stays for the next call.
    const float whole = std::floor(playSeconds_);
    Add(Stat::PlaySeconds, static_cast<std::int64_t>(whole));
    playSeconds_ -= whole;
}

void PlayStats::Report(PlayFact fact, int amount) {
    switch (fact) {
    case PlayFact::KnifeThrown: Add(Stat::KnivesThrown, amount); break;
    case PlayFact::KnifeStuck: Add(Stat::KnivesStuck, amount); break;
    case PlayFact::CoinStruck: Add(Stat::CoinsStruck, amount); break;
    case PlayFact::StageCleared: Add(Stat::StagesCleared, amount); break;
    case PlayFact::BossBeaten: Add(Stat::BossesBeaten, amount); break;
    case PlayFact::BossBeatenClean: Add(Stat::BossesBeatenClean, amount); break;
    case PlayFact::ContinueUsed: Add(Stat::ContinuesUsed, amount); break;
    case PlayFact::RunPlayed: Add(Stat::RunsPlayed, amount); break;
    case PlayFact::StageReached:
        // Strictly greater, so reaching the same best again keeps the day it was first reached.
        if (amount > Value(Stat::BestStage)) {
            Store().WriteTogether([&] {
                Store().SetInt(Key(Stat::BestStage), amount);
                Store().SetInt(Key(Stat::BestStageDay), static_cast<int>(Today()));
            });
        }
        break;
    case PlayFact::StageClearedClean:
    case PlayFact::DailyRewardTaken: break;
    }
    const bool stageEnds = fact == PlayFact::StageCleared || fact == PlayFact::RunPlayed || fact == PlayFact::ContinueUsed;
    if (stageEnds) Save();
}

void PlayStats::Save() {
    Store().WriteTogether([&] {
        for (std::size_t i = 0; i < kStats; ++i) {
            // Also passes over BestStage and BestStageDay, whose unsaved_ entries stay 0.
            if (unsaved_[i] == 0) continue;
            const Stat stat = static_cast<Stat>(i);
            // Value still includes the unsaved part here, so the entry must be cleared after this
            // write, not before. The stored total stops at INT_MAX.
            Store().SetInt(Key(stat), static_cast<int>(std::min<std::int64_t>(INT_MAX, Value(stat))));
            unsaved_[i] = 0;
        }
    });
}

} // namespace QuillmereGames
