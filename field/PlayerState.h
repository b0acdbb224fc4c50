#pragma once
#include <cstdint>

// The player's life state, following the play phase.
enum class PlayerState : std::int32_t {
    Prepare = 0,
    Living = 1,
    Die = 2,
};
