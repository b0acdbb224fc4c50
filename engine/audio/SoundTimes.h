#pragma once
#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// When each sound's first audible sample was handed to the audio device, kept for the
// latency benchmark: noted by the mixer's thread without allocating or locking, read once
// the mixer has stopped. Times are microseconds on the steady (monotonic) clock, which
// another process on the machine reads alike. Past kKept sounds the rest are only counted.
class SoundTimes {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::size_t kKept = 4096;
    static constexpr std::size_t kNameLength = 47;

    // From the mixer's thread: the sound `name` (cut to kNameLength) was first heard at `at`.
    void Note(const std::string& name, Clock::time_point at);

    // Once the mixer has stopped: one line per sound, "'NAME' first heard at T us", in the
    // order heard, and one saying how many were not kept, if any.
    std::vector<std::string> Lines() const;

private:
    struct Heard {
        std::array<char, kNameLength + 1> name;
        std::int64_t microseconds;
    };
    std::array<Heard, kKept> heard_{};
    std::atomic<std::size_t> count_{0};
};

} // namespace engine
