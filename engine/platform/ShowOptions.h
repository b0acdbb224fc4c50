#pragma once

namespace engine {

// Options of an advertisement's show request. The game passes an empty record; the SDK's
// listener would hang here, and the game registers none.
struct ShowOptions {};

} // namespace engine
