#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "economy/TimeSpan.h"
#include "engine/core/Behaviour.h"
#include "engine/core/OldestWins.h"

namespace QuillmereGames {

// The daily reward: a handful of coins at most once per reward period. The moment the next
// reward is due is a local date-time kept in the preference store under
// "QUILLMEREGAMES_DAILY_REWARD_TIME" as the decimal text of its packed form (PackedDateTime)
// and flushed to disk when written. Nothing is cached: every query reads and decodes the
// stored text again. Absent or empty text means a reward is due now; so does a text that
// is no packed date-time, with one warning in the log, until the next reset writes a good
// value. A stored moment more than one period ahead (a clock set back, an edited store)
// counts as one period from now, so the wait never exceeds a period.
//
// One manager serves the whole run of the program: the first one survives scene loads, and
// one that arrives with a later load is destroyed at the end of that frame.
class DailyRewardManager : public engine::Cloneable<DailyRewardManager, engine::Behaviour> {
public:
    static DailyRewardManager* Instance() { return instance_.Get(); }

    // The reward period; the parts may take any values (90 minutes is an hour and a half).
    int rewardHours = 6;
    int rewardMinutes = 0;
    int rewardSeconds = 0;
    // The reward's bounds before it is brought down to a multiple of 5, both included;
    // minRewardValue must not exceed maxRewardValue.
    int minRewardValue = 50;
    int maxRewardValue = 100;

    // True when the next reward is due now or earlier.
    bool CanRewardNow() const;
    // The next reward's moment minus now; positive while the player must wait.
    TimeSpan TimeUntilNextReward() const;
    // The next reward becomes due one period from now (a moment at the end of the
    // representable dates at most). It does not ask whether a reward is due.
    void ResetNextRewardTime();
    // A random whole number from minRewardValue to maxRewardValue, truncated to a multiple of 5.
    int GetRandomReward() const;

    void Awake() override;

private:
    static constexpr const char* NextRewardTimePPK = "QUILLMEREGAMES_DAILY_REWARD_TIME";
    inline static engine::OldestWins<DailyRewardManager, engine::NewcomerRemoval::AtEndOfFrame> instance_;

    std::int64_t PeriodTicks() const;
    void SaveNextRewardTime(std::int64_t localTicks);
    std::int64_t GetNextRewardTime() const;

    // How much of an unreadable stored text a warning quotes.
    static constexpr std::size_t kShownTextBytes = 40;
    // The unreadable stored text last warned about, as the warning quoted it, so that the
    // polling screens do not repeat the warning every frame.
    mutable std::string reportedText_;
};

} // namespace QuillmereGames
