/*
 * Checks UiTextFit::Fit against a table of texts, boxes and size limits, with a made-up font that
 * lets each expected size be worked out by hand. Fit gets Measure as its way to size a text, and
 * every row of kCases becomes one named test of the text and size that come back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "engine/ui/UiTextFit.h"

namespace engine::test {
namespace {

// A font whose glyphs are half as wide as the size and whose lines are the size high.
Vec2 Measure(const std::string& text, int size) {
    std::size_t widest = 0, lines = 1, run = 0;
    for (char c : text) {
        if (c == '\n') {
            ++lines;
            run = 0;
        } else {
            widest = std::max(widest, ++run);
        }
    }
    return {static_cast<float>(widest) * size / 2, static_cast<float>(lines * size)};
}

struct Case {
    const char* name;
    const char* text;
    int size, floor;
    Vec2 box;
    const char* fitted;
    int fittedSize;
};
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// ShrinksOnOneLineWhenLow has 18 characters: at 33 they are 297 wide and fit 300, at 34 they would
// be 306. UNBREAKABLE ends on equality, 11 * 20 / 2 = 110, so a text as wide as its box fits.
// StopsAtTheFloor keeps 30 although its 27 characters are 405 wide.
const Case kCases[] = {
    {"FitsAsItIs", "TAP TO THROW", 40, 24, {300, 50}, "TAP TO THROW", 40},
    {"WrapsWhereTheBoxIsTall", "TAP OR PRESS SPACE", 40, 24, {150, 130}, "TAP OR\nPRESS\nSPACE", 40},
    {"WrapsIntoFewLinesWhenTheyFit", "TAP OR PRESS SPACE", 40, 24, {300, 90}, "TAP OR PRESS\nSPACE", 40},
    {"ShrinksOnOneLineWhenLow", "TAP OR PRESS SPACE", 40, 24, {300, 50}, "TAP OR PRESS SPACE", 33},
    {"StopsAtTheFloor", "TAP OR PRESS SPACE TO THROW", 40, 30, {300, 50}, "TAP OR PRESS SPACE TO THROW", 30},
    {"KeepsItsOwnLineBreaks", "BEST\n12", 40, 24, {200, 90}, "BEST\n12", 40},
    {"AWordWiderThanTheBoxShrinks", "UNBREAKABLE", 40, 10, {110, 200}, "UNBREAKABLE", 20},
};

class UiTextFitCases : public testing::TestWithParam<Case> {};

TEST_P(UiTextFitCases, TheTextIsTheLargestThatFitsItsBox) {
    const Case& c = GetParam();
    const UiTextFit::Result fit = UiTextFit::Fit(c.text, c.size, c.floor, c.box, Measure);
    EXPECT_EQ(fit.text, c.fitted);
    EXPECT_EQ(fit.size, c.fittedSize);
}

INSTANTIATE_TEST_SUITE_P(Texts, UiTextFitCases, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

} // namespace
} // namespace engine::test
