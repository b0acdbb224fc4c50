/*
 * Spreads a 32-bit seed over four state words, then scales raw 32-bit draws into integer and float
 * ranges.
 */
#include "engine/core/RandomSource.h"

namespace engine {
namespace {
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
std::uint32_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}
} // namespace

void RandomSource::Seed(std::uint32_t seed) {
    std::uint64_t state = seed;
    // Mixing the seed matters: four zero words would make Next return zero for ever.
    for (auto& word : s_) word = SplitMix(state);
}

std::uint32_t RandomSource::Next() {
    std::uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

int RandomSource::Range(int a, int b) {
    // Equal ends use no draw, so the sequence does not advance.
    if (a == b) return a;
    bool ascending = a < b;
    std::int64_t low = ascending ? a : b;
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(ascending ? b : a) - low);
    // Scales by the high half of a 64-bit product: a draw of 2^31 with span 10 picks 5, so
    // Range(2, 12) gives 7 and Range(12, 2) gives 8.
    std::uint64_t pick = (static_cast<std::uint64_t>(Next()) * span) >> 32;
    return static_cast<int>(ascending ? low + static_cast<std::int64_t>(pick)
                                      : low + 1 + static_cast<std::int64_t>(pick));
}

// Dividing by 2^32 - 1 lets the largest draw give exactly 1.
float RandomSource::Value() { return static_cast<float>(static_cast<double>(Next()) / 4294967295.0); }

float RandomSource::Range(float a, float b) {
    float x = a + (b - a) * Value();
    // Rounding may step outside [a, b] for wide ranges; keep the promise.
    float lo = a < b ? a : b, hi = a < b ? b : a;
    return x < lo ? lo : (x > hi ? hi : x);
}

} // namespace engine
