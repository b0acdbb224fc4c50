#pragma once
#include <functional>
#include <string>

#include "engine/core/Vec2.h"

namespace engine {

// How a text is made to fit a box: at its own size when it fits; else wrapped at spaces
// when the box holds the lines; else the same at each smaller size down to the floor. At
// the floor it stays, wrapped when that is narrower. Sizes and the box are in one unit (the
// drawer's pixels); `measure` gives the width and height of a text, its lines split at '\n'.
class UiTextFit {
public:
    using Measure = std::function<Vec2(const std::string& text, int size)>;
    struct Result {
        std::string text;  // the text with the line breaks it is drawn with
        int size = 0;
    };

    static Result Fit(const std::string& text, int size, int floor, Vec2 box, const Measure& measure);
    // Greedy: each line takes words while it stays within `width`; a word wider than that
    // has a line of its own. The text's own line breaks stay.
    static std::string Wrap(const std::string& text, float width, int size, const Measure& measure);
};

} // namespace engine
