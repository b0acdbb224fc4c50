#pragma once

namespace engine {

// The keys the game listens to.
enum class Key { Space, Enter, Up, Escape, M, O, P, F11, ControllerA, ControllerB, ControllerStart };

} // namespace engine
