/*
 * Gives each banner position its words for log lines, as views of string literals that stay valid
 * for the whole run.
 */
#include "engine/platform/BannerPosition.h"

namespace engine {

std::string_view BannerPositionName(BannerPosition position) {
    switch (position) {
    case BannerPosition::TopLeft: return "top left";
    case BannerPosition::TopCenter: return "top centre";
    case BannerPosition::TopRight: return "top right";
    case BannerPosition::BottomLeft: return "bottom left";
    case BannerPosition::BottomCenter: return "bottom centre";
    case BannerPosition::BottomRight: return "bottom right";
    }
    // A cast value outside the enumerators ends here.
    return "unknown";
}

} // namespace engine
