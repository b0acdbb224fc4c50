#pragma once

namespace sound {

// The periodic shapes an Oscillator draws. Square and Saw are band-limited (their jumps
// are smoothed with polynomial steps), so high notes do not alias into harsh whistles.
enum class Waveform { Sine, Triangle, Square, Saw };

} // namespace sound
