/*
 * Checks how SDL events turn into key presses in an InputState. The controller case drives a
 * virtual joystick through SDL's real event queue, while the focus and Tab cases build events by
 * hand and give them straight to the mapper. Each test gets its own mapper and input from the
 * fixture. A new frame is begun before each checked event, so a press left from an earlier one
 * cannot satisfy or spoil an expectation.
 */
#include "engine/sdl/SdlInputMapper.h"

#include <gtest/gtest.h>

#include <tuple>

namespace engine {
namespace {

// SDL's own virtual game controller, plugged in and out while the mapper reads the events.
class SdlInputMapperTest : public ::testing::Test {
protected:
    // A frame's input, as the app reads it.
    void Pump() {
        // The frame begins before the queue is drained, so the presses applied below count as this
        // frame's.
        input.BeginFrame();
        mapper.Poll();
        SDL_Event event;
        while (SDL_PollEvent(&event)) mapper.Apply(event, input);
    }
    static SDL_Event Window(SDL_WindowEventID what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }

    SdlInputMapper mapper;
    InputState input;
};

TEST_F(SdlInputMapperTest, AControllerPluggedInIsOpenedPressesItsKeysAndIsClosedWhenRemoved) {
    // Nothing may be open beforehand, or the count of 1 below would not prove that the virtual
    // controller was opened.
    Pump();
    ASSERT_EQ(mapper.Controllers().OpenCount(), 0u);
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    Pump();
    ASSERT_EQ(mapper.Controllers().OpenCount(), 1u);
    // SDL finds a joystick by instance ID only once it has been opened, so a non-null result
    // relies on the mapper's open handle; the test borrows it and must not close it.
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    ASSERT_TRUE(stick);

    const struct {
        SDL_GameControllerButton button;
        Key key;
    } cases[] = {{SDL_CONTROLLER_BUTTON_A, Key::ControllerA},
                 {SDL_CONTROLLER_BUTTON_B, Key::ControllerB},
                 {SDL_CONTROLLER_BUTTON_START, Key::ControllerStart}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // This only stores the button's state; SDL queues the event when Pump next updates the
        // joysticks.
        SDL_JoystickSetVirtualButton(stick, c.button, SDL_PRESSED);
        Pump();
        EXPECT_TRUE(input.KeyPressed(c.key));
        SDL_JoystickSetVirtualButton(stick, c.button, SDL_RELEASED);
        Pump();
        EXPECT_FALSE(input.KeyPressed(c.key)) << "only on the way down";
    }
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_X, SDL_PRESSED);
    Pump();
    for (const auto& c : cases) EXPECT_FALSE(input.KeyPressed(c.key)) << "X is no key of the game";

    // Detaching takes the device index, not the instance ID.
    ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0) << SDL_GetError();
    Pump();
    EXPECT_EQ(mapper.Controllers().OpenCount(), 0u);
}

TEST_F(SdlInputMapperTest, LosingTheFocusOrGoingAwayPressesFocusLostAndComingBackDoesNot) {
    Pump();
    for (SDL_WindowEventID away : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN}) {
        input.BeginFrame();
        mapper.Apply(Window(away), input);
        EXPECT_TRUE(input.KeyPressed(Key::FocusLost)) << away;
    }
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    input.BeginFrame();
    mapper.Apply(background, input);
    EXPECT_TRUE(input.KeyPressed(Key::FocusLost));
    for (SDL_WindowEventID back : {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_SHOWN}) {
        input.BeginFrame();
        mapper.Apply(Window(back), input);
        EXPECT_FALSE(input.KeyPressed(Key::FocusLost)) << back;
    }
}

// Tab alone moves on, with either Shift it moves back.
TEST_F(SdlInputMapperTest, TabIsTabAndShiftTabIsBackTab) {
    // Each row holds the modifier, the key it must press and the key it must not: left Shift gives
    // BackTab without Tab.
    for (auto [mod, key, other] : {std::tuple{KMOD_NONE, Key::Tab, Key::BackTab}, std::tuple{KMOD_LSHIFT, Key::BackTab, Key::Tab},
                                   std::tuple{KMOD_RSHIFT, Key::BackTab, Key::Tab}}) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_TAB;
        e.key.keysym.mod = static_cast<Uint16>(mod);
        input.BeginFrame();
        mapper.Apply(e, input);
        EXPECT_TRUE(input.KeyPressed(key)) << mod;
        EXPECT_FALSE(input.KeyPressed(other)) << mod;
    }
}

} // namespace
} // namespace engine
