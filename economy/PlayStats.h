#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "economy/PlayFact.h"
#include "engine/core/Behaviour.h"
#include "engine/core/OldestWins.h"
#include "engine/core/Subscription.h"

namespace QuillmereGames {

// The player's totals over every game, kept in the preference store under "STATS_<name>":
// counted in memory as play reports them and written together when a stage ends (cleared or
// lost), a continue is taken or coins are spent, so a stage's play costs the store no write
// and a kill loses at most the stage under way. The coins earned and spent are the wallet's
// rises and falls.
// The best stage and the local day it was first reached are written when it moves. A store
// without them (a player from before them) starts every total at 0. One serves the whole
// run of the program: the first survives loads, a newcomer destroys its own object at once.
class PlayStats : public engine::Cloneable<PlayStats, engine::Behaviour> {
public:
    static PlayStats* Instance() { return instance_.Get(); }

    enum class Stat {
        StagesCleared,
        BossesBeaten,
        BossesBeatenClean,
        KnivesThrown,
        KnivesStuck,
        CoinsStruck,
        CoinsEarned,
        CoinsSpent,
        ContinuesUsed,
        RunsPlayed,
        MissionsDone,
        PlaySeconds,
        BestStage,
        BestStageDay,  // days since 1970-01-01, local; 0 before any stage
    };
    static constexpr std::size_t kStats = static_cast<std::size_t>(Stat::BestStageDay) + 1;
    static std::string Key(Stat stat);

    // The total as it stands, what is not written yet included.
    std::int64_t Value(Stat stat) const;
    // Stuck knives per thrown knife, 0..1; 0 before any throw.
    double Accuracy() const;

    void Report(PlayFact fact, int amount);
    void AddPlayTime(float seconds);
    void CountMissionDone() { Add(Stat::MissionsDone, 1); }
    // Writes what was counted, in one commit.
    void Save();

    void Awake() override;
    void Start() override;

private:
    inline static engine::OldestWins<PlayStats, engine::NewcomerRemoval::AtOnce> instance_;

    void Add(Stat stat, std::int64_t amount) { unsaved_[static_cast<std::size_t>(stat)] += amount; }
    void OnCoinsUpdated(int balance);

    std::array<std::int64_t, kStats> unsaved_{};
    float playSeconds_ = 0;  // of play not yet counted as whole seconds
    int balance_ = 0;
    bool balanceSeen_ = false;
};

} // namespace QuillmereGames
