#pragma once

namespace engine {
class SceneObject;
}
class MissionBoard;

// The daily missions' pieces of the gameplay scene: the board over the title and the
// game-over panel (three rows and the streak's strip), and the toast that tells of a mission
// done, a skin won or an achievement, over everything.
class MissionLayout {
public:
    // Over the panels, its bottom edge above theirs; the streak's strip shown.
    static MissionBoard& BuildBoard(engine::SceneObject& menu);
    // Once, for the whole run of the program.
    static void BuildToast();

private:
    static void BuildRow(engine::SceneObject& board, MissionBoard& missions, int index);
    static void BuildStreak(engine::SceneObject& board, MissionBoard& missions);
};
