/*
 * Runs one parameterised test over a table of screen sizes and checks which size the shared screen
 * takes and by what factor it grew. A row's size goes into ExpandTo, then Current and Growth are
 * read back. The screen size is static state shared with other tests, so the fixture puts the
 * reference back when a test ends.
 */
#include "engine/render/ScreenSize.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace engine {
namespace {

// Growth is the grown side over its reference length: 390 × 844 keeps the width 720, the height
// becomes 720 × 844 / 390 = 1558.2, rounded to 1558, and growth is 1558 / 1280.
struct Case {
    const char* name;
    float width, height;
    Vec2 expected;
    float growth;
};

const Case kCases[] = {
    {"Reference", 720, 1280, {720, 1280}, 1},
    {"SameAspectInPoints", 450, 800, {720, 1280}, 1},
    {"Phone390x844", 390, 844, {720, 1558}, 1558.0f / 1280},
    {"Phone360x800", 360, 800, {720, 1600}, 1.25f},
    {"Phone412x915", 412, 915, {720, 1599}, 1599.0f / 1280},
    {"TabletGrowsInWidth", 768, 1024, {960, 1280}, 960.0f / 720},
    {"LandscapeGrowsInWidth", 1920, 1080, {2276, 1280}, 2276.0f / 720},
    // A hair wider than 9:16 rounds back to the reference, never below it.
    {"HairWiderRoundsToTheReference", 721, 1281, {720, 1280}, 1},
    {"HairTallerGrowsByWholePixels", 719, 1280, {720, 1282}, 1282.0f / 1280},
    {"NoWidth", 0, 844, {720, 1280}, 1},
    {"NegativeHeight", 390, -844, {720, 1280}, 1},
    {"NotANumber", NAN, 844, {720, 1280}, 1},
};

// gtest finds this by argument-dependent lookup and so prints a failing row by its name.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class ScreenSizeTest : public testing::TestWithParam<Case> {
protected:
    void TearDown() override { ScreenSize::UseReference(); }
};

TEST_P(ScreenSizeTest, GrowsOneSideOfTheReferenceToTheScreensAspectInWholePixels) {
    const Case& c = GetParam();
    ScreenSize::ExpandTo(c.width, c.height);
    const Vec2 size = ScreenSize::Current();
    EXPECT_EQ(size.x, c.expected.x);
    EXPECT_EQ(size.y, c.expected.y);
    EXPECT_FLOAT_EQ(ScreenSize::Growth(), c.growth);
    ScreenSize::UseReference();
    EXPECT_EQ(ScreenSize::Current().y, 1280);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenSizeTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

} // namespace
} // namespace engine
