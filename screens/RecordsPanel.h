#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"

namespace engine {
class SceneObject;
class UiImage;
class UiText;
}

// The player's records over the menus, in two views: the achievements, a page at a time (each
// locked one with its progress, each unlocked one with the day it was), and the totals of
// every game. Opened from the menu's records button, closed by its back button; read from the
// managers every frame while open. References the scene leaves empty are skipped.
class RecordsPanel : public engine::Cloneable<RecordsPanel, engine::Behaviour> {
public:
    static constexpr int kPerPage = 6;
    static constexpr int kStatLines = 11;

    struct Row {
        engine::SceneObject* object = nullptr;
        engine::UiText* title = nullptr;
        engine::UiText* goal = nullptr;
        engine::UiText* state = nullptr;
        engine::UiImage* bar = nullptr;
    };
    struct StatLine {
        engine::UiText* label = nullptr;
        engine::UiText* value = nullptr;
    };
    engine::SceneObject* panel = nullptr;
    // The menus it opens from, hidden while it is open so that keys and taps reach it alone.
    engine::SceneObject* menus = nullptr;
    engine::SceneObject* achievementsView = nullptr;
    engine::SceneObject* statsView = nullptr;
    std::array<Row, kPerPage> rows;
    engine::UiText* pageTxt = nullptr;
    engine::UiText* countTxt = nullptr;  // "7 / 27 UNLOCKED"
    std::array<StatLine, kStatLines> stats;
    engine::Color lockedColor = engine::Color::White();
    engine::Color unlockedColor = engine::Color::White();


    int Page() const { return page_; }
    int PageCount() const;

    void Open();
    void Close();
    void ShowAchievements();
    void ShowStats();
    void NextPage();
    void PreviousPage();

    void Start() override;
    void Update() override;

private:
    void FillAchievements();
    void FillStats();

    int page_ = 0;
};
