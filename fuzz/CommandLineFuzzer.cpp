/*
 * Runs the command line check on one fuzzer input and aborts on a problem.
 */
#include "fuzz/targets/CommandLineTarget.h"
#include "fuzz/targets/FuzzProblem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::AbortOnProblem("command line", fuzz::CommandLineTarget::Check(data, size));
}
