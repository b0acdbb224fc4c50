/*
 * Runs the daily reward text check on one fuzzer input and aborts on a problem.
 */
#include "fuzz/targets/DailyRewardTextTarget.h"
#include "fuzz/targets/FuzzProblem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::AbortOnProblem("daily reward text", fuzz::DailyRewardTextTarget::Check(data, size));
}
