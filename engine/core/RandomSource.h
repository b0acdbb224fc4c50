#pragma once
#include <cstdint>

namespace engine {

// A small, fast generator (xoshiro128**) whose draws are the same on every platform, so a
// seed reproduces a headless run exactly.
class RandomSource {
public:
    explicit RandomSource(std::uint32_t seed = 1) { Seed(seed); }
    void Seed(std::uint32_t seed);
    std::uint32_t Next();
    // a <= n < b; a when a == b; for b < a, b < n <= a.
    int Range(int a, int b);
    // a <= x <= b.
    float Range(float a, float b);
    // 0 <= x <= 1, both ends included.
    float Value();

private:
    std::uint32_t s_[4];
};

} // namespace engine
