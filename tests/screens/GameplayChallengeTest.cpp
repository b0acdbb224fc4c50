#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "economy/ChallengeRecord.h"
#include "economy/CoinManager.h"
#include "economy/DailyMissions.h"
#include "economy/MissionCatalogue.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/platform/DateTime.h"
#include "engine/platform/LoggingTextSharer.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PreferenceStore.h"
#include "field/RimObjectController.h"
#include "screens/MissionBoard.h"
#include "game/DailyChallenge.h"
#include "game/ShippedStageCatalogue.h"
#include "tests/engine/prefs/PreferenceStoreTestFolder.h"
#include "tests/scenes/KilledRun.h"
#include "tests/screens/GameplayScreensDriver.h"

namespace screens::test {
namespace {

using QuillmereGames::ChallengeRecord;

const std::int64_t kDay = engine::DateTime::DaysFromCivil(2027, 1, 3);

// Bosses of three knives, each with a behaviour of its own, for the challenge's twist.
std::vector<BossStateConfig> TwistedBosses() {
    std::vector<BossStateConfig> bosses;
    const std::pair<BossBehaviour, const char*> ways[] = {{BossBehaviour::SpeedsUpWithEachKnife, "Faster"},
                                                          {BossBehaviour::ReversesOnEveryHit, "Back"},
                                                          {BossBehaviour::SecondPhaseAtHalf, "Half"}};
    for (int i = 0; i < 3; ++i) {
        BossStateConfig boss = scenes::test::GameplayDriver::Boss(5 * (i + 1), 3);
        boss.MinRotatingSpeed = boss.MaxRotatingSpeed = 60;
        boss.Behaviour = ways[i].first;
        boss.BehaviourLine = ways[i].second;
        bosses.push_back(boss);
    }
    return bosses;
}

struct ChallengeDriver : GameplayScreensDriver {
    explicit ChallengeDriver(std::int64_t day) : GameplayScreensDriver(2, TwistedBosses()) {
        harness.SetUnixSeconds(day * 86400 + 9 * 3600);
    }
    // From the title into the challenge, its layout placed and the first knife ready.
    void PlayChallenge() {
        ASSERT_TRUE(StepUntil([this] { return Shown("DailyChallengeBtn"); }, 120));
        ASSERT_TRUE(Press("DailyChallengeBtn"));
        ASSERT_TRUE(StepUntilNextLoadPlays());
        ASSERT_TRUE(Game().IsChallenge());
        ASSERT_TRUE(StepUntilReady());
        harness.Step(30);
    }
    // What stands on the rim, as angles from the target's up in whole degrees, in order.
    std::vector<int> Rim() const {
        std::vector<int> angles;
        for (engine::SceneObject* child : Target().Children())
            if (child->GetComponent<RimObjectController>())
                angles.push_back(static_cast<int>(std::lround(child->LocalEulerAngles().z)) % 360);
        std::sort(angles.begin(), angles.end());
        return angles;
    }
    int Coins() const { return QuillmereGames::CoinManager::Instance()->Coins(); }
    // The scene loaded again with the title up, and its first frame run.
    bool BackOnTheTitle() {
        if (!StepUntil([this] { return Shown("TitlePanel") && !GameManager::IsRestart(); }, 900)) return false;
        harness.Step();
        return true;
    }
    // Back on the title after a paid clear, its coins' moment over and the panel up again.
    bool PastThePayout() {
        return BackOnTheTitle() && StepUntil([this] { return Shown("RewardPopTxt"); }, 120) &&
               StepUntil([this] { return !Shown("RewardPopTxt") && Shown("TitlePanel"); }, 900);
    }
};

TEST(DailyChallenge, ADayAlwaysGivesItsStageAndNeighbouringDaysDiffer) {
    const StageCatalogue catalogue = ShippedStageCatalogue::Create();
    std::set<BossBehaviour> twists;
    for (std::int64_t day = kDay; day < kDay + 30; ++day) {
        const ChallengeStage a = DailyChallenge::ForDay(day, catalogue);
        const ChallengeStage b = DailyChallenge::ForDay(day, catalogue);
        EXPECT_EQ(a.Layout.Places, b.Layout.Places);
        EXPECT_EQ(a.Turn, b.Turn);
        EXPECT_EQ(a.Stage.BossSprite, b.Stage.BossSprite);
        EXPECT_EQ(a.Stage.MinRotatingSpeed, a.Stage.MaxRotatingSpeed) << "the speed is the day's, not drawn in play";
        EXPECT_NE(a.Stage.Behaviour, BossBehaviour::None);
        EXPECT_FALSE(a.Stage.BehaviourLine.empty());
        const ChallengeStage next = DailyChallenge::ForDay(day + 1, catalogue);
        EXPECT_TRUE(next.Layout.Places != a.Layout.Places || next.Turn != a.Turn || next.Stage.BossSprite != a.Stage.BossSprite)
            << "day " << day;
        twists.insert(a.Stage.Behaviour);
    }
    EXPECT_GE(twists.size(), 3u) << "a month draws every behaviour the catalogue has";
    const ChallengeStage plain = DailyChallenge::ForDay(kDay, StageCatalogue{});
    EXPECT_EQ(plain.Stage.KnifeNumber, DailyChallenge::kPlainKnives);
    EXPECT_EQ(plain.Stage.Behaviour, BossBehaviour::None);
}

// Two players on the same day meet the same rim and knives under the challenge's banner; the
// next day's rim is another.
TEST(GameplayChallenge, TheSameDateBuildsTheSameStageInPlayAndAnotherDateAnother) {
    auto play = [](std::int64_t day, std::vector<int>& rim, int& knives, std::string& line) {
        ChallengeDriver d(day);
        d.Start();
        d.PlayChallenge();
        rim = d.Rim();
        knives = d.Game().KnifeCount();
        line = d.TextOf("BossBehaviourTxt");
        EXPECT_TRUE(d.Shown("BossFightUI"));
        EXPECT_EQ(d.TextOf("BossNameTxt"), DailyChallenge::kName);
        EXPECT_EQ(d.TextOf("BossFightTxt"), "TODAY");
    };
    std::vector<int> first, again, next;
    int knives[3] = {};
    std::string lines[3];
    play(kDay, first, knives[0], lines[0]);
    play(kDay, again, knives[1], lines[1]);
    play(kDay + 1, next, knives[2], lines[2]);
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, again);
    EXPECT_EQ(knives[0], knives[1]);
    EXPECT_EQ(lines[0], lines[1]);
    EXPECT_FALSE(lines[0].empty());
    EXPECT_NE(first, next);
}

// The first clear pays and marks the title, its coins shown arriving there ("+60", a fanfare,
// the panel away meanwhile, the wallet counting up); a second clear that day pays nothing and
// shows nothing; the share hands the day's result on.
TEST(GameplayChallenge, TheFirstClearAloneIsPaidAndTheTitleMarksTheDayDone) {
    ChallengeDriver d(kDay);
    auto backend = std::make_unique<engine::RecordingAudioBackend>();
    const engine::RecordingAudioBackend& audio = *backend;
    engine::Audio::UseBackend(std::move(backend));
    const auto fanfares = [&audio] {
        return std::count_if(audio.Calls().begin(), audio.Calls().end(), [](const engine::RecordedAudioCall& call) {
            return call.kind == engine::RecordedAudioCall::Kind::OneShot && call.clip == "rewarded";
        });
    };
    d.Start();
    ASSERT_TRUE(d.StepUntil([&] { return d.Shown("DailyChallengeBtn"); }, 120));
    EXPECT_FALSE(d.Shown("DailyDoneMark"));
    EXPECT_FALSE(d.Shown("ShareBtn")) << "nothing to share before the day's first try";
    for (int round = 0; round < 2; ++round) {
        ASSERT_NO_FATAL_FAILURE(d.PlayChallenge());
        const int before = d.Coins();
        const int knives = d.Game().KnifeCount();
        ASSERT_TRUE(d.ClearStage());
        EXPECT_EQ(d.Coins(), before + (round == 0 ? ChallengeRecord::kReward : 0)) << "round " << round;
        const auto moment = [&d] { return !GameManager::IsRestart() && d.Shown("RewardPopTxt"); };
        if (round == 0) {
            ASSERT_TRUE(d.StepUntil(moment, 900));
            EXPECT_EQ(d.TextOf("RewardPopTxt"), "+60");
            EXPECT_FALSE(d.Shown("TitlePanel")) << "out of the coins' way";
            EXPECT_EQ(fanfares(), 1);
            EXPECT_LT(QuillmereGames::CoinManager::Instance()->ShownCoins(), d.Coins()) << "still to count up";
            d.harness.StepSeconds(1.1f);
            EXPECT_FALSE(d.Shown("GameplayPanel")) << "the coins fly in over the field, not under the cover";
        }
        ASSERT_TRUE(d.BackOnTheTitle());
        EXPECT_FALSE(d.Shown("RewardPopTxt"));
        EXPECT_EQ(fanfares(), 1) << "round " << round;
        EXPECT_EQ(d.TextOf("MenuCoinsTxt"), std::to_string(d.Coins()));
        EXPECT_TRUE(d.Shown("DailyDoneMark"));
        EXPECT_EQ(ChallengeRecord::Of(kDay).knives, knives);
    }
    auto& sharer = static_cast<engine::LoggingTextSharer&>(engine::Platform::Sharer());
    ASSERT_TRUE(d.Press("ShareBtn"));
    ASSERT_EQ(sharer.Shared().size(), 1u);
    EXPECT_EQ(sharer.Shared()[0].rfind("Rimshot daily 2027-01-03: cleared with ", 0), 0u) << sharer.Shared()[0];
    engine::Audio::UseBackend(nullptr);
}

// A lost challenge offers no continue, is kept as tried and not cleared, pays nothing, and
// leaves the title's mark off.
TEST(GameplayChallenge, ALossOffersNoContinueAndIsKeptUnpaid) {
    ChallengeDriver d(kDay);
    d.Start();
    ASSERT_NO_FATAL_FAILURE(d.PlayChallenge());
    const int before = d.Coins();
    ASSERT_NO_FATAL_FAILURE(d.Lose());
    EXPECT_EQ(d.Phase(), GameState::GameOver);
    ASSERT_TRUE(d.StepUntil([&] { return d.Shown("RestartBtn"); }, 120));
    EXPECT_EQ(d.TextOf("StageReachedTxt"), DailyChallenge::kName) << "not a stage number";
    EXPECT_EQ(d.Coins(), before);
    const ChallengeRecord::Result result = ChallengeRecord::Of(kDay);
    EXPECT_TRUE(result.tried);
    EXPECT_FALSE(result.cleared);
    EXPECT_EQ(result.knives, 1);
    EXPECT_FALSE(ChallengeRecord::Done(kDay));
    ASSERT_TRUE(d.Press("RestartBtn"));
    ASSERT_TRUE(d.StepUntilNextLoadPlays());
    EXPECT_FALSE(d.Game().IsChallenge()) << "the restart goes back to the stages";
    EXPECT_EQ(ChallengeRecord::ShareText(kDay, "https://rimshot.example"),
              "Rimshot daily 2027-01-03: not cleared, 1 knife thrown\nhttps://rimshot.example");
}

// Local time five hours behind UTC, so that the local day and UTC's differ around midnight.
constexpr int kZone = -5 * 3600;
// The Unix second of a local time of day on a local day.
std::int64_t LocalSeconds(std::int64_t day, int secondOfDay) { return day * 86400 + secondOfDay - kZone; }

// The title's missions, streak strip and challenge as they stand, read back from the scene.
struct TitleDay {
    std::vector<std::string> missions;
    std::vector<std::string> strip;  // each day's look: "lit", "today" or "dark"
    std::string streakText;
    bool doneMark = false;
    bool share = false;
};

TitleDay ReadTitle(const ChallengeDriver& d) {
    TitleDay title;
    for (int row = 0; row < MissionCatalogue::kPerDay; ++row)
        title.missions.push_back(
            d.harness.FindObject("Mission" + std::to_string(row))->Find("LabelTxt")->GetComponent<engine::UiText>()->Text());
    const MissionBoard& board = *d.Screens().missionBoard;
    for (const engine::UiImage* day : board.streakDays) {
        const engine::Color look = day->GetColor();
        title.strip.push_back(look == board.dayLit ? "lit" : look == board.dayToday ? "today" : "dark");
    }
    title.streakText = d.TextOf("StreakTxt");
    title.doneMark = d.Shown("DailyDoneMark");
    title.share = d.Shown("ShareBtn");
    return title;
}

std::vector<std::string> MissionTexts(std::int64_t day) {
    std::vector<std::string> texts;
    for (int kind : MissionCatalogue::DrawForDay(day)) texts.push_back(MissionCatalogue::All()[static_cast<std::size_t>(kind)].text);
    return texts;
}

// The rim of a day's challenge as a fresh start on that day meets it.
std::vector<int> ChallengeRim(std::int64_t day) {
    ChallengeDriver d(day);
    d.Start();
    d.PlayChallenge();
    return d.Rim();
}

// A title left open across local midnight turns to the new day at once: its missions, the
// streak strip (yesterday lit, today to play), the challenge's mark and SHARE; DAILY then
// plays the new day's challenge.
TEST(GameplayChallenge, TheTitleLeftOpenAcrossMidnightShowsAndPlaysTheNewDay) {
    ChallengeDriver d(kDay);
    d.harness.SetZoneOffset(kZone);
    d.harness.SetUnixSeconds(LocalSeconds(kDay, 23 * 3600 + 50 * 60));
    d.Start();
    ASSERT_NO_FATAL_FAILURE(d.PlayChallenge());
    ASSERT_TRUE(d.ClearStage());
    ASSERT_TRUE(d.PastThePayout());
    d.harness.SetUnixSeconds(LocalSeconds(kDay, 86400 - 2));
    d.harness.Step();
    const TitleDay before = ReadTitle(d);
    EXPECT_EQ(before.missions, MissionTexts(kDay));
    EXPECT_EQ(before.strip[0], "lit") << "the day's clear counts it played";
    EXPECT_EQ(before.strip[1], "dark");
    EXPECT_TRUE(before.doneMark);
    EXPECT_TRUE(before.share);

    // SHARE touched in the last frame before midnight fires on its release in the first frame
    // after it, before the title turns: it hands on the day the player saw.
    d.harness.SetUnixSeconds(LocalSeconds(kDay, 86400 - 1));
    d.harness.Step(58);
    ASSERT_EQ(QuillmereGames::DailyMissions::Today(), kDay);
    auto& sharer = static_cast<engine::LoggingTextSharer&>(engine::Platform::Sharer());
    const std::size_t sharedBefore = sharer.Shared().size();
    ASSERT_TRUE(d.Press("ShareBtn"));
    ASSERT_EQ(QuillmereGames::DailyMissions::Today(), kDay + 1) << "60 frames make the second";
    ASSERT_EQ(sharer.Shared().size(), sharedBefore + 1);
    EXPECT_EQ(sharer.Shared().back().rfind("Rimshot daily 2027-01-03: cleared with ", 0), 0u) << sharer.Shared().back();

    const TitleDay after = ReadTitle(d);
    EXPECT_EQ(after.missions, MissionTexts(kDay + 1));
    EXPECT_NE(after.missions, before.missions);
    EXPECT_EQ(after.strip[0], "lit") << "yesterday stays in the streak";
    EXPECT_EQ(after.strip[1], "today");
    EXPECT_EQ(after.streakText, "BONUS +" + std::to_string(2 * QuillmereGames::DailyMissions::kStreakBonusPerDay));
    EXPECT_FALSE(after.doneMark) << "the new day's challenge is still to clear";
    EXPECT_FALSE(after.share) << "nothing of the new day to share";

    ASSERT_NO_FATAL_FAILURE(d.PlayChallenge());
    const std::vector<int> played = d.Rim();
    EXPECT_EQ(played, ChallengeRim(kDay + 1));
    EXPECT_NE(played, ChallengeRim(kDay));
}

// A challenge begun before midnight and cleared after it is the day's it was built on: that
// day is paid and marked, the new day's stays to play.
TEST(GameplayChallenge, AChallengeClearedPastMidnightCountsForTheDayItBeganOn) {
    ChallengeDriver d(kDay);
    d.harness.SetZoneOffset(kZone);
    d.harness.SetUnixSeconds(LocalSeconds(kDay, 86400 - 30));
    d.Start();
    ASSERT_NO_FATAL_FAILURE(d.PlayChallenge());
    d.harness.SetUnixSeconds(LocalSeconds(kDay + 1, 5));
    const int before = d.Coins();
    ASSERT_TRUE(d.ClearStage());
    EXPECT_EQ(d.Coins(), before + ChallengeRecord::kReward);
    EXPECT_TRUE(ChallengeRecord::Done(kDay));
    EXPECT_TRUE(ChallengeRecord::Of(kDay).cleared);
    EXPECT_FALSE(ChallengeRecord::Done(kDay + 1));
    EXPECT_FALSE(ChallengeRecord::Of(kDay + 1).tried);
    ASSERT_TRUE(d.PastThePayout()) << "the clear's +60 is shown";
    EXPECT_FALSE(d.Shown("DailyDoneMark"));
    EXPECT_FALSE(d.Shown("ShareBtn"));
}

// The challenge's coins and its done-mark are one commit: a kill at the payout leaves the
// next start with both.
TEST(GameplayChallenge, AKillAtThePayoutKeepsTheCoinsWithTheDayMarkedDone) {
    engine::test::PreferenceStoreTestFolder folder;
    ASSERT_TRUE(scenes::test::RunKilled([&] {
        ChallengeDriver d(kDay);
        scenes::test::KeepProgressIn(folder.Path());
        d.Start();
        d.PlayChallenge();
        while (d.Game().KnifeCount() > 1) {
            if (!d.StepUntilClear()) _exit(2);
            d.Throw();
            d.harness.Step(6);
        }
        if (!d.StepUntilClear()) _exit(2);
        scenes::test::KillAtTheNextCommit();
        d.Throw();
        d.harness.Step(60);
        _exit(3);
    }));
    const auto store = engine::PreferenceStore::OpenInFolder(folder.Path());
    EXPECT_EQ(store->GetInt("CHALLENGE_PAID_DAY", -1), kDay);
    EXPECT_EQ(store->GetInt("CHALLENGE_CLEARED"), 1);
    EXPECT_EQ(store->GetInt("QUILLMERE_COINS"), ChallengeRecord::kReward);
}

} // namespace
} // namespace screens::test
