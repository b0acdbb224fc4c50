#include "sound/kit/OnePoleHighPass.h"

namespace sound {

void OnePoleHighPass::ApplyTo(Signal& signal) {
    for (float& sample : signal) sample = Process(sample);
}

} // namespace sound
