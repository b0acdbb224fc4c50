#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "sound/kit/Adsr.h"
#include "sound/kit/ClipWriter.h"
#include "sound/kit/ExpDecay.h"
#include "sound/kit/EffectStream.h"
#include "sound/kit/Note.h"
#include "sound/kit/NoteSheet.h"
#include "sound/kit/Noise.h"
#include "sound/kit/OnePoleLowPass.h"
#include "sound/kit/Oscillator.h"
#include "sound/kit/SoftClip.h"

// The kit's block-wise loops must give what their plain per-sample definitions give.
namespace sound {
namespace {

Signal Ones(std::size_t frames) { return Signal(frames, 1.0f); }

TEST(SoundKitTest, EnvelopesScaleEverySampleByTheirLevelAtThatTime) {
    const float gate = 0.05f;
    for (Adsr envelope : {Adsr(0.01f, 0.02f, 0.5f, 0.03f), Adsr(0, 0.01f, 0.7f, 0.02f), Adsr(0.1f, 0.1f, 0.3f, 0.01f)}) {
        Signal scaled = Ones(FramesOf(envelope.Length(gate)) + 10);
        envelope.ApplyTo(scaled, gate);
        for (std::size_t i = 0; i < scaled.size(); ++i)
            ASSERT_NEAR(scaled[i], envelope.Level(static_cast<float>(i) / kSampleRate, gate), 2e-3f) << i;
        EXPECT_EQ(scaled.front(), 0.0f);
        EXPECT_EQ(scaled.back(), 0.0f);
    }
    ExpDecay decay(0.002f, 0.05f);
    Signal decayed = Ones(FramesOf(0.5f) + 3);
    decay.ApplyTo(decayed);
    // The attack runs over whole frames, a fraction of a frame off Level's.
    for (std::size_t i = 0; i < decayed.size(); ++i)
        ASSERT_NEAR(decayed[i], decay.Level(static_cast<float>(i) / kSampleRate), 5e-3f) << i;
}

TEST(SoundKitTest, TheLowPassFilterInGroupsOfFourMatchesItsRecurrence) {
    Signal input = Noise(5).Render(NoiseColor::White, 1003);
    Signal grouped = input;
    OnePoleLowPass(1200).ApplyTo(grouped);
    OnePoleLowPass single(1200);
    for (std::size_t i = 0; i < input.size(); ++i) ASSERT_NEAR(grouped[i], single.Process(input[i]), 1e-5f) << i;
}

TEST(SoundKitTest, OscillatorsDrawTheirWaveAndGoOnWhereTheyStopped) {
    const float hz = 997;
    Oscillator sine(Waveform::Sine);
    Signal wave = sine.Render(PitchSweep::Steady(hz), 300);
    Signal more = sine.Render(PitchSweep::Steady(hz), 300);
    wave.insert(wave.end(), more.begin(), more.end());
    for (std::size_t i = 0; i < wave.size(); ++i)
        ASSERT_NEAR(wave[i], std::sin(2 * kPi * hz * static_cast<float>(i) / kSampleRate), 1e-3f) << i;

    // A sweep arrives at its end pitch: an octave up, so twice the crossings per second.
    Signal swept = Oscillator(Waveform::Sine).Render(PitchSweep(200, 400, 0.5f), FramesOf(1.0f));
    auto crossings = [&](std::size_t from, std::size_t to) {
        int count = 0;
        for (std::size_t i = from + 1; i < to; ++i) count += (swept[i - 1] < 0) != (swept[i] < 0);
        return count;
    };
    EXPECT_NEAR(crossings(FramesOf(0.6f), FramesOf(1.0f)), 2 * 400 * 0.4, 2);
    for (Waveform shape : {Waveform::Triangle, Waveform::Square, Waveform::Saw})
        for (float sample : Oscillator(shape, 0.3f).Render(PitchSweep(100, 9000, 0.2f), FramesOf(0.3f)))
            ASSERT_LE(std::fabs(sample), 1.3f);
}

TEST(SoundKitTest, TheClipWriterRoundsQuietBlocksBendsLoudOnesAndRefusesBrokenMixes) {
    StereoBuffer mix(3000);
    mix.Interleaved()[10] = 0.5f;
    mix.Interleaved()[11] = -0.25f;
    mix.Interleaved()[2500] = 1.5f;
    engine::AudioClip clip = ClipWriter::Write("test", mix);
    EXPECT_EQ(clip.name, "test");
    ASSERT_EQ(clip.samples.size(), 6000u);
    EXPECT_EQ(clip.samples[10], 16384);
    EXPECT_EQ(clip.samples[11], -8192);
    EXPECT_EQ(clip.samples[2500], static_cast<std::int16_t>(std::lround(SoftClip().Apply(1.5f) * 32767)));
    EXPECT_LT(clip.samples[2500], 32767 * 0.98f);

    mix.Interleaved()[4000] = std::nanf("");
    EXPECT_THROW(ClipWriter::Write("broken", mix), std::invalid_argument);
    mix.Interleaved()[4000] = INFINITY;
    EXPECT_THROW(ClipWriter::Write("broken", mix), std::invalid_argument);
}

// Placed sounds come round past the song's end, as often as they are long, and any span
// mixes what the plain definition puts there: sample i of a sound placed at p sounds at
// frame (p + i) mod frames. A made note mixes as a held one.
TEST(SoundKitTest, TheNoteSheetCarriesSoundsRoundItsLoopAndMixesAnySpanOfIt) {
    constexpr std::size_t kFrames = 10;
    const Signal shortSamples{1, 2, 3, 4};
    Signal longSamples(25);
    for (std::size_t i = 0; i < longSamples.size(); ++i) longSamples[i] = 0.1f * static_cast<float>(i);
    const Note shortSound(shortSamples);
    const Note longSound(longSamples.size(), [&longSamples] { return longSamples; });
    struct Placed {
        const Note* note;
        const Signal* samples;
        std::size_t start;
        float gain;
        float pan;
    };
    const std::vector<Placed> placed{{&shortSound, &shortSamples, 8, 1.0f, -1.0f},
                                     {&longSound, &longSamples, 13, 0.5f, 1.0f},
                                     {&shortSound, &shortSamples, 2, 2.0f, 0}};
    NoteSheet sheet(kFrames);
    std::vector<float> expected(2 * kFrames, 0.0f);
    for (const Placed& p : placed) {
        sheet.Place(*p.note, p.start, p.gain, Pan(p.pan));
        for (std::size_t i = 0; i < p.samples->size(); ++i) {
            const std::size_t frame = (p.start + i) % kFrames;
            expected[2 * frame] += (*p.samples)[i] * p.gain * Pan(p.pan).Left();
            expected[2 * frame + 1] += (*p.samples)[i] * p.gain * Pan(p.pan).Right();
        }
    }
    for (std::size_t from = 0; from < kFrames; ++from)
        for (std::size_t count = 1; from + count <= kFrames; ++count) {
            std::vector<float> mix(2 * count, 0.0f);
            sheet.MixSpan(from, count, mix.data());
            for (std::size_t i = 0; i < mix.size(); ++i)
                ASSERT_NEAR(mix[i], expected[2 * from + i], 1e-5f) << "span " << from << "+" << count << ", sample " << i;
        }
    EXPECT_THROW(NoteSheet(0), std::invalid_argument);
}

// A player going through the song keeps the notes the next stretch plays, lets go of the
// others, and has a note made again, the same, when the song comes back to it. Held notes
// are never let go.
TEST(SoundKitTest, TheNoteSheetLetsGoOfTheNotesAStretchDoesNotPlay) {
    constexpr std::size_t kFrames = 100;
    int made = 0;
    const Note early(10, [&made] { ++made; return Signal(10, 0.5f); });  // frames 0..9
    const Note late(20, [&made] { ++made; return Signal(20, 0.25f); });  // frames 90..99 and 0..9
    const Note drum(Signal(5, 1.0f));                                      // frames 50..54
    NoteSheet sheet(kFrames);
    sheet.Place(early, 0, 1);
    sheet.Place(late, 90, 1);
    sheet.Place(drum, 50, 1);
    std::vector<float> first(2 * kFrames, 0.0f);
    sheet.MixSpan(0, kFrames, first.data());
    EXPECT_EQ(made, 2);

    struct Case {
        std::size_t from, count;
        bool earlyKept, lateKept;
    };
    const Case cases[] = {{20, 60, false, false}, {5, 10, true, true}, {95, 10, true, true},
                          {85, 10, false, true}, {10, 80, false, false}, {0, 500, true, true}};
    for (const Case& c : cases) {
        sheet.MixSpan(0, kFrames, std::vector<float>(2 * kFrames).data());  // everything made again
        sheet.LetGoUnneeded(c.from, c.count);
        EXPECT_EQ(early.Held(), c.earlyKept) << c.from << "+" << c.count;
        EXPECT_EQ(late.Held(), c.lateKept) << c.from << "+" << c.count;
        EXPECT_TRUE(drum.Held());
    }
    std::vector<float> again(2 * kFrames, 0.0f);
    sheet.MixSpan(0, kFrames, again.data());
    EXPECT_EQ(again, first);
}

// An effect is made once, when its length or its samples are first asked for, and reads
// back as made from any frame on.
TEST(SoundKitTest, AnEffectIsMadeOnceWhenFirstPlayed) {
    int made = 0;
    const EffectStream effect([&made] {
        ++made;
        return std::vector<std::int16_t>{1, -1, 2, -2, 3, -3};
    });
    EXPECT_EQ(made, 0);
    EXPECT_EQ(effect.Frames(), 3u);
    std::vector<std::int16_t> read(4);
    effect.Read(1, 2, read.data());
    EXPECT_EQ(read, (std::vector<std::int16_t>{2, -2, 3, -3}));
    effect.Prepare();
    EXPECT_EQ(made, 1);
}

} // namespace
} // namespace sound
