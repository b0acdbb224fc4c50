/*
 * Checks random draws by their range and by their repeatability. The static calls draw from the
 * current runtime's generator, so a test seeds it first and then loops often enough to meet the
 * whole range or come near its ends. With fixed seeds the outcome repeats from run to run.
 */
#include "tests/engine/core/CoreTestRun.h"

#include <set>

#include "engine/core/Random.h"

namespace engine::test {
namespace {

using Draws = CoreTestRun;

TEST_F(Draws, IntegerDrawsExcludeTheUpperEnd) {
    Random::Seed(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(-2, 3));
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(Random::Range(4, 4), 4);
    // Reversed bounds still include the first and exclude the second: from 3 towards 1 gives 3 and
    // 2, but not 1.
    std::set<int> reversed;
    for (int i = 0; i < 500; ++i) reversed.insert(Random::Range(3, 1));
    EXPECT_EQ(reversed, (std::set<int>{2, 3}));
    for (int i = 0; i < 1000; ++i) {
        // The span is 2^32 - 1, which doesn't fit an int, so a plain subtraction of the bounds
        // would overflow.
        int n = Random::Range(INT32_MIN, INT32_MAX);
        EXPECT_LT(n, INT32_MAX);
    }
}

TEST_F(Draws, FloatDrawsStayWithinBothEnds) {
    Random::Seed(11);
    float low = 1, high = 0;
    for (int i = 0; i < 5000; ++i) {
        float v = Random::Value();
        low = std::min(low, v);
        high = std::max(high, v);
        float x = Random::Range(-1.5f, 2.5f);
        EXPECT_GE(x, -1.5f);
        EXPECT_LE(x, 2.5f);
    }
    EXPECT_GE(low, 0.0f);
    EXPECT_LE(high, 1.0f);
    EXPECT_LT(low, 0.01f);
    EXPECT_GT(high, 0.99f);
    EXPECT_EQ(Random::Range(2.0f, 2.0f), 2.0f);
    // The span of 6e38 is above the largest float, about 3.4e38, so high minus low in float would
    // be infinite.
    float wide = Random::Range(-3e38f, 3e38f);
    EXPECT_TRUE(wide >= -3e38f && wide <= 3e38f);
}

TEST_F(Draws, TheSameSeedGivesTheSameDraws) {
    auto draws = [] {
        std::vector<float> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(static_cast<float>(Random::Range(0, 100)));
            out.push_back(Random::Range(0.0f, 1.0f));
            out.push_back(Random::Value());
        }
        return out;
    };
    Random::Seed(42);
    std::vector<float> first = draws();
    Random::Seed(42);
    EXPECT_EQ(draws(), first);
    Random::Seed(43);
    EXPECT_NE(draws(), first);

    Runtime other(std::make_unique<ManualClock>());
    Runtime::Current().Rng().Seed(42);
    EXPECT_EQ(draws(), first) << "another run from the same seed draws alike";
}

} // namespace
} // namespace engine::test
