#include "screens/UIManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/headless/HeadlessHarness.h"
#include "engine/platform/Log.h"

namespace {

long Warnings(const std::string& text) {
    const auto& lines = engine::Log::Lines();
    return std::count_if(lines.begin(), lines.end(), [&](const engine::Log::Line& line) {
        return line.level == engine::Log::Level::Warning && line.text.find(text) != std::string::npos;
    });
}

// A scene built without the managers the screens ask each frame is a wiring fault: it is
// said once for each missing manager, not each frame, and not left unsaid.
TEST(UIManager, ScreensWithNoManagersToAskSayItOnceEach) {
    engine::HeadlessHarness harness;
    engine::Log::SetEcho(false);
    harness.LoadFixture([](engine::Runtime& runtime) { runtime.Create("Screens").AddComponent<UIManager>(); });
    harness.Step(30);
    EXPECT_EQ(Warnings("no SoundManager in the scene"), 1);
    EXPECT_EQ(Warnings("no DailyRewardManager in the scene"), 1);
}

} // namespace
