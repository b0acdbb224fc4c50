#pragma once
#include <memory>
#include <mutex>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipStream.h"
#include "sound/kit/NoteSheet.h"
#include "sound/music/Band.h"

namespace sound {

// The background tune made as it plays: the song's sheet is made when the stream is
// prepared, and each stretch the mixer asks for is mixed from the sheet then, as
// NoteSheet::Render would have mixed it. The notes are made as the stretches first meet
// them and let go once the next second of the song no longer plays them, so the tune holds
// the notes of about a second (all of them together would be over 4 MiB). A program that
// plays no sound (headless) never prepares it and holds nothing.
class TuneStream final : public engine::ClipStream {
public:
    // The background tune as a clip made as it plays.
    static engine::AudioClip Clip(std::string name);

    explicit TuneStream(std::string name) : name_(std::move(name)) {}

    std::size_t Frames() const override;
    void Prepare() const override;
    void Read(std::size_t from, std::size_t count, std::int16_t* out) const override;

private:
    std::string name_;
    mutable std::once_flag prepared_;
    mutable std::mutex reading_;  // one Read at a time: it lets notes go
    mutable std::unique_ptr<Band> band_;
    mutable std::unique_ptr<NoteSheet> sheet_;
};

} // namespace sound
