/*
 * Keeps one size shared by the whole program; ExpandTo works it out from the reference each time,
 * so repeated calls do not add up.
 */
#include "engine/render/ScreenSize.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ReferenceScreen.h"

namespace engine {
namespace {
Vec2 current{ReferenceScreen::kWidth, ReferenceScreen::kHeight};
} // namespace

Vec2 ScreenSize::Current() { return current; }

float ScreenSize::Growth() {
    return std::max(current.x / ReferenceScreen::kWidth, current.y / ReferenceScreen::kHeight);
}

void ScreenSize::ExpandTo(float width, float height) { current = ExpandedFor(width, height); }

// Rounding never takes the grown side below the reference's.
Vec2 ScreenSize::ExpandedFor(float width, float height) {
    // Written as a negation so that NaN also gives the reference.
    if (!(width > 0 && height > 0)) return {ReferenceScreen::kWidth, ReferenceScreen::kHeight};
    // A 1080 by 2400 screen has aspect 0.45, below 0.5625, and gives 720 by 1600, a growth of
    // 1.25.
    if (width / height < ReferenceScreen::kAspect)
        return {ReferenceScreen::kWidth, std::max(ReferenceScreen::kHeight, std::round(ReferenceScreen::kWidth * height / width))};
    return {std::max(ReferenceScreen::kWidth, std::round(ReferenceScreen::kHeight * width / height)), ReferenceScreen::kHeight};
}

} // namespace engine
