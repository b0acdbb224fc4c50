#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "economy/PlayStats.h"
#include "engine/core/Behaviour.h"
#include "engine/core/OldestWins.h"

namespace QuillmereGames {

// The achievements: what each measures and how far, unlocked for good once reached, the
// local day kept in the preference store under "ACH_<id>" (days since 1970-01-01). Checked
// when a stage ends (Check); each one unlocked waits in a queue for the screens' toast. A
// store without them unlocks, at the first check, those its totals have reached already. One
// serves the whole run of the program: the first survives loads, a newcomer destroys its own
// object at once.
class Achievements : public engine::Cloneable<Achievements, engine::Behaviour> {
public:
    static Achievements* Instance() { return instance_.Get(); }

    struct Kind {
        enum class Measure { Stat, StreakDays, SkinsOwned, FirstPageOwned };
        const char* id;
        const char* title;
        const char* goal;  // what to do, as the screen says it
        Measure measure;
        PlayStats::Stat stat;  // for Measure::Stat
        std::int64_t target;
    };
    static const std::vector<Kind>& All();

    struct State {
        const Kind* kind = nullptr;
        std::int64_t progress = 0;  // held to the target
        std::int64_t unlockedDay = 0;  // 0 while locked
    };
    std::vector<State> States() const;
    int UnlockedCount() const;

    // Unlocks what has been reached.
    void Check();
    // The oldest unlocked and not yet shown, its title; false when none.
    bool TakeUnlocked(std::string& title);

    void Awake() override;

private:
    inline static engine::OldestWins<Achievements, engine::NewcomerRemoval::AtOnce> instance_;

    static std::string Key(const Kind& kind) { return std::string("ACH_") + kind.id; }
    static std::int64_t Measured(const Kind& kind);

    std::deque<std::string> unlocked_;
};

} // namespace QuillmereGames
