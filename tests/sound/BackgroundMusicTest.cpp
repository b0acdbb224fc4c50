#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>

#include "sound/music/BackgroundMusic.h"
#include "sound/music/Band.h"
#include "sound/music/Score.h"

namespace {

using sound::BackgroundMusic;
using sound::StereoBuffer;

// The song played twice in a row, as one continuous performance: its middle is what the
// loop point must sound like. Room is left after it, so nothing rings round to its start.
StereoBuffer TwoRounds(std::size_t songFrames) {
    StereoBuffer twice(3 * songFrames);
    sound::Band band(BackgroundMusic::kStepFrames);
    const auto& bars = sound::Score::Bars();
    for (std::size_t round = 0; round < 2; ++round)
        for (std::size_t i = 0; i < bars.size(); ++i)
            band.PlayBar(twice, round * songFrames + i * BackgroundMusic::kBarFrames, bars[i]);
    return twice;
}

float LargestDifference(const StereoBuffer& a, std::size_t fromA, const StereoBuffer& b, std::size_t fromB,
                        std::size_t frames) {
    float largest = 0;
    for (std::size_t f = 0; f < frames; ++f) {
        largest = std::fmax(largest, std::fabs(a.Left(fromA + f) - b.Left(fromB + f)));
        largest = std::fmax(largest, std::fabs(a.Right(fromA + f) - b.Right(fromB + f)));
    }
    return largest;
}

TEST(BackgroundMusicTest, TheLoopPointSoundsAsIfTheSongWentOnIntoItsNextRound) {
    const StereoBuffer loop = BackgroundMusic::Render();
    const std::size_t frames = loop.Frames();
    ASSERT_EQ(frames % BackgroundMusic::kBarFrames, 0u);
    const StereoBuffer twice = TwoRounds(frames);
    const std::size_t near = BackgroundMusic::kBarFrames;  // notes ring for less than a bar

    // The loop's end is the end of a first round, and its start is the start of a second
    // round, with the first round's last notes still ringing into it.
    EXPECT_LT(LargestDifference(loop, frames - near, twice, frames - near, near), 1e-4f);
    EXPECT_LT(LargestDifference(loop, 0, twice, frames, near), 1e-4f);
    // Those ringing notes are really there: a first round, with nothing before it, starts
    // differently.
    EXPECT_GT(LargestDifference(twice, 0, twice, frames, near), 0.01f);
}

TEST(BackgroundMusicTest, StepsFallOnWholeFramesAndTheSongIsWholeBars) {
    const StereoBuffer loop = BackgroundMusic::Render();
    EXPECT_EQ(loop.Frames(), sound::Score::Bars().size() * BackgroundMusic::kBarFrames);
}

} // namespace
