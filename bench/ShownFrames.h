#pragma once
// What a windowed run of the game or of BareSdlLoop told at its end: "frames run N,
// presented P, unchanged U, held still S". A run's figures count only when at least 95 % of
// the frames it ran were shown (presented, or left as they were since the window showed
// their picture already) and none was run with the game held still (paused or in the
// background).
#include <cstdio>
#include <optional>
#include <string>

namespace bench {

struct ShownFrames {
    static constexpr double kShownShare = 0.95;
    long ran = 0, presented = 0, unchanged = 0, held = 0;

    // Null when the log does not tell them.
    static std::optional<ShownFrames> Of(const std::string& log) {
        ShownFrames frames;
        const std::size_t at = log.find("frames run ");
        if (at == std::string::npos || std::sscanf(log.c_str() + at, "frames run %ld, presented %ld, unchanged %ld, held still %ld",
                                                   &frames.ran, &frames.presented, &frames.unchanged, &frames.held) != 4)
            return std::nullopt;
        return frames;
    }
    // Empty when the run counts; otherwise why not.
    std::string Fault() const {
        if (static_cast<double>(presented + unchanged) >= kShownShare * static_cast<double>(ran) && held == 0) return "";
        return "only " + std::to_string(presented + unchanged) + " of " + std::to_string(ran) + " frames shown, " +
               std::to_string(held) + " held still";
    }
};

} // namespace bench
