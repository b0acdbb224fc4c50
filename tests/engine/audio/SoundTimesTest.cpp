/*
 * Notes sounds with made-up times and checks the lines told back: their order, the cutting of long
 * names, and the closing count once the store of kept times is full.
 */
#include "engine/audio/SoundTimes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

SoundTimes::Clock::time_point AtMicroseconds(std::int64_t us) {
    return SoundTimes::Clock::time_point(std::chrono::microseconds(us));
}

TEST(SoundTimes, TellsEachSoundInTheOrderHeard) {
    SoundTimes times;
    EXPECT_TRUE(times.Lines().empty());
    times.Note("throwKnife", AtMicroseconds(1'000'123));
    // Longer than the names kept, so the line must show only its first kNameLength letters.
    times.Note(std::string(80, 'n'), AtMicroseconds(2'000'000));
    EXPECT_EQ(times.Lines(), (std::vector<std::string>{"'throwKnife' first heard at 1000123 us",
                                                       "'" + std::string(SoundTimes::kNameLength, 'n') +
                                                           "' first heard at 2000000 us"}));
}

TEST(SoundTimes, PastWhatItKeepsItCountsTheRest) {
    auto times = std::make_unique<SoundTimes>();
    // Each note's time is its index, so the last kept line must show kKept - 1. Repeats of one
    // name take a place each, and the three left over share one closing line.
    for (std::size_t i = 0; i < SoundTimes::kKept + 3; ++i) times->Note("hit", AtMicroseconds(static_cast<std::int64_t>(i)));
    const std::vector<std::string> lines = times->Lines();
    ASSERT_EQ(lines.size(), SoundTimes::kKept + 1);
    EXPECT_EQ(lines[SoundTimes::kKept - 1], "'hit' first heard at " + std::to_string(SoundTimes::kKept - 1) + " us");
    EXPECT_EQ(lines.back(), "3 more sounds heard, their times not kept");
}

} // namespace
} // namespace engine
