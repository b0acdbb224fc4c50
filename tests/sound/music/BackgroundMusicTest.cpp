#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <vector>

#include "sound/kit/ClipWriter.h"
#include "sound/kit/NoteSheet.h"
#include "sound/kit/StereoBuffer.h"
#include "sound/music/BackgroundMusic.h"
#include "sound/music/Band.h"
#include "sound/music/Score.h"
#include "sound/music/TuneStream.h"

namespace {

using sound::BackgroundMusic;
using sound::Band;
using sound::NoteSheet;

// The song played twice in a row, as one continuous performance: its middle is what the
// loop point must sound like. Room is left after it, so nothing rings round to its start.
NoteSheet TwoRounds(Band& band, std::size_t songFrames) {
    NoteSheet twice(3 * songFrames);
    const auto& bars = sound::Score::Bars();
    for (std::size_t round = 0; round < 2; ++round)
        for (std::size_t i = 0; i < bars.size(); ++i)
            band.PlayBar(twice, round * songFrames + i * BackgroundMusic::kBarFrames, bars[i]);
    return twice;
}

std::vector<float> Span(const NoteSheet& sheet, std::size_t from, std::size_t frames) {
    std::vector<float> mix(2 * frames, 0.0f);
    sheet.MixSpan(from, frames, mix.data());
    return mix;
}

float LargestDifference(const std::vector<float>& a, const std::vector<float>& b) {
    float largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i) largest = std::fmax(largest, std::fabs(a[i] - b[i]));
    return largest;
}

TEST(BackgroundMusicTest, TheLoopPointSoundsAsIfTheSongWentOnIntoItsNextRound) {
    Band band(BackgroundMusic::kStepFrames);
    const NoteSheet loop = BackgroundMusic::Write(band);
    const std::size_t frames = loop.Frames();
    ASSERT_EQ(frames % BackgroundMusic::kBarFrames, 0u);
    const NoteSheet twice = TwoRounds(band, frames);
    const std::size_t near = BackgroundMusic::kBarFrames;  // notes ring for less than a bar

    // The loop's end is the end of a first round, and its start is the start of a second
    // round, with the first round's last notes still ringing into it.
    EXPECT_LT(LargestDifference(Span(loop, frames - near, near), Span(twice, frames - near, near)), 1e-4f);
    EXPECT_LT(LargestDifference(Span(loop, 0, near), Span(twice, frames, near)), 1e-4f);
    // Those ringing notes are really there: a first round, with nothing before it, starts
    // differently.
    EXPECT_GT(LargestDifference(Span(twice, 0, near), Span(twice, frames, near)), 0.01f);
}

TEST(BackgroundMusicTest, StepsFallOnWholeFramesAndTheSongIsWholeBars) {
    Band band(BackgroundMusic::kStepFrames);
    EXPECT_EQ(BackgroundMusic::Write(band).Frames(), sound::Score::Bars().size() * BackgroundMusic::kBarFrames);
}

// The clip is mixed in stretches on several cores; joined, they are the song mixed whole.
TEST(BackgroundMusicTest, TheRenderedClipIsTheWholeSongMixedAtOnce) {
    Band band(BackgroundMusic::kStepFrames);
    const NoteSheet song = BackgroundMusic::Write(band);
    sound::StereoBuffer whole(song.Frames());
    song.MixSpan(0, song.Frames(), whole.Interleaved().data());

    const engine::AudioClip clip = BackgroundMusic::Render("music");
    EXPECT_EQ(clip.name, "music");
    EXPECT_TRUE(clip.samples == sound::ClipWriter::Write("music", whole).samples);
}

// The streamed tune, read in stretches of any length as the mixer asks, is the rendered one;
// it holds nothing until it is first read or prepared.
TEST(BackgroundMusicTest, TheStreamPlaysTheRenderedSong) {
    const engine::AudioClip rendered = BackgroundMusic::Render("music");
    const engine::AudioClip streamed = sound::TuneStream::Clip("music");
    ASSERT_NE(streamed.stream, nullptr);
    EXPECT_TRUE(streamed.samples.empty());
    EXPECT_EQ(streamed.Frames(), rendered.Frames());
    std::vector<std::int16_t> read(rendered.samples.size());
    for (std::size_t at = 0, step = 1; at < streamed.Frames(); at += step, step = step * 7 % 3001 + 1) {
        const std::size_t count = std::min(step, streamed.Frames() - at);
        streamed.stream->Read(at, count, read.data() + 2 * at);
    }
    EXPECT_TRUE(read == rendered.samples);
}

} // namespace
