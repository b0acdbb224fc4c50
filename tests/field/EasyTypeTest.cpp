/*
 * Pins down the easing curves and the lookup that picks one by its LerpType. One table pairs each
 * enumerator with its function, and the tests walk it to check the numbering, the end points and
 * that the lookup agrees with a direct call. A second table holds hand-worked values, some of them
 * outside 0 to 1.
 */
#include "field/EasyType.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Curve = float (*)(float);

struct CurveCase {
    LerpType type;
    Curve curve;
};

// Ordered by enumerator number, since the first test compares each entry's type with its index; a
// new curve goes at the position equal to its number.
const std::array<CurveCase, 13> kCurves{{
    {LerpType::Liner, EasyType::Liner},
    {LerpType::EaseInQuad, EasyType::EaseInQuad},
    {LerpType::EaseOutQuad, EasyType::EaseOutQuad},
    {LerpType::EaseInOutQuad, EasyType::EaseInOutQuad},
    {LerpType::EaseInCubic, EasyType::EaseInCubic},
    {LerpType::EaseOutCubic, EasyType::EaseOutCubic},
    {LerpType::EaseInOutCubic, EasyType::EaseInOutCubic},
    {LerpType::EaseInQuart, EasyType::EaseInQuart},
    {LerpType::EaseOutQuart, EasyType::EaseOutQuart},
    {LerpType::EaseInOutQuart, EasyType::EaseInOutQuart},
    {LerpType::EaseInQuint, EasyType::EaseInQuint},
    {LerpType::EaseOutQuint, EasyType::EaseOutQuint},
    {LerpType::EaseInOutQuint, EasyType::EaseInOutQuint},
}};

TEST(EasyType, EnumeratorsKeepTheirStoredNumbers) {
    for (std::size_t i = 0; i < kCurves.size(); ++i) EXPECT_EQ(static_cast<int>(kCurves[i].type), static_cast<int>(i));
}

TEST(EasyType, EveryCurveRunsFromZeroToOne) {
    for (const CurveCase& c : kCurves) {
        EXPECT_FLOAT_EQ(c.curve(0), 0) << static_cast<int>(c.type);
        EXPECT_FLOAT_EQ(c.curve(1), 1) << static_cast<int>(c.type);
    }
}

struct Sample {
    Curve curve;
    float t;
    float expected;
};

TEST(EasyType, ValuesAtChosenPoints) {
    // Inputs beyond 0 to 1 are not clamped. At 1.2 EaseOutQuad gives 1 - 0.2 * 0.2 = 0.96, falling
    // back below 1, while EaseOutCubic at 1.1 overshoots to 1 + 0.001.
    const Sample samples[] = {
        {EasyType::Liner, 0.3f, 0.3f},
        {EasyType::EaseInQuad, 0.5f, 0.25f},
        {EasyType::EaseOutQuad, 0.5f, 0.75f},
        {EasyType::EaseOutQuad, 1.2f, 0.96f},
        {EasyType::EaseInOutQuad, 0.25f, 0.125f},
        {EasyType::EaseInOutQuad, 0.5f, 0.5f},
        {EasyType::EaseInOutQuad, 0.75f, 0.875f},
        {EasyType::EaseInCubic, 0.5f, 0.125f},
        {EasyType::EaseOutCubic, 0.5f, 0.875f},
        {EasyType::EaseOutCubic, 1.1f, 1.001f},
        {EasyType::EaseInOutCubic, 0.25f, 0.0625f},
        {EasyType::EaseInOutCubic, 0.5f, 0.5f},
        {EasyType::EaseInOutCubic, 0.75f, 0.9375f},
        {EasyType::EaseInOutCubic, 1.1f, 1.004f},
        {EasyType::EaseInQuart, 0.5f, 0.0625f},
        {EasyType::EaseOutQuart, 0.5f, 0.9375f},
        {EasyType::EaseOutQuart, 1.1f, 0.9999f},
        {EasyType::EaseInOutQuart, 0.25f, 0.03125f},
        {EasyType::EaseInOutQuart, 0.5f, 0.5f},
        {EasyType::EaseInOutQuart, 0.75f, 0.96875f},
        {EasyType::EaseInQuint, 0.5f, 0.03125f},
        {EasyType::EaseOutQuint, 0.5f, 0.96875f},
        {EasyType::EaseInOutQuint, 0.25f, 0.015625f},
        {EasyType::EaseInOutQuint, 0.5f, 0.5f},
        {EasyType::EaseInOutQuint, 0.75f, 0.984375f},
        {EasyType::EaseInQuad, -1, 1},
        {EasyType::EaseInCubic, -1, -1},
    };
    for (const Sample& s : samples) EXPECT_NEAR(s.curve(s.t), s.expected, 1e-6f) << "t = " << s.t;
}

TEST(EasyType, MatchedLerpTypeEvaluatesTheNamedCurve) {
    // Steps of 0.125 are exact in a float, so the loop does reach 1.5, and both sides must match
    // exactly.
    for (const CurveCase& c : kCurves)
        for (float t = -0.5f; t <= 1.5f; t += 0.125f)
            EXPECT_EQ(EasyType::MatchedLerpType(c.type, t), c.curve(t)) << static_cast<int>(c.type) << " at " << t;
    // Number 5 is EaseOutCubic: 1 - 0.5 cubed = 0.875.
    EXPECT_EQ(EasyType::MatchedLerpType(static_cast<LerpType>(5), 0.5f), 0.875f);
}

TEST(EasyType, ValuesNamingNoCurveAreLinear) {
    // 0 is Liner itself, 13 is the first number past the last curve; each must return t unchanged.
    for (int value : {0, 13, -1, 1000})
        EXPECT_EQ(EasyType::MatchedLerpType(static_cast<LerpType>(value), 0.3f), 0.3f) << value;
}

} // namespace
