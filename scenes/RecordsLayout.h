#pragma once

namespace engine {
class SceneObject;
}
class RecordsPanel;

// The records panel over the gameplay scene's menus: tabs for the achievements and the
// totals, the achievements' rows and paging, the totals' lines, and back.
class RecordsLayout {
public:
    static RecordsPanel& Build(engine::SceneObject& canvas, engine::SceneObject& menus);

private:
    static void BuildTabs(engine::SceneObject& panel, RecordsPanel& records);
    static void BuildAchievements(engine::SceneObject& panel, RecordsPanel& records);
    static void BuildRow(engine::SceneObject& view, RecordsPanel& records, int index);
    static void BuildStats(engine::SceneObject& panel, RecordsPanel& records);
};
