#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/PngWriter.h"
#include "tests/engine/golden/PngDecoder.h"

namespace engine::test {

// Compares a drawn picture with its golden PNG in tests/engine/golden/, pixel by pixel:
// a pixel differs when a channel is off by more than `tolerance`; the picture matches
// when no more than `allowedShare` of its pixels differ. On a mismatch the picture drawn
// is written beside the test program as NAME.actual.png for a look. With
// RIMSHOT_UPDATE_GOLDEN=1 in the environment the picture becomes the golden file instead.
class GoldenImage {
public:
    static std::string PathOf(const std::string& name) {
        return std::string(RIMSHOT_SOURCE_DIR) + "/tests/engine/golden/" + name + ".png";
    }

    static ::testing::AssertionResult Matches(const std::string& name, int width, int height,
                                              const std::vector<std::uint8_t>& rgba, int tolerance = 3,
                                              double allowedShare = 0.001) {
        const char* update = std::getenv("RIMSHOT_UPDATE_GOLDEN");
        std::string error;
        if (update && std::string(update) == "1") {
            if (!PngWriter::Write(PathOf(name), width, height, rgba.data(), &error))
                return ::testing::AssertionFailure() << "cannot update " << PathOf(name) << ": " << error;
            return ::testing::AssertionSuccess() << "updated " << PathOf(name);
        }
        PngDecoder::Image golden;
        if (!PngDecoder::Read(PathOf(name), golden, error))
            return Mismatch(name, width, height, rgba) << error << " (RIMSHOT_UPDATE_GOLDEN=1 makes it)";
        if (golden.width != width || golden.height != height)
            return Mismatch(name, width, height, rgba) << "the golden image is " << golden.width << " x " << golden.height
                                                       << ", the picture " << width << " x " << height;
        std::size_t differing = 0, first = 0;
        for (std::size_t i = 0; i < rgba.size(); i += 4) {
            bool differs = false;
            for (int k = 0; k < 4; ++k) differs |= std::abs(int{rgba[i + k]} - int{golden.rgba[i + k]}) > tolerance;
            if (differs && differing++ == 0) first = i / 4;
        }
        const double share = static_cast<double>(differing) / (static_cast<double>(width) * height);
        if (share <= allowedShare) return ::testing::AssertionSuccess();
        const std::size_t at = first * 4;
        return Mismatch(name, width, height, rgba)
               << differing << " pixels differ; the first at (" << first % width << ", " << first / width << "): drawn "
               << Rgba(&rgba[at]) << ", golden " << Rgba(&golden.rgba[at]);
    }

private:
    static ::testing::AssertionResult Mismatch(const std::string& name, int width, int height,
                                               const std::vector<std::uint8_t>& rgba) {
        const std::string actual = name + ".actual.png";
        PngWriter::Write(actual, width, height, rgba.data());
        return ::testing::AssertionFailure() << name << " (drawn picture in " << actual << "): ";
    }
    static std::string Rgba(const std::uint8_t* p) {
        return std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]) + "," + std::to_string(p[3]);
    }
};

} // namespace engine::test
