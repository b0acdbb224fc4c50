#include "sound/music/TuneStream.h"

#include <algorithm>
#include <array>

#include "sound/kit/ClipWriter.h"
#include "sound/music/BackgroundMusic.h"
#include "sound/music/Score.h"

namespace sound {

engine::AudioClip TuneStream::Clip(std::string name) {
    engine::AudioClip clip;
    clip.stream = std::make_shared<TuneStream>(name);
    clip.name = std::move(name);
    return clip;
}

std::size_t TuneStream::Frames() const { return Score::Bars().size() * BackgroundMusic::kBarFrames; }

void TuneStream::Prepare() const {
    std::call_once(prepared_, [this] {
        band_ = std::make_unique<Band>(BackgroundMusic::kStepFrames);
        sheet_ = std::make_unique<NoteSheet>(BackgroundMusic::Write(*band_));
    });
}

namespace {

// How far past a read the notes it may need are kept: a second, a few bars' worth of the
// notes that repeat, so that most are made once each time the song comes round.
constexpr std::size_t kKeptAhead = 44100;

} // namespace

// In stretches of a fixed buffer on the stack: the mixer's thread allocates only the notes.
void TuneStream::Read(std::size_t from, std::size_t count, std::int16_t* out) const {
    Prepare();
    std::lock_guard lock(reading_);
    constexpr std::size_t kStretch = 512;
    std::array<float, 2 * kStretch> mix;
    for (std::size_t done = 0; done < count; done += kStretch) {
        const std::size_t frames = std::min(kStretch, count - done);
        std::fill_n(mix.begin(), 2 * frames, 0.0f);
        sheet_->MixSpan(from + done, frames, mix.data());
        ClipWriter::WriteSpan(name_, mix.data(), 2 * frames, out + 2 * done);
    }
    sheet_->LetGoUnneeded((from + count) % sheet_->Frames(), kKeptAhead);
}

} // namespace sound
