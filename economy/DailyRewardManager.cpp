/*
 * Decides when the daily reward is due and how large it is. Times are handled as local ticks and
 * pass through PackedDateTime on their way to and from the store. Paying is left to the caller:
 * CanRewardNow answers the question, GetRandomReward picks an amount, and ResetNextRewardTime must
 * be called to start the next wait.
 */
#include "economy/DailyRewardManager.h"

#include "economy/PackedDateTime.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/ShownText.h"
#include "engine/prefs/Preferences.h"

#include <algorithm>

namespace QuillmereGames {

void DailyRewardManager::Awake() { instance_.Take(*this); }

bool DailyRewardManager::CanRewardNow() const { return TimeUntilNextReward().Ticks() <= 0; }

TimeSpan DailyRewardManager::TimeUntilNextReward() const {
    return TimeSpan(GetNextRewardTime() - PackedDateTime::LocalNowTicks());
}

void DailyRewardManager::ResetNextRewardTime() {
    std::int64_t next = PackedDateTime::LocalNowTicks() + PeriodTicks();
    // A negative period could put the moment below tick 0 and a huge one past the last date; both
    // are brought to the nearest end before packing.
    SaveNextRewardTime(std::clamp<std::int64_t>(next, 0, PackedDateTime::MaxTicks));
}

int DailyRewardManager::GetRandomReward() const {
    // Integer division drops the remainder: 73 / 5 * 5 = 70. A minimum that is no multiple of 5
    // can thus be undercut, as a roll of 52 pays 50.
    return engine::Random::Range(minRewardValue, maxRewardValue + 1) / 5 * 5;
}

// Bounded by the span of the representable dates, so that extreme settings cannot overflow.
std::int64_t DailyRewardManager::PeriodTicks() const {
    const std::int64_t limit = PackedDateTime::MaxTicks / TimeSpan::TicksPerSecond;
    // Widened before multiplying, so large hour settings do not overflow an int. The default 6
    // hours give 21600 seconds.
    std::int64_t seconds = std::int64_t{rewardHours} * 3600 + std::int64_t{rewardMinutes} * 60 + rewardSeconds;
    return std::clamp(seconds, -limit, limit) * TimeSpan::TicksPerSecond;
}

void DailyRewardManager::SaveNextRewardTime(std::int64_t localTicks) {
    engine::PreferenceStore& store = engine::Preferences::Current();
    store.SetString(NextRewardTimePPK, PackedDateTime::ToText(PackedDateTime::PackLocal(localTicks)));
    store.Flush();
    // Forgets the last warning, so an unreadable text found after this write is reported even if
    // it is the same as before.
    reportedText_.clear();
}

std::int64_t DailyRewardManager::GetNextRewardTime() const {
    std::string text = engine::Preferences::Current().GetString(NextRewardTimePPK, "");
    if (text.empty()) return PackedDateTime::LocalNowTicks();
    // A text longer than any the format writes is no date-time, and is not parsed at all.
    std::optional<std::int64_t> packed =
        text.size() <= PackedDateTime::LongestText ? PackedDateTime::FromText(text) : std::nullopt;
    std::optional<std::int64_t> ticks = packed ? PackedDateTime::Unpack(*packed) : std::nullopt;
    // With a period of 6 hours, a stored moment 9 hours ahead is answered as 6 hours from now. The
    // store is not corrected, so this repeats at each query until real time catches up or the
    // reward is reset.
    if (ticks) return std::min(*ticks, PackedDateTime::LocalNowTicks() + PeriodTicks());
    std::string shown = engine::ShownText::Of(text, kShownTextBytes);
    if (shown != reportedText_) {
        engine::Log::Warning("The stored next daily reward time \"" + shown + "\" is no date-time; the reward is due now");
        reportedText_ = std::move(shown);
    }
    return PackedDateTime::LocalNowTicks();
}

} // namespace QuillmereGames
