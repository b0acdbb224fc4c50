/*
 * Checks one stored text under three clock offsets, first as a packed number and then through the
 * reward manager that reads it from the preferences. The runtime, clock and manager are built once
 * and shared by all inputs, so each check stores its text before asking the manager. The first
 * problem ends the run and is reported with its zone.
 */
#include "fuzz/targets/DailyRewardTextTarget.h"

#include <memory>
#include <optional>

#include "economy/DailyRewardManager.h"
#include "economy/PackedDateTime.h"
#include "engine/core/Runtime.h"
#include "engine/headless/ManualClock.h"
#include "engine/platform/Log.h"
#include "engine/prefs/Preferences.h"

namespace fuzz {
namespace {

constexpr const char* kKey = "QUILLMEREGAMES_DAILY_REWARD_TIME";
constexpr int kZones[] = {-12 * 3600, 0, 14 * 3600};

// One runtime for every input, on the virtual clock, with a reward manager of the default
// period and a store in memory; the log is kept quiet.
struct World {
    // The runtime owns the clock; this pointer is kept to change the offset. It must stay declared
    // before the runtime, whose initialiser uses it.
    engine::ManualClock* clock = new engine::ManualClock;
    engine::Runtime runtime{std::unique_ptr<engine::WallClock>(clock)};
    QuillmereGames::DailyRewardManager* rewards = nullptr;

    World() {
        engine::Log::SetEcho(false);
        engine::Preferences::Use(engine::PreferenceStore::InMemory());
        rewards = &runtime.Create("DailyRewardManager").AddComponent<QuillmereGames::DailyRewardManager>();
    }
    static World& Get() {
        static World world;
        return world;
    }
};

} // namespace

std::string DailyRewardTextTarget::Check(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    World& world = World::Get();
    for (int zone : kZones) {
        world.clock->SetOffset(zone);
        std::string problem = CheckDecoding(text);
        if (problem.empty()) problem = CheckReward(text);
        // The offset is in seconds, so -43200 is reported as -12 h.
        if (!problem.empty()) return problem + " (zone " + std::to_string(zone / 3600) + " h)";
    }
    // The world outlives this input, so its log is emptied before the next.
    engine::Log::Clear();
    return "";
}

std::string DailyRewardTextTarget::CheckDecoding(const std::string& text) {
    const std::optional<std::int64_t> packed = PackedDateTime::FromText(text);
    // Text that decodes to no number passes here; CheckReward still tries it.
    if (!packed) return "";
    // The number has to survive, not the spelling of the text. A printed form that fails to decode
    // also compares unequal.
    if (PackedDateTime::FromText(PackedDateTime::ToText(*packed)) != packed) return "a decoded number does not print back";
    const std::optional<std::int64_t> ticks = PackedDateTime::Unpack(*packed);
    if (ticks && (*ticks < 0 || *ticks > PackedDateTime::MaxTicks)) return "unpacked beyond the representable dates";
    return "";
}

std::string DailyRewardTextTarget::CheckReward(const std::string& text) {
    const QuillmereGames::DailyRewardManager& rewards = *World::Get().rewards;
    engine::Preferences::Current().SetString(kKey, text);
    const std::int64_t wait = rewards.TimeUntilNextReward().Ticks();
    // The hours are widened to 64 bits before the multiplication.
    const std::int64_t period = std::int64_t{rewards.rewardHours} * TimeSpan::TicksPerHour;
    if (wait > period) return "a wait longer than the reward period: " + std::to_string(wait) + " ticks";
    // A wait of exactly zero already counts as due.
    if (rewards.CanRewardNow() != (wait <= 0)) return "due and waiting at once";
    return "";
}

} // namespace fuzz
