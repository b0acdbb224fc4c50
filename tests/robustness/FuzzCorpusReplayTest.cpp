/*
 * Replays stored fuzz inputs, and random variations of them, through each target's check function
 * as ordinary parameterised tests. A target's folder is read into a sorted list, each entry is
 * checked as it stands, and then mutated copies are checked. A check answers with a string, and
 * anything but an empty one fails the test. The random generator has a fixed seed, so a failure
 * can be repeated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "fuzz/targets/CommandLineTarget.h"
#include "fuzz/targets/DailyRewardTextTarget.h"
#include "tests/engine/prefs/PreferenceStoreTestFolder.h"

namespace robustness::test {
namespace {

namespace fs = std::filesystem;

using Target = std::string (*)(const std::uint8_t*, std::size_t);

std::vector<std::string> Corpus(const std::string& name) {
    std::vector<std::string> inputs;
    for (const auto& entry : fs::directory_iterator(std::string(RIMSHOT_SOURCE_DIR) + "/fuzz/corpus/" + name))
        inputs.push_back(engine::test::PreferenceStoreTestFolder::Read(entry.path().string()));
    // Directory order is unspecified; sorting by content keeps the index-based picks the same from
    // run to run.
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

std::string Checked(Target target, const std::string& input) {
    return target(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

// One of libFuzzer's simpler moves on an input: a byte changed, put in, taken out, or a piece
// of another input spliced in.
std::string Mutate(std::string input, const std::vector<std::string>& corpus, std::mt19937& random) {
    // The upper bound is included, so an index needs size() - 1, while an insert position may be
    // size() itself, meaning the end. On an empty string size() - 1 would wrap around, hence the
    // empty() tests below.
    auto pick = [&random](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n)(random); };
    const char byte = static_cast<char>(random());
    switch (pick(3)) {
    case 0: if (!input.empty()) input[pick(input.size() - 1)] = byte; break;
    case 1: input.insert(input.begin() + static_cast<std::ptrdiff_t>(pick(input.size())), byte); break;
    case 2: if (!input.empty()) input.erase(pick(input.size() - 1), 1); break;
    default: {
        const std::string& other = corpus[pick(corpus.size() - 1)];
        input.insert(pick(input.size()), other.substr(pick(other.size())));
    }
    }
    return input;
}

struct FuzzTarget {
    const char* corpus;
    Target check;
};
void PrintTo(const FuzzTarget& t, std::ostream* out) { *out << t.corpus; }

class FuzzCorpus : public ::testing::TestWithParam<FuzzTarget> {};

// scripts/fuzz runs the targets under libFuzzer; here, built by the ordinary compiler, every
// input of the committed corpus and a few thousand mutations of them go through the same checks.
TEST_P(FuzzCorpus, EveryInputAndItsMutationsPassTheTargetsChecks) {
    const FuzzTarget& target = GetParam();
    const std::vector<std::string> corpus = Corpus(target.corpus);
    // Also guards Mutate and the modulo below, which need a corpus that is not empty.
    ASSERT_GE(corpus.size(), 10u);
    for (const std::string& input : corpus) EXPECT_EQ(Checked(target.check, input), "") << "input: " << input;
    std::mt19937 random(77);
    // Stops at the first failure, so a failing corpus input means no mutations run.
    for (int i = 0; i < 20000 && !HasFailure(); ++i) {
        std::string input = corpus[static_cast<std::size_t>(i) % corpus.size()];
        // One to four moves in turn: i = 6 gives 1 + 2 = 3.
        for (int moves = 1 + i % 4; moves > 0; --moves) input = Mutate(input, corpus, random);
        EXPECT_EQ(Checked(target.check, input), "") << "input: " << input;
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzCorpus,
                         ::testing::Values(FuzzTarget{"command-line", &fuzz::CommandLineTarget::Check},
                                           FuzzTarget{"daily-reward-text", &fuzz::DailyRewardTextTarget::Check}),
                         [](const ::testing::TestParamInfo<FuzzTarget>& info) {
                             // GoogleTest does not accept dashes in test names, so "command-line"
                             // becomes "commandline".
                             std::string name = info.param.corpus;
                             name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                             return name;
                         });

} // namespace
} // namespace robustness::test
