/*
 * Feeds made-up SDL events through SDL's real queue into an SdlApp and checks what the game would
 * see: pointer and keys in an InputState, the pause state, the frames run and the screen size.
 * Input tests push events and drain them with Pump, which stands for one frame; the others let Run
 * take them from the queue. The queue, ScreenSize and the time scale outlive a single call, so
 * start-up events are drained first and the reference screen is put back at the end.
 */
#include "engine/sdl/SdlApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/headless/ManualClock.h"
#include "engine/render/Camera.h"
#include "engine/render/ScreenSize.h"

namespace engine {
namespace {

// A letterboxed 800 x 450 window on the dummy video driver: the canvas is 253 pixels wide
// in its middle, 1280 reference pixels to 450.
class SdlAppTest : public ::testing::Test {
protected:
    void SetUp() override {
        SdlWindowSettings settings;
        settings.width = 800;
        settings.height = 450;
        std::string error;
        app = SdlApp::Open(settings, error);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on without
        // an app.
        ASSERT_TRUE(app) << error;
        Pump();  // the window's own start-up events
        // Forgets whatever the start-up events left, such as a pointer position.
        input = InputState{};
    }
    // The screen size is static, so a test that grew it would otherwise change the geometry of the
    // next one.
    void TearDown() override { ScreenSize::UseReference(); }
    // SDL copies the event into its queue and returns 1; 0 would mean that a filter dropped it.
    void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    // Presses and releases last for one frame: BeginFrame drops the old ones before new events
    // come in, so a test sees just those of its latest Pump.
    void Pump() {
        input.BeginFrame();
        SDL_Event event;
        while (SDL_PollEvent(&event)) app->HandleEvent(event, input);
    }
    Uint32 WindowId() const { return SDL_GetWindowID(app->Window().Window()); }
    // The position is in window pixels. SDL_TOUCH_MOUSEID as the device marks a mouse event SDL
    // made from a touch.
    SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = WindowId();
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    // The position is a share of the window from 0 to 1, bars included, unlike the mouse's pixels.
    // SDL_MOUSE_TOUCHID as the device marks a touch SDL made from the mouse.
    SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID finger, SDL_TouchID touch = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.windowID = WindowId();
        e.tfinger.touchId = touch;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    SDL_Event Window(SDL_WindowEventID what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = WindowId();
        e.window.event = what;
        return e;
    }
    SDL_Event KeyDown(SDL_Keycode key, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = WindowId();
        e.key.keysym.sym = key;
        e.key.repeat = repeat;
        return e;
    }
    // The tolerance lets an error of one window pixel pass (1280 / 450 = 2.84) and catches one of
    // two (5.69).
    static void ExpectAt(Vec2 actual, Vec2 expected) {
        // One window pixel is about three reference pixels here.
        EXPECT_NEAR(actual.x, expected.x, 3.5f);
        EXPECT_NEAR(actual.y, expected.y, 3.5f);
    }

    std::unique_ptr<SdlApp> app;
    InputState input;
};

TEST_F(SdlAppTest, TheMouseArrivesInReferencePixelsOfTheLetterboxedCanvas) {
    // The window's centre, which is the canvas's centre whatever the bars.
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 400, 225));
    Pump();
    EXPECT_TRUE(input.PointerPressed());
    ExpectAt(input.PointerPosition(), {360, 640});
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.windowID = WindowId();
    // The left bar is (800 - 253.1) / 2 = 273.4 pixels wide, so 527 lands at (527 - 273.4) x 2.84
    // = 721, within the tolerance of 720.
    move.motion.x = 527;  // the canvas's right edge
    move.motion.y = 0;
    Push(move);
    Push(Mouse(SDL_MOUSEBUTTONUP, 527, 0));
    Pump();
    EXPECT_FALSE(input.PointerPressed());
    EXPECT_TRUE(input.PointerReleased());
    EXPECT_FALSE(input.PointerHeld());
    ExpectAt(input.PointerPosition(), {720, 0});
}

// Grown to the window's aspect, the screen is 2276 × 1280 and fills the window, its right edge
// at the window's.
TEST_F(SdlAppTest, OnAScreenGrownToTheWindowTouchesAndTheMouseArriveInItsPixels) {
    ScreenSize::ExpandTo(800, 450);
    Runtime runtime(std::make_unique<ManualClock>());
    app->Drawer().Draw(runtime);
    Push(Finger(SDL_FINGERDOWN, 1, 0.5f, 1));
    Pump();
    ExpectAt(input.PointerPosition(), {2276, 640});
    Push(Finger(SDL_FINGERUP, 1, 0.5f, 1));
    // With no bars left, x is 100 / 800 of 2276 = 284.5, and the window's bottom edge is the
    // screen's.
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 100, 450));
    Pump();
    ExpectAt(input.PointerPosition(), {284.5f, 1280});
}

TEST_F(SdlAppTest, EveryFingerDownIsATapAndTheLastFingerUpReleases) {
    Push(Finger(SDL_FINGERDOWN, 0.5f, 0.25f, 1));
    Pump();
    EXPECT_TRUE(input.PointerPressed());
    ExpectAt(input.PointerPosition(), {360, 320});
    // The second finger lands and the first lifts within one frame: the tap must count although a
    // finger was down already, and the lift must not release while another finger holds.
    Push(Finger(SDL_FINGERDOWN, 0.5f, 0.75f, 2));
    Push(Finger(SDL_FINGERUP, 0.5f, 0.25f, 1));
    Pump();
    EXPECT_TRUE(input.PointerPressed()) << "a second thumb taps too";
    EXPECT_FALSE(input.PointerReleased()) << "one finger is still down";
    // The release carries the last finger's own place, 0.75 x 1280 = 960.
    Push(Finger(SDL_FINGERUP, 0.5f, 0.75f, 2));
    Pump();
    EXPECT_TRUE(input.PointerReleased());
    ExpectAt(input.PointerPosition(), {360, 960});
}

// SDL's copy of an event may come in the next frame; it must not press again there.
TEST_F(SdlAppTest, ATapCountsOnceThoughSdlReportsItAsTouchAndAsMouse) {
    Push(Finger(SDL_FINGERDOWN, 0.5f, 0.5f, 1));
    Pump();
    EXPECT_TRUE(input.PointerPressed());
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 400, 225, SDL_TOUCH_MOUSEID));
    Pump();
    EXPECT_FALSE(input.PointerPressed()) << "the mouse copy of a touch";
    Push(Finger(SDL_FINGERUP, 0.5f, 0.5f, 1));
    Push(Mouse(SDL_MOUSEBUTTONUP, 400, 225, SDL_TOUCH_MOUSEID));
    Pump();

    // A real click after the touch still counts, so the copies are told apart by their device and
    // not by having seen a touch before.
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 300, 100));
    Pump();
    EXPECT_TRUE(input.PointerPressed());
    // The copy points elsewhere on purpose: it would put the pointer at 0.9 x 1280 = 1152, while
    // the click at 100 is at about 284, so comparing with 640 tells whose point was kept.
    Push(Finger(SDL_FINGERDOWN, 0.9f, 0.9f, 1, SDL_MOUSE_TOUCHID));
    Pump();
    EXPECT_FALSE(input.PointerPressed()) << "the touch copy of a click";
    EXPECT_LT(input.PointerPosition().y, 640) << "the mouse's point, not the copy's";
}

TEST_F(SdlAppTest, KeysTheGameKnowsArePressedOnceAndOthersAndRepeatsAreNot) {
    Push(KeyDown(SDLK_o));
    Push(KeyDown(SDLK_SPACE));
    Push(KeyDown(SDLK_q));
    Pump();
    EXPECT_TRUE(input.KeyPressed(Key::O));
    EXPECT_TRUE(input.KeyPressed(Key::Space));
    EXPECT_FALSE(input.KeyPressed(Key::Enter));
    // The same key with SDL's repeat flag, as the system sends it while a key is held.
    Push(KeyDown(SDLK_o, true));
    Pump();
    EXPECT_FALSE(input.KeyPressed(Key::O)) << "a held key does not press again";
    // Several SDL keys may stand for one of the game's: the keypad's Enter counts as Enter, and
    // Android's back button as Escape.
    EXPECT_EQ(SdlInputMapper::KeyOf(SDLK_KP_ENTER), Key::Enter);
    EXPECT_EQ(SdlInputMapper::KeyOf(SDLK_AC_BACK), Key::Escape);
}

TEST_F(SdlAppTest, F11SwitchesFullscreenBothWays) {
    ASSERT_FALSE(app->Window().Fullscreen());
    Push(KeyDown(SDLK_F11));
    Pump();
    // The app acts on F11 itself and still passes the press on to the game.
    EXPECT_TRUE(input.KeyPressed(Key::F11));
    EXPECT_TRUE(app->Window().Fullscreen());
    Push(KeyDown(SDLK_F11));
    Pump();
    EXPECT_FALSE(app->Window().Fullscreen());
}

TEST_F(SdlAppTest, RunDrawsAndPresentsEveryFrameWithTheOverlaysAfterTheWorldInOrder) {
    Runtime runtime(std::make_unique<ManualClock>());
    std::vector<int> calls;
    app->AddOverlay([&](SDL_Renderer* renderer) {
        EXPECT_EQ(renderer, app->Window().Renderer());
        calls.push_back(1);
    });
    // Both overlays write to one list, so it shows their order within a frame as well as that each
    // ran in every frame.
    app->AddOverlay([&](SDL_Renderer*) { calls.push_back(2); });
    app->Run(runtime, 3);
    EXPECT_EQ(runtime.Clock().FrameCount(), 3u);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 1, 2, 1, 2}));
}

TEST_F(SdlAppTest, ClosingTheWindowEndsTheRun) {
    Runtime runtime(std::make_unique<ManualClock>());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    app->Run(runtime, 100);
    EXPECT_TRUE(app->QuitRequested());
    // The limit was 100: the frame in which the quit arrives is still finished and counted, and no
    // other follows.
    EXPECT_EQ(runtime.Clock().FrameCount(), 1u);
}

TEST_F(SdlAppTest, LosingTheFocusHoldsTimeStillUntilItComesBackAndTellsTheCallback) {
    Runtime runtime(std::make_unique<ManualClock>());
    std::vector<bool> told;
    app->SetPauseCallback([&](bool paused) { told.push_back(paused); });
    // A scale other than 0 and 1, so that the 0 seen while paused is clearly the app's doing.
    Time::SetTimeScale(0.5f);
    Push(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    app->Run(runtime, 1);  // the event arrives in this frame
    const double stoppedAt = runtime.Clock().Time();
    app->Run(runtime, 3);
    EXPECT_EQ(runtime.Clock().Time(), stoppedAt);
    EXPECT_EQ(Time::TimeScale(), 0);
    Time::SetTimeScale(0.25f);  // the game's own change while away is kept for later
    // Focus and minimising hold the pause separately: the focus coming back lifts one, and time
    // stands still until the window is restored as well.
    Push(Window(SDL_WINDOWEVENT_MINIMIZED));
    Push(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    app->Run(runtime, 3);
    EXPECT_EQ(runtime.Clock().Time(), stoppedAt) << "still minimised";
    Push(Window(SDL_WINDOWEVENT_RESTORED));
    app->Run(runtime, 2);
    EXPECT_GT(runtime.Clock().Time(), stoppedAt);
    // The scale set during the pause wins over the 0.5 from before it.
    EXPECT_EQ(Time::TimeScale(), 0.25f);
    // The callback hears of changes in the paused state, not of events: minimising while already
    // paused adds no second true.
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST_F(SdlAppTest, TheAppGoingToTheBackgroundPausesToo) {
    SDL_Event away{};
    away.type = SDL_APP_WILLENTERBACKGROUND;
    Push(away);
    Pump();
    EXPECT_TRUE(app->Paused());
    SDL_Event back{};
    back.type = SDL_APP_DIDENTERFOREGROUND;
    Push(back);
    Pump();
    EXPECT_FALSE(app->Paused());
}

// A window that grows the screen shows the canvas grown to its own aspect: a tall one more
// backdrop above and below, a wide (fullscreen) one more at the sides, one of the reference's
// aspect the reference; its size changing grows it anew.
TEST(SdlAppGrowingTheScreen, TheScreenTakesTheWindowsAspect) {
    // The last size has the reference's own aspect: 450 / 800 = 720 / 1280 = 0.5625.
    for (auto [width, height] : {std::pair{390, 844}, std::pair{1920, 1080}, std::pair{450, 800}}) {
        SdlWindowSettings settings;
        settings.width = width;
        settings.height = height;
        settings.growsScreen = true;
        std::string error;
        std::unique_ptr<SdlApp> app = SdlApp::Open(settings, error);
        ASSERT_TRUE(app) << error;
        // Checked before any event is handled, so opening the window must already have grown the
        // screen.
        EXPECT_EQ(ScreenSize::Current(), ScreenSize::ExpandedFor(static_cast<float>(width), static_cast<float>(height)))
            << width << " x " << height;
        // The new size reaches the app as a queued window event, so the loop below has to drain
        // the queue before the screen is checked again.
        SDL_SetWindowSize(app->Window().Window(), 600, 1400);
        InputState input;
        SDL_Event event;
        while (SDL_PollEvent(&event)) app->HandleEvent(event, input);
        EXPECT_EQ(ScreenSize::Current(), ScreenSize::ExpandedFor(600, 1400));
    }
    // This test has no fixture to put the shared screen size back.
    ScreenSize::UseReference();
}

} // namespace
} // namespace engine
