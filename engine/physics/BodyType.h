#pragma once

namespace engine {

// How a body moves. Static bodies never move by physics; kinematic bodies move only by
// their velocity; dynamic bodies respond to gravity, impulses and collisions.
enum class BodyType { Static, Kinematic, Dynamic };

} // namespace engine
