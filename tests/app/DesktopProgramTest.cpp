/*
 * Launches the built program as a child process with window and screenshot options and judges it
 * from outside, by exit status, stdout, stderr and the files it leaves. The parameterized cases
 * cover arguments that must be refused, and the later tests run the program for a few frames.
 * Tests that play give the run a temporary data folder, which must outlive both the child and any
 * reading of its files. Environment changes made here reach the child because ProgramRun copies
 * the environment at launch.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/DateTime.h"
#include "engine/prefs/PreferenceStore.h"
#include "tests/app/ProgramRun.h"
#include "tests/engine/golden/PngDecoder.h"

namespace app::test {
namespace {

using engine::test::PngDecoder;
using engine::test::PreferenceStoreTestFolder;

// One refused command line. The name in what becomes part of the test's name, so it must be unique
// in the list and hold only letters, digits or underscores.
struct BadFlag {
    const char* what;
    std::vector<std::string> args;
    std::string err;  // what stderr must say
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadFlag. Failures then show the case's name instead of a dump of its bytes.
void PrintTo(const BadFlag& c, std::ostream* out) { *out << c.what; }

class DesktopFlags : public ::testing::TestWithParam<BadFlag> {};

TEST_P(DesktopFlags, ABadValueIsAnErrorNamingItWithStatus2) {
    ProgramRun run = ProgramRun::Of(GetParam().args);
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find(GetParam().err), std::string::npos) << run.err;
    // A script reading stdout must not mistake an error for a result, so the message goes to
    // stderr alone.
    EXPECT_EQ(run.out, "");
}

// The values sit around the edges of WxH: a zero side, a missing or third number, a sign, a word,
// a side too large. The last cases are about how options combine, where each value may be good by
// itself.
INSTANTIATE_TEST_SUITE_P(
    Values, DesktopFlags,
    ::testing::Values(BadFlag{"ZeroWidth", {"--size", "0x800"}, "bad value '0x800' for option '--size': expected WxH"},
                      BadFlag{"OneNumber", {"--size", "450"}, "bad value '450' for option '--size'"},
                      BadFlag{"Negative", {"--size=450x-800"}, "bad value '450x-800' for option '--size'"},
                      BadFlag{"Words", {"--size", "wide"}, "bad value 'wide' for option '--size'"},
                      BadFlag{"ThreeNumbers", {"--size", "4x5x6"}, "bad value '4x5x6' for option '--size'"},
                      BadFlag{"Signed", {"--size", "+450x800"}, "bad value '+450x800' for option '--size'"},
                      BadFlag{"Huge", {"--size", "99999x800"}, "bad value '99999x800' for option '--size'"},
                      BadFlag{"NoSize", {"--size"}, "option '--size' needs a value WxH"},
                      BadFlag{"EmptyScreenshot", {"--screenshot="}, "bad value '' for option '--screenshot'"},
                      BadFlag{"FrameZero", {"--screenshot", "a.png", "--at-frame", "0"}, "bad value '0' for option '--at-frame'"},
                      BadFlag{"FrameWithoutScreenshot", {"--at-frame", "3"}, "option '--at-frame' needs --screenshot FILE"},
                      BadFlag{"FramesWithScreenshot", {"--screenshot", "a.png", "--frames", "3"},
                              "option '--frames' does not go with '--screenshot'"},
                      BadFlag{"SwitchWithValue", {"--fullscreen=yes"}, "option '--fullscreen' takes no value"}),
    [](const ::testing::TestParamInfo<BadFlag>& info) { return std::string(info.param.what); });

TEST(DesktopProgram, HelpListsTheWindowAndScreenshotOptions) {
    ProgramRun run = ProgramRun::Of({"--help"});
    ASSERT_EQ(run.status, 0);
    for (const char* flag : {"--fullscreen", "--windowed", "--size WxH", "--screenshot FILE", "--at-frame N"})
        EXPECT_NE(run.out.find(flag), std::string::npos) << flag;
}

TEST(DesktopProgram, AScreenshotIsTheWholeReferenceCanvasAsAPng) {
    PreferenceStoreTestFolder folder;
    const std::string shot = folder / "shot.png";
    ProgramRun run = ProgramRun::Of({"--screenshot", shot, "--at-frame", "3", "--data-dir", folder.Path()});
    ASSERT_EQ(run.status, 0) << run.err;
    PngDecoder::Image image;
    std::string error;
    ASSERT_TRUE(PngDecoder::Read(shot, image, error)) << error;
    EXPECT_EQ(image.width, 720);
    EXPECT_EQ(image.height, 1280);
    // Before play the gameplay scene's cover fills the canvas from corner to corner, no
    // letterbox bars.
    for (std::size_t at : {std::size_t{0}, image.rgba.size() / 2, image.rgba.size() - 4}) {
        // The three offsets are the first pixel, the middle and the last pixel. With 720 x 1280 x
        // 4 = 3,686,400 bytes the middle is 1,843,200, the first pixel of row 640, so each offset
        // starts on a red byte.
        EXPECT_EQ(image.rgba[at], 0x14);
        EXPECT_EQ(image.rgba[at + 1], 0x1a);
        EXPECT_EQ(image.rgba[at + 2], 0x2e);
        EXPECT_EQ(image.rgba[at + 3], 255);
    }
}

// A dated screenshot plays on that local day: the title it draws has drawn that day's missions.
TEST(DesktopProgram, AScreenshotRunsFromTheDateGiven) {
    PreferenceStoreTestFolder folder;
    ProgramRun run = ProgramRun::Of({"--screenshot", folder / "shot.png", "--date", "2027-01-03T23:59", "--data-dir", folder.Path()});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto store = engine::PreferenceStore::OpenInFolder(folder.Path());
    // The day is counted from 1970-01-01, which makes 2027-01-03 day 20821. The default of -1
    // makes a missing key fail the comparison.
    EXPECT_EQ(store->GetInt("MISSIONS_DAY", -1), engine::DateTime::DaysFromCivil(2027, 1, 3));
}

TEST(DesktopProgram, AScreenshotThatCannotBeWrittenFailsSayingWhy) {
    PreferenceStoreTestFolder folder;
    // The folder "missing" is not created, so the path is well formed but cannot be opened. That
    // is a failure while running, status 1, not a bad argument, status 2.
    ProgramRun run = ProgramRun::Of({"--screenshot", folder / "missing/shot.png", "--data-dir", folder.Path()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("rimshot: cannot write the screenshot"), std::string::npos) << run.err;
}

TEST(DesktopProgram, TheWindowRunsForTheFramesAskedOnTheDummyDriver) {
    PreferenceStoreTestFolder folder;
    // No driver is chosen here: the child takes it from the environment the tests themselves were
    // started with.
    ProgramRun run = ProgramRun::Of({"--frames", "2", "--size", "300x500", "--data-dir", folder.Path()});
    EXPECT_EQ(run.status, 0) << run.err;
}

// Sets an environment variable (or removes it) for one scope.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        // The old value is copied before the change, since setenv and unsetenv may invalidate the
        // pointer getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnvironment() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive this object, as a string literal does.
    const char* name_;
    // Empty means the variable was not set, which differs from being set to an empty text; the
    // destructor needs the difference to restore it exactly.
    std::optional<std::string> old_;
};

TEST(DesktopProgram, NoDisplayIsAOneLineErrorNotACrash) {
    PreferenceStoreTestFolder folder;
    // The X11 driver is forced and its DISPLAY taken away, so the start of the display fails even
    // on a machine with a desktop. Both variables come back when the test's scope ends.
    ScopedEnvironment driver("SDL_VIDEODRIVER", "x11");
    ScopedEnvironment display("DISPLAY", nullptr);
    ProgramRun run = ProgramRun::Of({"--frames", "1", "--data-dir", folder.Path()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("rimshot: cannot start the display: "), std::string::npos) << run.err;
    EXPECT_EQ(run.err.back(), '\n');
    // The first newline is also the last character, which leaves room for one line only.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
}

} // namespace
} // namespace app::test
