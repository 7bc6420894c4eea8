#include "engine/input/input.h"
#include "engine/input/window.h"
#include "support/game_test.h"

#include <SDL.h>

namespace cinnabar {
namespace {

/// The game behind a real window on a display that shows nothing, fed what SDL would report.
class Devices : public GameTest {
protected:
    static Window OpenWindow() {
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", true);
        // Nothing here is looked at. Drawing through OpenGL, to the window or to stand in for its surface,
        // would load libraries that SDL unloads again on quitting, and the leak check takes what they held
        // for lost.
        SDL_setenv("SDL_RENDER_DRIVER", "software", true);
        SDL_setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", true);
        // A window on this display never has the focus, without which SDL would keep the pad's news back.
        SDL_setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", true);
        return {"Devices", {640, 360}};
    }

    void Step() {
        window.PollEvents();
        game.Frames(2);
    }

    void Report(SDL_Event event) {
        event.common.timestamp = SDL_GetTicks();
        SDL_PushEvent(&event);
        Step();
    }

    void Key(SDL_Scancode key, bool down) {
        SDL_Event event{};
        event.key.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = key;
        Report(event);
    }

    void Mouse(Uint8 button, bool down) {
        SDL_Event event{};
        event.button.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = button;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.button.x = 300, event.button.y = 200;
        Report(event);
    }

    static SDL_Event WindowEvent(SDL_WindowEventID what) {
        SDL_Event event{};
        event.window.type = SDL_WINDOWEVENT;
        event.window.event = what;
        return event;
    }

    /// A pad such as SDL knows how to map; its index for `SDL_JoystickDetachVirtual`.
    static int PlugInPad() {
        SDL_VirtualJoystickDesc pad{};
        pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        pad.naxes = SDL_CONTROLLER_AXIS_MAX;
        pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        pad.name = "Test pad";
        return SDL_JoystickAttachVirtualEx(&pad);
    }

    /// The game's own handle, opened when it heard of the pad.
    static SDL_Joystick* PadOf(int index) {
        SDL_GameController* controller =
            SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        return controller ? SDL_GameControllerGetJoystick(controller) : nullptr;
    }

    static bool IsAnythingHeld() {
        for (const char* control :
             {"Key/D", "Key/J", "Mouse/Right", "Pointer/Press", "Pad/a", "Pad/leftx+", "Screen/Attack"}) {
            if (Input::Get().Value(control) != 0) return true;
        }
        return false;
    }

    Window window = OpenWindow();
};

TEST_F(Devices, LosingFocusLetsGoOfEverythingThatIsHeld) {
    Key(SDL_SCANCODE_D, true);
    Key(SDL_SCANCODE_J, true);
    Mouse(SDL_BUTTON_RIGHT, true);
    Mouse(SDL_BUTTON_LEFT, true);
    Input::Get().Set("Screen/Attack", 1);
    game.Wait(0.3f);
    ASSERT_GT(Body().velocity.x, 0);
    ASSERT_TRUE(IsAnythingHeld());

    Report(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    game.Wait(0.2f);
    EXPECT_FALSE(IsAnythingHeld());
    EXPECT_EQ(Body().velocity.x, 0);

    // The keys that were held while the window was away are let go there; pressed again, they count.
    Key(SDL_SCANCODE_D, false);
    Mouse(SDL_BUTTON_LEFT, false);
    Report(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    Key(SDL_SCANCODE_D, true);
    game.Wait(0.3f);
    EXPECT_GT(Body().velocity.x, 0);
}

TEST_F(Devices, APadCanBePluggedInAndPulledOutAtAnyMoment) {
    for (int round = 0; round < 3; ++round) {
        const int index = PlugInPad();
        ASSERT_GE(index, 0) << SDL_GetError();
        Step();
        SDL_Joystick* pad = PadOf(index);
        ASSERT_TRUE(pad) << "the game opens a pad that is plugged in";

        SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
        SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX);
        Step();
        EXPECT_EQ(Input::Get().Value("Pad/a"), 1);
        game.Wait(0.3f);
        EXPECT_GT(Body().velocity.x, 0);

        // Pulled out with the stick held, between frames or in the middle of a step of the loop.
        SDL_JoystickDetachVirtual(index);
        Step();
        game.Wait(0.2f);
        EXPECT_FALSE(IsAnythingHeld()) << round;
        EXPECT_EQ(Body().velocity.x, 0);
    }
}

}  // namespace
}  // namespace cinnabar
