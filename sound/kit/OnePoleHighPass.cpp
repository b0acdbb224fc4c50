/*
 * Subtracts a low-passed copy from the signal in place; the low-pass is a member, so its state
 * carries over between calls.
 */
#include "sound/kit/OnePoleHighPass.h"

namespace sound {

void OnePoleHighPass::ApplyTo(Signal& signal) {
    Signal low = signal;
    lowPass_.ApplyTo(low);
    for (std::size_t i = 0; i < signal.size(); ++i) signal[i] -= low[i];
}

} // namespace sound
