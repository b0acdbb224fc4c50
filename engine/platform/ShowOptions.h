#pragma once
#include <functional>
#include <string>

#include "engine/platform/ShowResult.h"

namespace engine {

// Options of an advertisement's show request. With onFinished set, the SDK tells it once
// how that show ended: when the advertisement closes, or at once when it cannot be shown
// (Failed). An empty record asks for no report.
struct ShowOptions {
    using Report = std::function<void(const std::string& placementId, ShowResult result)>;
    Report onFinished;
};

} // namespace engine
