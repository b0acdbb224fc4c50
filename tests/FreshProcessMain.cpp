// The main of every test program: each test starts as a fresh run of the program does,
// from one EngineContext::Reset() before it (and its fixture) begins, so no test sets
// back by hand what another left behind.
#include <gtest/gtest.h>

#include "engine/core/EngineContext.h"

namespace {

class FreshProcess final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { engine::EngineContext::Reset(); }
};

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProcess);
    return RUN_ALL_TESTS();
}
