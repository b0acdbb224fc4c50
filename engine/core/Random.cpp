/*
 * Forwards each draw to the current runtime's generator, so all callers share one sequence and an
 * extra draw shifts later ones.
 */
#include "engine/core/Random.h"

#include "engine/core/Runtime.h"

namespace engine {

void Random::Seed(std::uint32_t seed) { Runtime::Current().Rng().Seed(seed); }
int Random::Range(int a, int b) { return Runtime::Current().Rng().Range(a, b); }
float Random::Range(float a, float b) { return Runtime::Current().Rng().Range(a, b); }
float Random::Value() { return Runtime::Current().Rng().Value(); }

} // namespace engine
