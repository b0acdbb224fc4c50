#pragma once
#include <cstdint>

namespace engine {

// Names a started sequence, to stop it; never 0.
using SequenceId = std::uint64_t;

} // namespace engine
