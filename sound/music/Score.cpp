/*
 * Holds the song as a constant table with one row a bar, read in order. The number of rows sets
 * the song's length: 24 bars of 80000 frames make 1920000. Each section ends on a Fill bar, and
 * the arpeggio is on through the middle twelve.
 */
#include "sound/music/Score.h"

namespace sound {

namespace {

// The tones are inverted to stay between 57 and 67, so the stabs move little between chords: C to
// Am goes from 60, 64, 67 to 57, 60, 64.
constexpr Chord kC{36, {60, 64, 67}};
constexpr Chord kG{43, {59, 62, 67}};
constexpr Chord kAm{45, {57, 60, 64}};
constexpr Chord kF{41, {57, 60, 65}};
constexpr Chord kEm{40, {59, 64, 67}};

// A ScoreBar keeps only a view of its lead, so the text must outlive the table, as string literals
// do.
constexpr std::string_view kThemeC = "E5 - G5 - C6 - - - B5 - G5 - E5 - - -";
constexpr std::string_view kThemeG = "D5 - G5 - B5 - D6 - - - B5 - A5 - G5 -";

} // namespace

const std::vector<ScoreBar>& Score::Bars() {
    // Built on the first call and kept from then on, so the returned reference stays good. Each
    // lead must come to sixteen steps, which is checked when Parse reads it, not here.
    static const std::vector<ScoreBar> bars{
        // Theme
        {kC, kThemeC, Groove::Drive, false},
        {kG, kThemeG, Groove::Drive, false},
        {kAm, "C6 - - - B5 - A5 - E5 - - - A5 - B5 -", Groove::Drive, false},
        {kF, "C6 - A5 - F5 - A5 - G5 - - - . . . .", Groove::Drive, false},
        {kC, "E5 - G5 - C6 - - - D6 - E6 - D6 - C6 -", Groove::Drive, false},
        {kG, "B5 - - - G5 - - - D6 - - - B5 - - -", Groove::Drive, false},
        {kF, "A5 - C6 - F6 - E6 - D6 - C6 - A5 - - -", Groove::Drive, false},
        {kG, "B5 - - - D6 - - - G5 - - - . . . .", Groove::Fill, false},
        // Variation
        {kAm, "A5 . A5 C6 - . E6 - D6 . C6 - B5 - A5 -", Groove::Drive, true},
        {kF, "F5 . F5 A5 - . C6 - A5 . C6 - F6 - - -", Groove::Drive, true},
        {kC, "E6 - D6 - C6 - G5 - E5 - G5 - C6 - - -", Groove::Drive, true},
        {kG, "D6 - - - B5 - - - G5 - A5 - B5 - D6 -", Groove::Drive, true},
        {kAm, "A5 . A5 C6 - . E6 - A6 - - - G6 - E6 -", Groove::Drive, true},
        {kF, "F6 - E6 - C6 - A5 - C6 - - - F5 - A5 -", Groove::Drive, true},
        {kG, "G5 - B5 - D6 - G6 - - - F6 - D6 - B5 -", Groove::Drive, true},
        {kG, "D6 - - - - - - - . . . . . . . .", Groove::Fill, true},
        // Breakdown
        {kF, "A5 - - - - - - - C6 - - - - - - -", Groove::Break, true},
        {kG, "B5 - - - - - - - D6 - - - - - - -", Groove::Break, true},
        {kEm, "G5 - - - - - - - B5 - - - - - - -", Groove::Break, true},
        {kAm, "C6 - - - - - - - E6 - - - D6 - B5 -", Groove::Fill, true},
        // Return
        {kC, kThemeC, Groove::Drive, false},
        {kG, kThemeG, Groove::Drive, false},
        {kF, "A5 - C6 - F6 - A6 - G6 - F6 - E6 - D6 -", Groove::Drive, false},
        {kG, "B5 - D6 - G6 - - - F6 - D6 - B5 - G5 -", Groove::Fill, false},
    };
    return bars;
}

} // namespace sound
