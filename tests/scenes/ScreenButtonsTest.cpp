#include "scenes/ScreenButtons.h"

#include <gtest/gtest.h>

#include "engine/headless/HeadlessHarness.h"
#include "screens/UIManager.h"

namespace {

#ifndef NDEBUG
// A screen button that fires in a scene with no screen controller is a wiring fault, stopped
// with the fix in debug builds rather than dropped without a word.
TEST(ScreenButtonsDeathTest, AClickWithNoScreenControllerStopsWithTheFix) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            engine::HeadlessHarness harness;
            ScreenButtons::Clicking(&UIManager::ToggleMusic)();
        },
        "with no UIManager: build its buttons with the screens");
}
#endif

} // namespace
