#pragma once

// The play phase of the gameplay scene; GameManager raises GameStateChanged on every change.
enum class GameState {
    Prepare = 0,
    Playing = 1,
    Revive = 2,
    GameOver = 3,
    FinishState = 4,
};
