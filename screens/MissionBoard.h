#pragma once
#include <array>
#include <cstdint>

#include "economy/DailyMissions.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace engine {
class SceneObject;
class UiImage;
class UiRect;
class UiText;
}

// Today's missions as the title and the game-over panel show them, read from the missions'
// manager when it reports a change or the local day turns (a board left open across
// midnight shows the new day's): each one's text, its reward ("+20", a tick once paid) and a bar of its
// progress; on the title also the streak, as a strip of seven days with the bonus it raises.
// References the scene leaves empty are skipped.
class MissionBoard : public engine::Cloneable<MissionBoard, engine::Behaviour> {
public:
    struct Row {
        engine::UiText* label = nullptr;
        engine::UiText* reward = nullptr;
        engine::UiImage* bar = nullptr;
    };
    std::array<Row, MissionCatalogue::kPerDay> rows;
    // The board's own rect, which keeps its bottom edge: it grows by the streak's strip's
    // height when the strip shows.
    engine::UiRect* frame = nullptr;
    float streakHeight = 0;
    // The streak's strip: its days, and what it says beside them.
    engine::SceneObject* streak = nullptr;
    std::array<engine::UiImage*, QuillmereGames::DailyMissions::kStreakDaysShown> streakDays{};
    engine::UiText* streakTxt = nullptr;
    engine::Color dayLit = engine::Color::White();
    engine::Color dayToday = engine::Color::White();
    engine::Color dayDark = engine::Color::White();

    void ShowStreak(bool shown);

    // Shown as it stands from the frame the board comes into view.
    void OnEnable() override;
    void Update() override;

private:
    static constexpr std::int64_t kNoDay = -1;
    // What the board shows was read on this day at this revision of the manager.
    const QuillmereGames::DailyMissions* shownFrom_ = nullptr;
    std::int64_t shownDay_ = kNoDay;
    std::uint64_t shownRevision_ = 0;

    void ShowMissions(QuillmereGames::DailyMissions& missions);
    void ShowStreakDays(const QuillmereGames::DailyMissions& missions);
};
