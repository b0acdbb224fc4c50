#include "engine/sdl/LetterboxInsets.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/render/ScreenSize.h"

namespace engine {
namespace {

struct Case {
    const char* name;
    float width, height;
    UiInsets screen;
    UiInsets expected;
    bool grown = false;  // the canvas grown to the screen's aspect (ScreenSize)
};

// A 390 × 844 phone shows the 720 × 1280 canvas at 0.5417, with 75.3-point bars above and
// below; a 960 × 1280 screen shows it at 1, with 120-pixel bars left and right. Grown to the
// phone's aspect (720 × 1558) it is shown at 0.5417 with no bars.
const Case kCases[] = {
    {"NoInsets", 390, 844, {0, 0, 0, 0}, {0, 0, 0, 0}},
    {"NotchWithinTheBar", 390, 844, {0, 47, 0, 34}, {0, 0, 0, 0}},
    {"NotchBeyondTheBar", 390, 844, {0, 95.3333f, 0, 0}, {0, 36.9231f, 0, 0}},
    {"SidesWithoutBarsScale", 390, 844, {13, 0, 26, 0}, {24, 0, 48, 0}},
    {"SideBarsAbsorbSideInsets", 960, 1280, {100, 0, 150, 0}, {0, 0, 30, 0}},
    {"TopAndBottomWithoutBars", 960, 1280, {0, 20, 0, 40}, {0, 20, 0, 40}},
    {"EmptyScreen", 0, 844, {10, 10, 10, 10}, {0, 0, 0, 0}},
    {"GrownCanvasTakesTheNotchAndHomeBarWhole", 390, 844, {0, 47, 0, 34}, {0, 86.6923f, 0, 62.6923f}, true},
    {"GrownCanvasTakesSideInsetsWhole", 390, 844, {13, 0, 26, 0}, {24, 0, 48, 0}, true},
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class LetterboxInsetsTest : public testing::TestWithParam<Case> {
protected:
    void TearDown() override { ScreenSize::UseReference(); }
};

TEST_P(LetterboxInsetsTest, CarriesTheScreensInsetsOntoTheCanvas) {
    const Case& c = GetParam();
    if (c.grown) ScreenSize::ExpandTo(c.width, c.height);
    const UiInsets got = LetterboxInsets::OnCanvas(c.width, c.height, c.screen);
    EXPECT_NEAR(got.left, c.expected.left, 0.01f);
    EXPECT_NEAR(got.top, c.expected.top, 0.01f);
    EXPECT_NEAR(got.right, c.expected.right, 0.01f);
    EXPECT_NEAR(got.bottom, c.expected.bottom, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Screens, LetterboxInsetsTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

} // namespace
} // namespace engine
