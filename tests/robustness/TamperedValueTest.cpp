/*
 * Plays one fixed run of the game on an untouched store, then again for each row of a table with a
 * single odd value stored first, and compares the results. Play sets up a run and fills an Outcome
 * with the figures from Gather, the log's warnings and error count, and the value left in the
 * store. Row checks go through ExpectFigures, which takes the untampered figures as the norm and a
 * row's exceptions on top. Store, log and managers are reached globally, so Play starts by
 * resetting the context, store and log, and reads its results while the session still lives.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "audio/SoundManager.h"
#include "economy/CharacterManager.h"
#include "economy/CoinManager.h"
#include "economy/DailyMissions.h"
#include "economy/DailyRewardManager.h"
#include "economy/PackedDateTime.h"
#include "engine/core/EngineContext.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiImage.h"
#include "game/GameManager.h"
#include "game/StateManager.h"
#include "tests/robustness/PlaySession.h"

namespace robustness::test {
namespace {

using QuillmereGames::CoinManager;
using QuillmereGames::DailyRewardManager;
using QuillmereGames::SoundManager;
using QuillmereGames::StateManager;
using Figures = std::map<std::string, long long>;

// A reckless first stage that loses, then, from the checkpoint after the restart, thirteen
// careful ones: stages 1 to 11 with the bosses after 5 and 10.
constexpr std::int64_t kStages = 14;
// Multiplied by the stage count this caps a run at 14 * 3000 = 42000 frames, so a game that sticks
// ends as a failed run instead of hanging the test.
constexpr std::int64_t kFramesPerStage = 3000;
AutoplayMode Plan(std::int64_t stagesEnded) { return stagesEnded == 0 ? AutoplayMode::Reckless : AutoplayMode::Careful; }

// Six hours of 3600 seconds at ten million ticks a second: 216,000,000,000 ticks.
constexpr long long kRewardPeriodTicks = 6LL * 3600 * 10'000'000;

// The knife of play wears the first skin of the catalogue.
bool WearsTheFirstSkin() {
    const CharacterManager* skins = CharacterManager::Instance();
    const GameManager* game = GameManager::Instance();
    // The empty check has to come before front(), which is undefined on an empty catalogue. A
    // missing manager counts as not wearing the skin, so the figure becomes 0 and the comparison
    // fails rather than the test crashing.
    if (!skins || !game || skins->characters.empty() || skins->SelectedCharacter() != skins->characters.front()) return false;
    const auto* image = skins->characters.front()->Child(0)->GetComponent<engine::UiImage>();
    const auto* knife = game->dynamicKnifeTemplate->GetComponent<engine::SpriteRenderer>();
    // The selection alone would not show that the skin reached the knife, so the picture on the
    // knife template is compared with the one in the catalogue.
    return image && knife && knife->GetPicture() == image->GetPicture();
}

// What the run came to, as the game's own objects and the store tell it.
Figures Gather(const PlaySession& session) {
    const engine::PreferenceStore& store = engine::Preferences::Current();
    // The managers are dereferenced without a null check, so this may be called only while a
    // session has them in place.
    const SoundManager& sound = *SoundManager::Instance();
    const DailyRewardManager& reward = *DailyRewardManager::Instance();
    // Yes-or-no answers are stored as 0 or 1 so that they share one map with the counts; a row
    // then expects, for example, muted to be 1. Muted is 1 if either the manager's flag or its
    // audio source says so.
    return {
        {"stagesCleared", session.Tally().StagesCleared()},
        {"stagesLost", session.Tally().StagesLost()},
        {"bossesCleared", session.Tally().BossesCleared()},
        {"coins", CoinManager::Instance()->Coins()},
        {"highestState", StateManager::Instance()->HighestState()},
        {"checkpoint", store.GetInt("STATE_SAVED_POINT", 1)},
        {"bossPoint", store.GetInt("BOSS_SAVED_STATE", 0)},
        {"muted", sound.IsMuted() || sound.AudioSource()->Mute()},
        {"musicOff", sound.IsMusicOff()},
        {"rewardDue", reward.CanRewardNow()},
        {"rewardWaitWithinAPeriod", reward.TimeUntilNextReward().Ticks() <= kRewardPeriodTicks},
        {"firstSkin", WearsTheFirstSkin()},
    };
}

using Value = std::variant<int, std::string>;

void Store(const std::string& key, const Value& value) {
    // The alternative held decides the stored type: "12" goes in as text and 12 as an integer,
    // which is how a row gives a key the wrong type.
    if (const int* number = std::get_if<int>(&value)) engine::Preferences::Current().SetInt(key, *number);
    else engine::Preferences::Current().SetString(key, std::get<std::string>(value));
}

// The value as it is stored, integer or text.
Value Stored(const std::string& key) {
    static const std::string notText = "\x01 not a text";
    // The odd default tells a key without text from one that holds text, even an empty one. If it
    // comes back, the value is read as an integer instead.
    const std::string text = engine::Preferences::Current().GetString(key, notText);
    if (text != notText) return text;
    return engine::Preferences::Current().GetInt(key);
}

// Holds copies only, so it can be compared after the session and store it came from are gone. The
// figures mean something only if ended is true.
struct Outcome {
    bool ended = false;
    Figures figures;
    Value stored;
    std::string warnings;
    int errors = 0;
};

// Plays the run on a fresh store that holds the one value (none for the untampered run).
Outcome Play(const std::string& key, const Value* value) {
    engine::EngineContext::Reset();  // a fresh run of the program
    engine::Preferences::Use(engine::PreferenceStore::InMemory());
    engine::Log::Clear();
    // Stored before the session is built, so the game finds the value there from its start. A null
    // value stores nothing, and the key then serves only for the read at the end.
    if (value) Store(key, *value);
    PlaySession session(1);
    // Today's challenge played already, so the title's play goes straight to the stages.
    engine::Preferences::Current().SetInt("CHALLENGE_PAID_DAY", static_cast<int>(QuillmereGames::DailyMissions::Today()));
    AutoplayMix mix(session.Tally(), Plan);
    // The feeder holds the mix by reference, and the mix works from the session's tally, so frames
    // may be played only while both are in scope.
    session.SetFeeder([&mix](engine::InputState& input) { mix.Feed(input); });
    Outcome outcome;
    outcome.ended = session.PlayUntilStagesEnded(kStages, kStages * kFramesPerStage);
    outcome.figures = Gather(session);
    // Read after Gather, so a warning raised by its store reads is counted as well.
    for (const engine::Log::Line& line : engine::Log::Lines()) {
        if (line.level == engine::Log::Level::Warning) outcome.warnings += line.text + "\n";
        outcome.errors += line.level == engine::Log::Level::Error;
    }
    // Must follow the log loop: Stored asks for text first, and reading an integer as text can
    // itself log a warning, which would otherwise land among the run's own.
    outcome.stored = Stored(key);
    return outcome;
}

// Every figure as in the untampered run, but for those the row names.
void ExpectFigures(const Figures& got, const Figures& base, const Figures& differ = {}) {
    // Walks the base figures, so a name in differ that base lacks is ignored without notice. A row
    // can leave a figure open by passing the value from got, which is then compared with itself.
    for (const auto& [name, value] : base) {
        const auto changed = differ.find(name);
        EXPECT_EQ(got.at(name), changed == differ.end() ? value : changed->second) << name;
    }
}

// Rows fill these fields by position, so a row that expects a warning must also spell out
// keptAsItIs, even when it is false. With the default empty warning the run must log no warning at
// all.
struct Tamper {
    const char* key;
    Value value;
    const char* expected;  // the sane behaviour, in words
    std::function<void(const Figures& got, const Figures& base)> check;
    bool keptAsItIs = false;  // nothing the run does writes the key
    const char* warning = "";  // what the one warning about it says; null: not looked at
};

// Rows keep a bare pointer into this string, so it has to outlive the table.
const std::string kRewardKey = "QUILLMEREGAMES_DAILY_REWARD_TIME";

// The stored text of a local date-time, packed as the game packs it (on the virtual clock's zone).
std::string RewardText(std::int64_t localTicks) {
    // Not used by name, but it must be alive while the time is packed, so that the local time is
    // taken on the manual clock rather than the machine's.
    engine::Runtime runtime(std::make_unique<engine::ManualClock>());
    return PackedDateTime::ToText(PackedDateTime::PackLocal(localTicks));
}

const auto AsUntampered = [](const Figures& got, const Figures& base) { ExpectFigures(got, base); };

// Each persisted key set to wrong-typed, negative, zero and extreme values, on a fresh store
// with nothing else in it: the game never crashes or sticks, the run ends, and each value
// reads as the row says.
TEST(TamperedValues, EveryStoredKeyWithABadValueStillPlaysSanely) {
    // The norm for the whole table. The asserts below stop the test early if this run lacks the
    // loss, the two bosses or the coins that the rows build on.
    const Outcome base = Play("", nullptr);
    ASSERT_TRUE(base.ended);
    ASSERT_EQ(base.figures.at("stagesLost"), 1) << "the reckless first stage should lose";
    ASSERT_EQ(base.figures.at("bossesCleared"), 2);
    ASSERT_GT(base.figures.at("coins"), 0);
    // With no warnings here, one that shows up in a row's run can be put down to the stored value.
    ASSERT_EQ(base.warnings, "");
    const std::string farPast = RewardText(0), farFuture = RewardText(PackedDateTime::MaxTicks);

    // If the untampered run ends with 40 coins, the row with "12" must end with 52, while the one
    // that starts at INT_MAX must still be there after earning more.
    const Tamper rows[] = {
        {"QUILLMERE_COINS", "12", "a whole number as text is that number: 12 coins more",
         [](const Figures& got, const Figures& base) { ExpectFigures(got, base, {{"coins", base.at("coins") + 12}}); }},
        {"QUILLMERE_COINS", "twelve", "a text reads as no balance: coins count from 0", AsUntampered, false,
         "the stored value of 'QUILLMERE_COINS' is the text \"twelve\", not a whole number of 32 bits"},
        {"QUILLMERE_COINS", 0, "no coins: as untampered", AsUntampered},
        {"QUILLMERE_COINS", -5, "below 0: no balance, coins count from 0", AsUntampered, false,
         "The stored wallet of -5 coins is below 0; it reads as 0"},
        {"QUILLMERE_COINS", INT_MAX, "stays at the top, never wraps round",
         [](const Figures& got, const Figures& base) { ExpectFigures(got, base, {{"coins", INT_MAX}}); }},
        {"QUILLMERE_COINS", INT_MIN, "below 0: no balance, coins count from 0", AsUntampered, false,
         "The stored wallet of -2147483648 coins is below 0; it reads as 0"},
        {"HIGHESTSTATE", "9", "a whole number as text is that number, below the best reached", AsUntampered},
        {"HIGHESTSTATE", 0, "the first stage is the best", AsUntampered},
        {"HIGHESTSTATE", -5, "below 0: no best stage, the first stage beats it", AsUntampered, false,
         "The stored best stage -5 is below 0; it reads as none"},
        {"HIGHESTSTATE", INT_MAX, "kept: nothing beats it",
         [](const Figures& got, const Figures& base) { ExpectFigures(got, base, {{"highestState", INT_MAX}}); }},
        {"STATE_SAVED_POINT", "five", "a text reads as no checkpoint: runs start at stage 1", AsUntampered, false,
         "the stored value of 'STATE_SAVED_POINT' is the text \"five\""},
        {"STATE_SAVED_POINT", 0, "no stage: runs start at stage 1", AsUntampered, false,
         "The stored checkpoint 0 is no stage; the run starts at stage 1"},
        {"STATE_SAVED_POINT", -7, "no stage: runs start at stage 1", AsUntampered, false,
         "The stored checkpoint -7 is no stage; the run starts at stage 1"},
        {"STATE_SAVED_POINT", INT_MAX, "runs start there, on the last record, and the number stays at the top",
         [](const Figures& got, const Figures& base) {
             // Coins are compared with themselves and so left open, since play on the last record
             // may earn a different sum. The cleared stages merely restate the norm.
             ExpectFigures(got, base, {{"highestState", INT_MAX}, {"checkpoint", INT_MAX}, {"bossesCleared", 0},
                                       {"stagesCleared", base.at("stagesCleared")}, {"bossPoint", 5}, {"coins", got.at("coins")}});
         },
         false, "No normal record covers stage 2147483647; the last one is played"},
        {"BOSS_SAVED_STATE", "ten", "a text reads as no boss point: the first boss is next", AsUntampered, false,
         "the stored value of 'BOSS_SAVED_STATE' is the text \"ten\""},
        {"BOSS_SAVED_STATE", 0, "unset: the first boss is next", AsUntampered},
        {"BOSS_SAVED_STATE", -7, "names no boss: the first boss beyond it, the one after stage 5", AsUntampered, false,
         "The stored boss point -7 names no boss; the boss after stage 5 is next"},
        {"BOSS_SAVED_STATE", 7, "names no boss: the first boss beyond it, the one after stage 10",
         [](const Figures& got, const Figures& base) {
             // The run passes the bosses after stages 5 and 10; starting from point 7 only the
             // second is left, hence one boss. Coins and best stage are left open.
             ExpectFigures(got, base, {{"bossesCleared", 1}, {"stagesCleared", base.at("stagesCleared")}, {"coins", got.at("coins")},
                                       {"highestState", got.at("highestState")}});
         },
         false, "The stored boss point 7 names no boss; the boss after stage 10 is next"},
        {"BOSS_SAVED_STATE", 1003, "names no boss and lies beyond them all: no boss is left",
         [](const Figures& got, const Figures& base) {
             // The boss point must end at -1, the mark for no boss left. Cleared stages and
             // checkpoint are not named, so they must still match the untampered run.
             ExpectFigures(got, base, {{"bossesCleared", 0}, {"bossPoint", -1}, {"coins", got.at("coins")},
                                       {"highestState", got.at("highestState")}});
         },
         false, "The stored boss point 1003 names no boss; no boss is left"},
        {"QUILLMERE_CURRENT_CHARACTER", "third", "a text reads as no choice: the first skin", AsUntampered, true,
         "the stored value of 'QUILLMERE_CURRENT_CHARACTER' is the text \"third\""},
        {"QUILLMERE_CURRENT_CHARACTER", -1, "no such skin: the first one", AsUntampered, true,
         "Knife skins: the selected skin -1 is not in the catalogue"},
        {"QUILLMERE_CURRENT_CHARACTER", 999, "no such skin: the first one", AsUntampered, true,
         "Knife skins: the selected skin 999 is not in the catalogue"},
        {"QUILLMERE_CURRENT_CHARACTER", INT_MIN, "no such skin: the first one", AsUntampered, true,
         "Knife skins: the selected skin -2147483648 is not in the catalogue"},
        {"ROYAL", -1, "only 1 marks a skin bought: the next goal stays the first skin", AsUntampered, true},
        {"ROYAL", "yes", "a text reads as not bought", AsUntampered, true, "the stored value of 'ROYAL' is the text \"yes\""},
        {kRewardKey.c_str(), "garbage", "no date-time: the reward is due now", AsUntampered, true,
         "The stored next daily reward time \"garbage\" is no date-time; the reward is due now"},
        {kRewardKey.c_str(), "", "empty: the reward is due now", AsUntampered, true},
        {kRewardKey.c_str(), 7, "an integer reads as no time: the reward is due now", AsUntampered, true,
         "the stored value of 'QUILLMEREGAMES_DAILY_REWARD_TIME' is the integer 7, not a text"},
        {kRewardKey.c_str(), "9223372036854775807", "beyond the last date: the reward is due now", AsUntampered, true,
         "is no date-time; the reward is due now"},
        {kRewardKey.c_str(), farPast, "year 1: the reward is due now", AsUntampered, true},
        {kRewardKey.c_str(), farFuture, "year 9999: not due, but never more than one period away",
         [](const Figures& got, const Figures& base) { ExpectFigures(got, base, {{"rewardDue", 0}}); }, true},
        {"MutePreference", 7, "only 1 mutes: sound on", AsUntampered, true},
        {"MutePreference", -1, "only 1 mutes: sound on", AsUntampered, true},
        {"MutePreference", "1", "a whole number as text is that number: muted",
         [](const Figures& got, const Figures& base) { ExpectFigures(got, base, {{"muted", 1}}); }, true},
        {"MutePreference", "yes", "a text reads as not muted", AsUntampered, true,
         "the stored value of 'MutePreference' is the text \"yes\""},
        {"MusicPreference", 7, "only 0 turns the music off: music on", AsUntampered, true},
        {"MusicPreference", -1, "only 0 turns the music off: music on", AsUntampered, true},
        {"MusicPreference", "0", "a whole number as text is that number: music off",
         [](const Figures& got, const Figures& base) { ExpectFigures(got, base, {{"musicOff", 1}}); }, true},
    };
    for (const Tamper& row : rows) {
        // Text is shown in quotes, so a failure message tells "7" from 7.
        const std::string shown = std::holds_alternative<int>(row.value) ? std::to_string(std::get<int>(row.value))
                                                                         : "\"" + std::get<std::string>(row.value) + "\"";
        SCOPED_TRACE(std::string(row.key) + " = " + shown + ": " + row.expected);
        const Outcome got = Play(row.key, &row.value);
        // Stops the whole test, not just this row, because the figures of an unfinished run cannot
        // be judged.
        ASSERT_TRUE(got.ended) << "the run got stuck";
        row.check(got.figures, base.figures);
        if (row.keptAsItIs) {
            // The comparison covers the type too: a text "1" rewritten as the integer 1 would
            // fail.
            EXPECT_TRUE(got.stored == row.value) << "the value was rewritten";
        }
        EXPECT_EQ(got.errors, 0);
        if (!row.warning) continue;
        if (*row.warning) {
            // Looks for a part of the collected warnings, so a row may quote just a piece of the
            // message, and other warnings beside it do not fail the row.
            EXPECT_NE(got.warnings.find(row.warning), std::string::npos) << got.warnings;
        } else {
            EXPECT_EQ(got.warnings, "");
        }
    }
}

} // namespace
} // namespace robustness::test
