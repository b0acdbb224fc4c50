#pragma once

namespace engine {

// How a full-screen advertisement ended, as the advertising SDK reports it.
enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

} // namespace engine
