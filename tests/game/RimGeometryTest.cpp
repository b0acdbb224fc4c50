/*
 * Checks the geometry behind rim placement: sixteen distinct points on a circle, and the angle
 * that turns an object placed there to face outward.
 */
#include "game/RimGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Vec2;

TEST(RimGeometry, SixteenDistinctPositionsOnTheRimStartingWithTheFourSides) {
    const Vec2 centre{1, 2};
    const std::vector<Vec2> rim = RimGeometry::Positions(centre, 0.5f);
    ASSERT_EQ(rim.size(), 16u);
    for (std::size_t i = 0; i < rim.size(); ++i) {
        EXPECT_NEAR(Vec2::Distance(rim[i], centre), 0.5f, 1e-5f) << "position " << i;
        for (std::size_t j = 0; j < i; ++j) EXPECT_GT(Vec2::Distance(rim[i], rim[j]), 0.1f) << i << " and " << j;
    }
    // The order is fixed: above, below, left, right of the centre.
    const Vec2 sides[] = {{1, 2.5f}, {1, 1.5f}, {0.5f, 2}, {1.5f, 2}};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(Vec2::Distance(rim[i], sides[i]), 0, 1e-6f) << "side " << i;
    // 0.3927 radians is 22.5 degrees, so x lies about 0.46 left of the centre.
    EXPECT_NEAR(rim[8].x - centre.x, -std::cos(0.3927f) * 0.5f, 1e-4f) << "the upper-left diagonal leaned left";
}

TEST(RimGeometry, TheOutwardAngleTurnsAnObjectsUpAwayFromTheCentre) {
    const Vec2 centre{1, 2};
    struct Case {
        Vec2 at;
        float angle;
    };
    // Angles run counter-clockwise from straight up, within 0 to 360: left is 90, right is 270
    // rather than -90. A point on the centre has no direction and gives 0.
    const Case cases[] = {{{1, 3}, 0}, {{0, 2}, 90}, {{1, 1}, 180}, {{2, 2}, 270}, {{0, 3}, 45}, {{2, 3}, 315},
                          {{1, 2}, 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(RimGeometry::OutwardAngle(centre, c.at), c.angle, 1e-3f) << c.at.x << ", " << c.at.y;
}

} // namespace
