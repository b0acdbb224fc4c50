#pragma once
#include <cstdint>

namespace engine {

// The runtime's one shared random source, drawn the way game code draws.
class Random {
public:
    static void Seed(std::uint32_t seed);
    static int Range(int a, int b);          // a <= n < b (a when a == b)
    static float Range(float a, float b);    // a <= x <= b
    static float Value();                    // 0 <= x <= 1
};

} // namespace engine
