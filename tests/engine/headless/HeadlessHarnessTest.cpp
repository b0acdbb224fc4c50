#include "engine/headless/HeadlessHarness.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Behaviour.h"
#include "engine/core/Input.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

// Writes down, frame by frame, what its Update saw of the input.
class InputWatcher : public Cloneable<InputWatcher, Behaviour> {
public:
    struct Seen {
        std::uint64_t frame;
        Vec2 point;
    };
    // Reads presses through the static Input calls and releases through the runtime's own input
    // state, so both ways of asking are covered.
    void Update() override {
        const InputState& input = Runtime::Current().FrameInput();
        if (Input::PointerPressed()) presses.push_back({Time::FrameCount(), Input::PointerPosition()});
        if (input.PointerReleased()) releases.push_back({Time::FrameCount(), input.PointerPosition()});
        if (Input::KeyPressed(Key::O)) keyFrames.push_back(Time::FrameCount());
    }
    std::vector<Seen> presses, releases;
    std::vector<std::uint64_t> keyFrames;
};

// Drops the points, so that a whole list of frames can be compared in one check and is printed in
// full when it fails.
std::vector<std::uint64_t> Frames(const std::vector<InputWatcher::Seen>& seen) {
    std::vector<std::uint64_t> frames;
    for (const auto& s : seen) frames.push_back(s.frame);
    return frames;
}

class HeadlessHarnessTest : public ::testing::Test {
protected:
    // If the watcher is not found, the fatal check here keeps the test body from running, so the
    // tests use the pointer without checking it.
    void SetUp() override {
        Log::SetEcho(false);
        harness.LoadFixture([](Runtime& r) { r.Create("Watcher").AddComponent<InputWatcher>(); });
        watcher = harness.FindFirstOfType<InputWatcher>();
        ASSERT_NE(watcher, nullptr);
    }
    // The echo setting belongs to the Log class rather than to the harness, so it has to be put
    // back for the tests that follow.
    void TearDown() override { Log::SetEcho(true); }
    HeadlessHarness harness;
    // Belongs to the harness's world and is valid as long as its object lives; loading a scene
    // ends that.
    InputWatcher* watcher = nullptr;
};

TEST_F(HeadlessHarnessTest, ATapIsSeenInExactlyItsFrameAndReleasedInTheNext) {
    harness.TapAtScreen({100, 200}, 5);
    harness.TapAtScreen({300, 400}, 6);  // the frame of the first one's release
    // Runs frames 1 to 4, stopping just short of the first tap; the six frames after that take in
    // both taps and their releases.
    harness.Step(4);
    EXPECT_TRUE(watcher->presses.empty()) << "seen before its frame";
    harness.Step(6);
    EXPECT_EQ(harness.FrameCount(), 10u);
    EXPECT_EQ(Frames(watcher->presses), (std::vector<std::uint64_t>{5, 6}));
    EXPECT_EQ(Frames(watcher->releases), (std::vector<std::uint64_t>{6, 7}));
    ASSERT_EQ(watcher->presses.size(), 2u);
    EXPECT_EQ(watcher->presses[0].point, Vec2(100, 200));
    EXPECT_EQ(watcher->presses[1].point, Vec2(300, 400));
    // The first release shares frame 6 with the second press; the second one, in frame 7, has the
    // pointer to itself, and its point is the one checked.
    EXPECT_EQ(watcher->releases[1].point, Vec2(300, 400));
}

TEST_F(HeadlessHarnessTest, AKeyPressIsSeenInItsFrameOnly) {
    harness.PressKey(Key::O, 3);
    harness.Step(5);
    EXPECT_EQ(watcher->keyFrames, std::vector<std::uint64_t>{3});
    EXPECT_TRUE(watcher->presses.empty());
}

// Frame 3 has already run when the calls are made, so it is refused like frame 0, and 4 is the
// earliest that can still be planned.
TEST_F(HeadlessHarnessTest, InputForAFrameAlreadyRunIsAnError) {
    harness.Step(3);
    EXPECT_THROW(harness.TapAtScreen({1, 1}, 3), std::logic_error);
    EXPECT_THROW(harness.PressKey(Key::Space, 0), std::logic_error);
    EXPECT_NO_THROW(harness.PressKey(Key::Space, 4));
}

TEST_F(HeadlessHarnessTest, AWorldTapArrivesAtTheCanvasPointOfTheMainCamera) {
    // The fixture's world holds just the watcher, and without a main camera a world point cannot
    // be turned into a canvas point.
    EXPECT_THROW(harness.TapAtWorld({0, 0}, 1), std::logic_error);
    // Adds the camera to the running world. The watcher is read again below, so this test relies
    // on LoadFixture keeping the objects already there.
    harness.LoadFixture([](Runtime& r) {
        SceneObject& eye = r.Create("Main Camera");
        eye.SetTag("MainCamera");
        eye.SetPosition({0, 1, -10});
        eye.AddComponent<Camera>();
    });
    harness.TapAtWorld({0, 1}, 1);        // where the camera looks: the canvas centre
    // The view is 10 units high and, on a 720 x 1280 canvas, 5.625 wide. The point lies 1.125
    // right of the camera and 3 above it: 0.2 and 0.3 of the view. Canvas y grows downward, so it
    // lands at (504, 256).
    harness.TapAtWorld({1.125f, 4}, 3);   // 0.2 of the view width right, 0.3 of its height up
    harness.Step(3);
    ASSERT_EQ(watcher->presses.size(), 2u);
    EXPECT_FLOAT_EQ(watcher->presses[0].point.x, 360);
    EXPECT_FLOAT_EQ(watcher->presses[0].point.y, 640);
    EXPECT_NEAR(watcher->presses[1].point.x, 360 + 0.2f * 720, 1e-3);
    EXPECT_NEAR(watcher->presses[1].point.y, 640 - 0.3f * 1280, 1e-3);
}

// A span that is not a whole number of frames is rounded up: 0.001 s still runs one frame, while 0
// runs none. Negative amounts are refused.
TEST_F(HeadlessHarnessTest, StepsWholeFramesOfVirtualTime) {
    harness.StepSeconds(1.0);
    EXPECT_EQ(harness.FrameCount(), 60u);
    harness.StepSeconds(0.001);
    EXPECT_EQ(harness.FrameCount(), 61u);
    harness.StepSeconds(0);
    EXPECT_EQ(harness.FrameCount(), 61u);
    EXPECT_NEAR(Time::SinceStart(), 61.0 / 60, 1e-4);
    EXPECT_THROW(harness.StepSeconds(-1), std::logic_error);
    EXPECT_THROW(harness.Step(-1), std::logic_error);
}

TEST_F(HeadlessHarnessTest, SetsTheWallClockAndTheZone) {
    harness.SetUnixSeconds(1767268800);  // 2026-01-01 12:00 UTC
    harness.SetZoneOffset(2 * 3600);
    DateTime now = Time::LocalNow();
    EXPECT_EQ(now.hour, 14);
    EXPECT_EQ(now.offsetSeconds, 7200);
    harness.StepSeconds(1.0);
    EXPECT_EQ(Time::LocalNow().second, 1) << "the wall clock moves with the frames";

    // Summer time ends at 12:00:02 UTC: from then on the offset is an hour less.
    harness.SetZoneRule([](std::int64_t unix) { return unix < 1767268802 ? 7200 : 3600; });
    // The clock stands at 12:00:01 UTC, one second before the change, so the two-hour offset still
    // holds. The next second reaches the limit itself, where the rule answers 3600.
    EXPECT_EQ(Time::LocalNow().hour, 14);
    harness.StepSeconds(1.0);
    now = Time::LocalNow();
    EXPECT_EQ(now.hour, 13);
    EXPECT_EQ(now.second, 2);
    // A frame is 1/60 s, or 16666.67 microseconds. Cutting each one to 16666 would leave the clock
    // 80 microseconds short after these 120 frames.
    EXPECT_EQ(now.unixMicros, 1767268802LL * 1000000) << "frames add up to exact seconds";
}

// A scene that asks for the next one from its first Update.
class LoadsMenu : public Cloneable<LoadsMenu, Behaviour> {
public:
    void Update() override { Scenes::Load("Menu"); }
};

TEST_F(HeadlessHarnessTest, LoadsRegisteredScenesAndFindsTheirObjects) {
    harness.RegisterScene("Splash", [](Runtime& r) { r.Create("Splash").AddComponent<LoadsMenu>(); });
    harness.RegisterScene("Menu", [](Runtime& r) {
        SceneObject& canvas = r.Create("Canvas");
        SceneObject& panel = r.Create("Panel", &canvas);
        r.Create("Button", &panel).SetActive(false);
        r.Create("Camera").AddComponent<Camera>();
    });
    EXPECT_THROW(harness.LoadScene("Shop"), std::logic_error);
    // From here on the fixture's watcher pointer must not be used, because its object goes with
    // the old world.
    harness.LoadScene("Splash");
    // Loading does not run a frame, so the Update that asks for the menu has yet to happen. The
    // single Step below both runs it and completes the switch.
    EXPECT_EQ(harness.GetRuntime().ActiveSceneName(), "Splash");
    EXPECT_EQ(harness.FindObject("Watcher"), nullptr) << "the fixture's objects went with the load";
    harness.Step();
    EXPECT_EQ(harness.GetRuntime().ActiveSceneName(), "Menu");
    EXPECT_EQ(harness.FindObject("Splash"), nullptr);
    SceneObject* button = harness.FindPath("Canvas/Panel/Button");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(harness.FindObject("Button"), button) << "found at any depth, inactive too";
    EXPECT_EQ(harness.FindPath("Panel"), nullptr) << "a path starts at the top";
    // A path has to name each level; leaving out the panel finds nothing, although the button is
    // somewhere below the canvas.
    EXPECT_EQ(harness.FindPath("Canvas/Button"), nullptr);
    EXPECT_NE(harness.FindFirstOfType<Camera>(), nullptr);
}

// Uses the services the way game code does.
class ServiceUser : public Cloneable<ServiceUser, Behaviour> {
public:
    // Stops scaled time after asking for the ad, which lets the test show that the ad card closes
    // all the same.
    void Start() override {
        Preferences::Current().SetInt("QUILLMERE_COINS", 12);
        Platform::OpenUrl("https://example.com/rimshot");
        Platform::Ads().Initialize("1234567", false);
        Platform::Ads().Show("Interstitial_Android");
        Time::SetTimeScale(0);
    }
};

// Accepts an address without keeping it, unlike the harness's own opener, whose record OpenedUrls
// reads.
class SilentOpener : public UrlOpener {
public:
    bool Open(const std::string&) override { return true; }
};

// Without the fixture this test switches the log echo off and on itself. The inner block matters:
// it destroys the first harness before the second is made, so the checks at the end show that
// nothing is carried over.
TEST(HeadlessHarnessServices, AreFreshStandInsReadBackByTheTest) {
    Log::SetEcho(false);
    {
        HeadlessHarness harness;
        harness.LoadFixture([](Runtime& r) { r.Create("User").AddComponent<ServiceUser>(); });
        harness.Step();
        EXPECT_EQ(harness.Preferences().GetInt("QUILLMERE_COINS"), 12);
        EXPECT_FALSE(harness.Preferences().IsPersistent());
        EXPECT_EQ(harness.OpenedUrls(), std::vector<std::string>{"https://example.com/rimshot"});
        // The two calls are the initialization and the show, in that order; the fatal check guards
        // the index used next.
        ASSERT_EQ(harness.AdsCalls().size(), 2u);
        EXPECT_EQ(harness.AdsCalls()[1].Describe(), "show Interstitial_Android");
        EXPECT_TRUE(harness.LogContains("Ads: show Interstitial_Android"));

        // The card runs on unscaled time: a time scale of 0 does not hold it open.
        harness.StepSeconds(AdsStandIn::kCardSeconds - 0.1);
        EXPECT_EQ(harness.Ads().ShowingPlacement(), "Interstitial_Android");
        // The two steps together make up the card's full time: it is still open 0.1 s before the
        // end and closed after the rest.
        harness.StepSeconds(0.1);
        EXPECT_FALSE(harness.Ads().IsShowing());
    }
    HeadlessHarness next;
    EXPECT_FALSE(next.Preferences().HasKey("QUILLMERE_COINS"));
    EXPECT_TRUE(next.OpenedUrls().empty());
    EXPECT_TRUE(next.AdsCalls().empty());
    EXPECT_FALSE(next.LogContains("Ads:")) << "each harness starts with an empty log";
    Platform::UseUrlOpener(std::make_unique<SilentOpener>());
    // Reading back throws instead of answering an empty list, which a test could mistake for no
    // address having been opened.
    EXPECT_THROW(next.OpenedUrls(), std::logic_error) << "a replaced opener records nothing to read back";
    Log::SetEcho(true);
}

} // namespace
} // namespace engine
