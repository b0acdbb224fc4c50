/*
 * Keeps the latest challenge result and the day last paid as two separate marks in the preference
 * store. Of reads the result, Done the payment; RecordClear and RecordLoss consult them before
 * writing, so a repeated clear pays nothing and a loss cannot replace a clear of the same day.
 */
#include "economy/ChallengeRecord.h"

#include "economy/CoinManager.h"
#include "engine/platform/DateTime.h"
#include "engine/prefs/Preferences.h"

namespace QuillmereGames {

namespace {

constexpr const char* kDayKey = "CHALLENGE_DAY";
constexpr const char* kClearedKey = "CHALLENGE_CLEARED";
constexpr const char* kKnivesKey = "CHALLENGE_KNIVES";
constexpr const char* kPaidDayKey = "CHALLENGE_PAID_DAY";

engine::PreferenceStore& Store() { return engine::Preferences::Current(); }

void WriteResult(std::int64_t day, bool cleared, int knives) {
    Store().SetInt(kDayKey, static_cast<int>(day));
    Store().SetInt(kClearedKey, cleared ? 1 : 0);
    Store().SetInt(kKnivesKey, knives);
}

} // namespace

ChallengeRecord::Result ChallengeRecord::Of(std::int64_t day) {
    // Only one day's result is kept: with day 100 stored, asking for 101 answers an untried
    // result. The default -1 stands for no attempt stored.
    if (Store().GetInt(kDayKey, -1) != day) return {};
    return {true, Store().GetInt(kClearedKey, 0) == 1, Store().GetInt(kKnivesKey, 0)};
}

bool ChallengeRecord::Done(std::int64_t day) { return Store().GetInt(kPaidDayKey, -1) == day; }

int ChallengeRecord::RecordClear(std::int64_t day, int knives, CoinManager* wallet) {
    if (Done(day)) {
        // Reached when the paid day's result has since been replaced, say by a loss on another
        // day. If the clear is still stored, its knife count stays, even when the new one is
        // lower.
        if (!Of(day).cleared) WriteResult(day, true, knives);
        return 0;
    }
    if (!wallet) return 0;
    Store().WriteTogether([&] {
        wallet->AddCoins(kReward);
        Store().SetInt(kPaidDayKey, static_cast<int>(day));
        WriteResult(day, true, knives);
    });
    // Counted after the commit and in memory only, so it starts at 0 with each run of the program.
    coinsPaid_ = coinsPaid_ + kReward;
    return kReward;
}

void ChallengeRecord::RecordLoss(std::int64_t day, int knives) {
    if (Of(day).cleared) return;
    Store().WriteTogether([&] { WriteResult(day, false, knives); });
}

std::string ChallengeRecord::ShareText(std::int64_t day, const std::string& address) {
    const Result result = Of(day);
    std::string text = "Rimshot daily " + engine::DateTime::DateText(day) + ": ";
    const std::string knives = std::to_string(result.knives) + (result.knives == 1 ? " knife" : " knives");
    if (!result.tried) text += "not tried yet";
    else if (result.cleared) text += "cleared with " + knives;
    else text += "not cleared, " + knives + " thrown";
    if (!address.empty()) text += "\n" + address;
    return text;
}

} // namespace QuillmereGames
