#pragma once
#include <cstdint>
#include <string>

#include "engine/core/ProcessValue.h"

namespace QuillmereGames {

class CoinManager;

// Today's challenge as the store keeps it ("CHALLENGE_..." keys): the day of the last
// attempt, whether that day's challenge was cleared and the knives its result counts, and
// the day whose first clear was paid (the done-mark). A clear pays kReward coins on the
// day's first clear only, the coins, the done-mark and the result in one commit of the store,
// so a kill at the payout leaves either all of them or none. A loss after the day's clear
// keeps the clear as the result.
class ChallengeRecord {
public:
    static constexpr int kReward = 60;

    struct Result {
        bool tried = false;
        bool cleared = false;
        int knives = 0;
    };

    static Result Of(std::int64_t day);
    // The day's first clear has been paid.
    static bool Done(std::int64_t day);
    // Answers the coins paid: kReward the first time, 0 after (or with no wallet, when
    // nothing is written so that the reward waits for a clear with one).
    static int RecordClear(std::int64_t day, int knives, CoinManager* wallet);
    static void RecordLoss(std::int64_t day, int knives);
    // What RecordClear has paid since the program started.
    static std::int64_t CoinsPaid() { return coinsPaid_; }
    // "Rimshot daily 2027-01-03: cleared with 9 knives" and the address on a line of its own
    // (none when empty); a day not tried says so.
    static std::string ShareText(std::int64_t day, const std::string& address);

private:
    inline static engine::ProcessValue<std::int64_t> coinsPaid_{0};
};

} // namespace QuillmereGames
