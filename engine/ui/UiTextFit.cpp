/*
 * Searches sizes from the largest down and takes the first whose measured text lies within the
 * box, trying the text as given before a wrapped copy at each size.
 */
#include "engine/ui/UiTextFit.h"

#include <algorithm>
#include <sstream>

namespace engine {
namespace {

bool Fits(Vec2 measured, Vec2 box) { return measured.x <= box.x && measured.y <= box.y; }

} // namespace

UiTextFit::Result UiTextFit::Fit(const std::string& text, int size, int floor, Vec2 box, const Measure& measure) {
    // Lowers a floor above the size to the size itself, so the loop runs at least once: size 20
    // with floor 30 tries 20 alone.
    floor = std::clamp(floor, 1, std::max(1, size));
    for (int at = std::max(1, size); at >= floor; --at) {
        if (Fits(measure(text, at), box)) return {text, at};
        std::string wrapped = Wrap(text, box.x, at, measure);
        if (wrapped != text && Fits(measure(wrapped, at), box)) return {std::move(wrapped), at};
    }
    std::string wrapped = Wrap(text, box.x, floor, measure);
    if (measure(wrapped, floor).x < measure(text, floor).x && measure(wrapped, floor).y <= box.y)
        return {std::move(wrapped), floor};
    return {text, floor};
}

std::string UiTextFit::Wrap(const std::string& text, float width, int size, const Measure& measure) {
    std::string out;
    std::istringstream lines(text);
    std::string line;
    bool firstLine = true;
    while (std::getline(lines, line)) {
        if (!firstLine) out += '\n';
        firstLine = false;
        // Reading by words drops extra spaces, so a wrapped copy can differ from the text without
        // holding a new break.
        std::istringstream words(line);
        std::string word, current;
        while (words >> word) {
            const std::string longer = current.empty() ? word : current + ' ' + word;
            // With 10 per character and width 50, "aa bb cc" gives "aa bb" (50), then "cc".
            if (current.empty() || measure(longer, size).x <= width) {
                current = longer;
            } else {
                out += current + '\n';
                current = word;
            }
        }
        out += current;
    }
    return out;
}

} // namespace engine
