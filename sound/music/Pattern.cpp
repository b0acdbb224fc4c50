/*
 * Reads a bar in two passes: the text is cut into tokens and counted, then each token starts a
 * note, lengthens the last one or rests. Refusals go through Refuse, so the error quotes the bar
 * whatever was wrong with it.
 */
#include "sound/music/Pattern.h"

#include <stdexcept>
#include <string>

#include "sound/kit/Pitch.h"

namespace sound {

namespace {

std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t at = text.find_first_not_of(' ');
    while (at != std::string_view::npos) {
        std::size_t end = text.find(' ', at);
        tokens.push_back(text.substr(at, end == std::string_view::npos ? end : end - at));
        // After the last token end is npos, and a search from there finds nothing, which ends the
        // loop.
        at = text.find_first_not_of(' ', end);
    }
    return tokens;
}

[[noreturn]] void Refuse(std::string_view bar, const std::string& why) {
    throw std::invalid_argument("Pattern: " + why + " in bar '" + std::string(bar) + "'");
}

} // namespace

std::vector<NoteEvent> Pattern::Parse(std::string_view bar) {
    std::vector<std::string_view> tokens = Tokens(bar);
    if (tokens.size() != kStepsPerBar)
        Refuse(bar, std::to_string(tokens.size()) + " steps where " + std::to_string(kStepsPerBar) + " belong");
    std::vector<NoteEvent> events;
    // True while the latest event may still grow. In "C6 - . -" the second hold is refused,
    // because the rest ended the note.
    bool holding = false;
    for (int step = 0; step < kStepsPerBar; ++step) {
        std::string_view token = tokens[step];
        if (token == ".") {
            holding = false;
        } else if (token == "-") {
            if (!holding) Refuse(bar, "a hold with no note before it at step " + std::to_string(step));
            ++events.back().steps;
        } else {
            try {
                events.push_back({step, token == "x" ? kHit : Pitch::FromName(token), 1});
            } catch (const std::invalid_argument& error) {
                Refuse(bar, error.what());
            }
            holding = true;
        }
    }
    return events;
}

} // namespace sound
