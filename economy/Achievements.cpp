/*
 * Measures how far the player has come towards each entry of one fixed table and stores the day
 * each is reached. Measured turns an entry into a number from the play totals, the day streak or
 * the skin catalogue; Check compares it with the target, stores the day under the entry's key and
 * queues the title, which TakeUnlocked hands out later. States and UnlockedCount read the same
 * keys, so a positive stored day is the one mark of an unlocked entry. The queue is in memory
 * only: a title not taken before the program ends is not queued again, because Check skips stored
 * entries.
 */
#include "economy/Achievements.h"

#include <algorithm>

#include "economy/CharacterInfo.h"
#include "economy/CharacterManager.h"
#include "economy/DailyMissions.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Preferences.h"

namespace QuillmereGames {

namespace {

using Measure = Achievements::Kind::Measure;
using Stat = PlayStats::Stat;

// Serves both as the number of catalogue entries scanned and as the target of FIRST_PAGE, so the
// two must stay equal. CharacterHandler::kPerPage is also 8, but nothing ties the two constants
// together.
constexpr int kFirstPage = 8;

engine::PreferenceStore& Store() { return engine::Preferences::Current(); }

// Owned skins of the catalogue, all or the first page's.
std::int64_t SkinsOwned(bool firstPageOnly) {
    const CharacterManager* skins = CharacterManager::Instance();
    // With no catalogue present the skin entries measure 0; those already unlocked are unaffected,
    // as their day is in the store.
    if (!skins) return 0;
    std::int64_t owned = 0;
    const std::size_t count = firstPageOnly ? std::min<std::size_t>(kFirstPage, skins->characters.size()) : skins->characters.size();
    for (std::size_t i = 0; i < count; ++i) {
        const CharacterInfo* info = skins->characters[i] ? skins->characters[i]->GetComponent<CharacterInfo>() : nullptr;
        // Adds 1 or 0. An empty slot or an object without a CharacterInfo counts as not owned,
        // while a free skin counts as owned from the start.
        owned += info && info->IsUnlocked();
    }
    return owned;
}

} // namespace

const std::vector<Achievements::Kind>& Achievements::All() {
    // The ids form the stored keys, so changing one makes its achievement locked again. Rows not
    // measured by Stat carry Stat::BestStage only to fill the field; Measured ignores it there.
    // The table is static because States hands out pointers into it.
    static const std::vector<Kind> kinds{
        {"FIRST_BOSS", "FIRST BOSS", "BEAT A BOSS", Measure::Stat, Stat::BossesBeaten, 1},
        {"BOSS_HUNTER", "BOSS HUNTER", "BEAT 10 BOSSES", Measure::Stat, Stat::BossesBeaten, 10},
        {"BOSS_SLAYER", "BOSS SLAYER", "BEAT 50 BOSSES", Measure::Stat, Stat::BossesBeaten, 50},
        {"NO_HELP", "NO HELP NEEDED", "BEAT A BOSS WITHOUT A CONTINUE", Measure::Stat, Stat::BossesBeatenClean, 1},
        {"STAGE_10", "STAGE 10", "REACH STAGE 10", Measure::Stat, Stat::BestStage, 10},
        {"STAGE_25", "STAGE 25", "REACH STAGE 25", Measure::Stat, Stat::BestStage, 25},
        {"STAGE_50", "STAGE 50", "REACH STAGE 50", Measure::Stat, Stat::BestStage, 50},
        {"STAGE_100", "STAGE 100", "REACH STAGE 100", Measure::Stat, Stat::BestStage, 100},
        {"STAGE_250", "STAGE 250", "REACH STAGE 250", Measure::Stat, Stat::BestStage, 250},
        {"KNIVES_100", "SHARP START", "STICK 100 KNIVES", Measure::Stat, Stat::KnivesStuck, 100},
        {"KNIVES_1000", "A THOUSAND KNIVES", "STICK 1,000 KNIVES", Measure::Stat, Stat::KnivesStuck, 1000},
        {"KNIVES_10000", "KNIFE STORM", "STICK 10,000 KNIVES", Measure::Stat, Stat::KnivesStuck, 10000},
        {"CLEARED_50", "WARMED UP", "CLEAR 50 STAGES", Measure::Stat, Stat::StagesCleared, 50},
        {"CLEARED_500", "TIRELESS", "CLEAR 500 STAGES", Measure::Stat, Stat::StagesCleared, 500},
        {"COINS_STRUCK_100", "COIN STRIKER", "STRIKE 100 COINS", Measure::Stat, Stat::CoinsStruck, 100},
        {"COINS_EARNED_1000", "COIN COLLECTOR", "EARN 1,000 COINS", Measure::Stat, Stat::CoinsEarned, 1000},
        {"COINS_SPENT_1000", "BIG SPENDER", "SPEND 1,000 COINS", Measure::Stat, Stat::CoinsSpent, 1000},
        {"CONTINUE", "SECOND CHANCE", "CONTINUE A STAGE", Measure::Stat, Stat::ContinuesUsed, 1},
        {"MISSION_1", "ON DUTY", "FINISH A DAILY MISSION", Measure::Stat, Stat::MissionsDone, 1},
        {"MISSION_30", "MISSION MASTER", "FINISH 30 DAILY MISSIONS", Measure::Stat, Stat::MissionsDone, 30},
        {"STREAK_3", "THREE IN A ROW", "PLAY 3 DAYS IN A ROW", Measure::StreakDays, Stat::BestStage, 3},
        {"STREAK_7", "A FULL WEEK", "PLAY 7 DAYS IN A ROW", Measure::StreakDays, Stat::BestStage, 7},
        {"SKINS_2", "NEW LOOK", "OWN 2 KNIVES", Measure::SkinsOwned, Stat::BestStage, 2},
        {"SKINS_12", "COLLECTOR", "OWN 12 KNIVES", Measure::SkinsOwned, Stat::BestStage, 12},
        {"FIRST_PAGE", "FULL PAGE", "OWN EVERY KNIFE OF THE FIRST PAGE", Measure::FirstPageOwned, Stat::BestStage, kFirstPage},
        {"HOUR", "AN HOUR OF PLAY", "PLAY FOR AN HOUR", Measure::Stat, Stat::PlaySeconds, 3600},
        {"RUNS_50", "PERSISTENT", "PLAY 50 GAMES", Measure::Stat, Stat::RunsPlayed, 50},
    };
    return kinds;
}

void Achievements::Awake() { instance_.Take(*this); }

std::int64_t Achievements::Measured(const Kind& kind) {
    switch (kind.measure) {
    case Measure::Stat: {
        const PlayStats* stats = PlayStats::Instance();
        // Missing totals give 0, which lies below every target (the least is 1), so Check unlocks
        // nothing by mistake.
        return stats ? stats->Value(kind.stat) : 0;
    }
    case Measure::StreakDays: {
        const DailyMissions* missions = DailyMissions::Instance();
        return missions ? missions->StreakDays() : 0;
    }
    case Measure::SkinsOwned: return SkinsOwned(false);
    case Measure::FirstPageOwned: return SkinsOwned(true);
    }
    return 0;
}

std::vector<Achievements::State> Achievements::States() const {
    std::vector<State> states;
    for (const Kind& kind : All()) {
        // A negative stored value is read as locked, in line with the "> 0" tests in UnlockedCount
        // and Check.
        const std::int64_t day = std::max(0, Store().GetInt(Key(kind), 0));
        // An unlocked entry shows its full target even if its measure has dropped since: a streak
        // target of 3 stays at 3 when the streak is back at 1. A locked one is capped, so 130
        // knives towards 100 show as 100 until Check runs.
        states.push_back({&kind, day > 0 ? kind.target : std::min(kind.target, Measured(kind)), day});
    }
    return states;
}

int Achievements::UnlockedCount() const {
    int unlocked = 0;
    for (const Kind& kind : All()) unlocked += Store().GetInt(Key(kind), 0) > 0;
    return unlocked;
}

void Achievements::Check() {
    const std::int64_t today = DailyMissions::Today();
    for (const Kind& kind : All()) {
        // The store is asked first, so an unlocked entry keeps its first day and is not measured
        // again. One pass can unlock several: 10 bosses beaten reach both the target of 1 and that
        // of 10, queued in table order.
        if (Store().GetInt(Key(kind), 0) > 0 || Measured(kind) < kind.target) continue;
        Store().SetInt(Key(kind), static_cast<int>(today));
        unlocked_.push_back(kind.title);
    }
}

bool Achievements::TakeUnlocked(std::string& title) {
    // The caller's title is left as it was when nothing waits.
    if (unlocked_.empty()) return false;
    title = std::move(unlocked_.front());
    unlocked_.pop_front();
    return true;
}

} // namespace QuillmereGames
