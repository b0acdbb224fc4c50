#pragma once
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/audio/ClipStream.h"

namespace sound {

// A short sound made when it is first played (or its length first asked for) and held from
// then on, so a run holds only the effects it has played. Making one takes the thread that
// plays it up to about 3 ms (the longest effect; SoundBench).
class EffectStream final : public engine::ClipStream {
public:
    // Answers the clip's samples: interleaved stereo, in the clip format.
    using Maker = std::function<std::vector<std::int16_t>()>;

    explicit EffectStream(Maker make) : make_(std::move(make)) {}

    std::size_t Frames() const override;
    void Prepare() const override;
    void Read(std::size_t from, std::size_t count, std::int16_t* out) const override;

private:
    Maker make_;
    mutable std::once_flag made_;
    mutable std::vector<std::int16_t> samples_;
};

} // namespace sound
