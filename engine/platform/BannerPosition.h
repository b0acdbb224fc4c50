#pragma once
#include <string_view>

namespace engine {

// Where the advertising SDK places a banner.
enum class BannerPosition { TopLeft, TopCenter, TopRight, BottomLeft, BottomCenter, BottomRight };

// "bottom centre" and so on, for log lines.
std::string_view BannerPositionName(BannerPosition position);

} // namespace engine
