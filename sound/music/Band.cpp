/*
 * Turns one bar of the score into placed notes. The lead is read from text, the bass, stabs and
 * arpeggio are worked out from the bar's chord, and the drums come from fixed patterns picked by
 * the groove. Each part becomes NoteEvents counted in steps from the bar's start, and Play alone
 * turns steps into frames and puts the sounds on the sheet.
 */
#include "sound/music/Band.h"

#include "sound/kit/Signal.h"
#include "sound/music/DrumKit.h"

namespace sound {

namespace {

// Root and octave bouncing on the eighths, or, in the breakdown, root and fifth held long.
std::vector<NoteEvent> BassLine(const Chord& chord, Groove groove) {
    if (groove == Groove::Break) return {{0, chord.bass, 8}, {8, chord.bass + 7, 8}};
    std::vector<NoteEvent> line;
    // step % 4 is 2 on the off-beat eighths, which get the octave: a bass of 36 gives 36 at step
    // 0, 48 at step 2 and 36 again at step 4.
    for (int step = 0; step < Pattern::kStepsPerBar; step += 2) line.push_back({step, chord.bass + (step % 4 ? 12 : 0), 1});
    return line;
}

// One chord tone on every off-beat eighth.
std::vector<NoteEvent> Stabs(int tone) { return {{2, tone, 1}, {6, tone, 1}, {10, tone, 1}, {14, tone, 1}}; }

// The chord's tones climbing two octaves up and back on the sixteenths, an octave above the stabs.
std::vector<NoteEvent> Arpeggio(const Chord& chord) {
    constexpr int kClimb[Pattern::kStepsPerBar] = {0, 1, 2, 3, 4, 5, 4, 3, 0, 1, 2, 3, 4, 5, 4, 3};
    std::vector<NoteEvent> notes;
    for (int step = 0; step < Pattern::kStepsPerBar; ++step) {
        int degree = kClimb[step];
        // The remainder picks the tone and the quotient the octave: over tones 60, 64, 67, degree
        // 0 gives 72 and degree 5 gives 67 + 24 = 91.
        notes.push_back({step, chord.tones[degree % 3] + 12 * (1 + degree / 3), 1});
    }
    return notes;
}

} // namespace

// An Instrument holds a mutex and can be neither copied nor moved, so each factory's result is
// built straight into its member.
Band::Band(std::size_t stepFrames)
    : stepFrames_(stepFrames),
      lead_(Instrument::Synth(Voice(Waveform::Square, Adsr(0.005f, 0.15f, 0.6f, 0.08f), 5000, 7, 0.3f),
                              stepFrames / kSampleRate)),
      bass_(Instrument::Synth(Voice(Waveform::Saw, Adsr(0.003f, 0.12f, 0.5f, 0.05f), 800), stepFrames / kSampleRate)),
      stab_(Instrument::Synth(Voice(Waveform::Saw, Adsr(0.003f, 0.08f, 0.2f, 0.06f), 2500, 10),
                              stepFrames / kSampleRate)),
      arpeggio_(Instrument::Synth(Voice(Waveform::Triangle, Adsr(0.002f, 0.08f, 0.3f, 0.1f), 6000),
                                  stepFrames / kSampleRate)),
      kick_(Instrument::Drum(DrumKit::Kick())),
      snare_(Instrument::Drum(DrumKit::Snare())),
      hat_(Instrument::Drum(DrumKit::Hat())) {}

void Band::Play(NoteSheet& song, std::size_t barStart, Instrument& instrument, const std::vector<NoteEvent>& events,
                float gain, Pan pan) {
    // Drum hits carry kHit as their pitch, which a drum's Sound ignores. With 5000-frame steps,
    // step 10 of a bar starting at 80000 falls on frame 130000.
    for (const NoteEvent& event : events)
        song.Place(instrument.Sound(event.midi, event.steps), barStart + event.step * stepFrames_, gain, pan);
}

void Band::PlayDrums(NoteSheet& song, std::size_t barStart, Groove groove) {
    static const std::vector<NoteEvent> kFourOnTheFloor = Pattern::Parse("x . . . x . . . x . . . x . . .");
    static const std::vector<NoteEvent> kHalfTime = Pattern::Parse("x . . . . . . . x . . . . . . .");
    static const std::vector<NoteEvent> kBackbeat = Pattern::Parse(". . . . x . . . . . . . x . . .");
    static const std::vector<NoteEvent> kRoll = Pattern::Parse(". . . . x . . . . . . . x x x x");
    static const std::vector<NoteEvent> kBreakSnare = Pattern::Parse(". . . . . . . . . . . . x . . .");
    static const std::vector<NoteEvent> kOffbeatHats = Pattern::Parse(". . x . . . x . . . x . . . x .");
    static const std::vector<NoteEvent> kEighthHats = Pattern::Parse("x . x . x . x . x . x . x . x .");
    bool light = groove == Groove::Break;
    Play(song, barStart, kick_, light ? kHalfTime : kFourOnTheFloor, 0.55f, Pan());
    // The roll is the backbeat with steps 13 to 15 added, and a fill changes nothing but the
    // snare.
    Play(song, barStart, snare_, groove == Groove::Fill ? kRoll : light ? kBreakSnare : kBackbeat, 0.28f, Pan(0.1f));
    Play(song, barStart, hat_, light ? kEighthHats : kOffbeatHats, 0.12f, Pan(0.3f));
}

void Band::PlayBar(NoteSheet& song, std::size_t barStart, const ScoreBar& bar) {
    // The lead is parsed before anything is placed, so a bar that Parse refuses throws with none
    // of its notes on the sheet.
    Play(song, barStart, lead_, Pattern::Parse(bar.lead), 0.15f, Pan(-0.1f));
    Play(song, barStart, bass_, BassLine(bar.chord, bar.groove), 0.22f, Pan());
    if (bar.groove != Groove::Break) {
        constexpr float kStabPans[3] = {-0.4f, 0.0f, 0.4f};
        for (int i = 0; i < 3; ++i) Play(song, barStart, stab_, Stabs(bar.chord.tones[i]), 0.06f, Pan(kStabPans[i]));
    }
    if (bar.sparkle) Play(song, barStart, arpeggio_, Arpeggio(bar.chord), 0.08f, Pan(0.35f));
    PlayDrums(song, barStart, bar.groove);
}

} // namespace sound
