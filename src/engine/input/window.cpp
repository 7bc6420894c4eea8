/*
 * Owns the SDL window, feeds SDL's events to `Input` and carries out what `Graphics` asks of the
 * window. `PollEvents` only queues input, which takes effect when `Input` runs. `Draw` first
 * brings full screen, cursor and text input in line with the current wishes, then paints and
 * presents the frame. Positions are turned from SDL's top-left origin into pixels from the bottom
 * left on the way in.
 */
#include "engine/input/window.h"

#include "engine/base/log.h"
#include "engine/input/desktop.h"
#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/render/sdl_surface.h"
#include "engine/scene/host.h"

namespace cinnabar {
namespace {

constexpr int CURSOR_SCALE = 2;

/// SDL falls back to drivers that show nothing; a player is better served by being told.
bool HasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in the environment is accepted even if it shows nothing, so the program can
    // be run without a display on purpose.
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

SDL_Cursor* MakeCursor(const Sprite& sprite) {
    const glm::ivec2 corner = sprite.area.min, size = sprite.area.Size();
    Bitmap enlarged(size.x * CURSOR_SCALE, size.y * CURSOR_SCALE);
    for (int y = 0; y < enlarged.height; ++y) {
        for (int x = 0; x < enlarged.width; ++x) {
            // Whole-number division repeats each pixel: at scale 2, columns 4 and 5 both read
            // column 2 of the sprite.
            enlarged.At(x, y) =
                sprite.texture->Pixels().At(corner.x + x / CURSOR_SCALE, corner.y + y / CURSOR_SCALE);
        }
    }
    return SDL_CreateColorCursor(SurfaceOver(enlarged).get(), 0, 0);
}

}  // namespace

Window::Window(const std::string& title, Vec2 size) {
    // Without these two hints SDL would also report a finger as a mouse and a mouse as a finger,
    // and one touch would arrive as two pointers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Probing for Wayland without a session prints a complaint of its own.
    if (!SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("XDG_RUNTIME_DIR"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    // `HasDisplay` must come second: SDL has no current driver to name until its video part is
    // running.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER) == 0 && HasDisplay()) {
        window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                  size.y, SDL_WINDOW_RESIZABLE);
    }
    if (!window) {
        // The destructor does not run when a constructor throws, so SDL is shut down here.
        SDL_Quit();
        throw std::runtime_error("cannot open a window: no display was found");
    }
    painter = std::make_unique<Painter>(window);
    canFillScreen = CanFillScreen(window);
}

Window::~Window() {
    // The painter was made for this window, so it goes while the window and SDL still exist.
    painter.reset();
    SDL_DestroyWindow(window);
    SDL_Quit();
}

Vec2 Window::Size() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(SDL_GetRenderer(window), &width, &height);
    // Never less than 1, so that dividing by the size is possible even if SDL reports nothing.
    return {std::max(width, 1), std::max(height, 1)};
}

Vec2 Window::FromTop(int x, int y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    // Mouse positions come in window units, which may be larger than pixels. In an 800x600 window
    // drawn at 1600x1200, the point (100, 50) becomes (200, 1100).
    const Vec2 pixels = Size(), scale = pixels / Vec2(std::max(width, 1), std::max(height, 1));
    return {x * scale.x, pixels.y - y * scale.y};
}

void Window::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Translate(event);
    // Read after the events, so that a resize among them already counts.
    Host().screenSize = Size();
}

void Window::Draw() {
    FollowWishes();
    Graphics::Get().Draw(*painter);
    painter->Present();
}

std::string Window::DataFolder(const std::string& program) {
    const char* data = SDL_getenv("XDG_DATA_HOME");
    const char* home = SDL_getenv("HOME");
    // An empty XDG_DATA_HOME counts as unset. With HOME at "/home/player" the result is
    // "/home/player/.local/share/" and the program's name; without either variable it is relative
    // to the working directory.
    return (data && *data ? data : std::string(home ? home : ".") + "/.local/share") + "/" + program;
}

void Window::Translate(const SDL_Event& event) {
    using Kind = PointerEvent::Kind;
    Input& input = Input::Get();
    const auto mouse = [&](Kind kind, int x, int y) {
        input.Push(PointerEvent{kind, PointerEvent::MOUSE, FromTop(x, y)});
    };
    const auto finger = [&](Kind kind) {
        // The mask keeps the id from being negative, so no finger can pass for
        // `PointerEvent::MOUSE`, which is -1. SDL gives finger positions as fractions from the
        // top: 0.25 down a height of 1200 becomes 900.
        input.Push(PointerEvent{kind, static_cast<int>(event.tfinger.fingerId & INT32_MAX),
                                Vec2(event.tfinger.x, 1 - event.tfinger.y) * Size()});
    };

    switch (event.type) {
        case SDL_QUIT: Host().quitRequested = true; break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.Push(FocusLostEvent{});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Only typing wants a held key to repeat.
            if (event.key.repeat && !input.Typist()) break;
            input.Push(ControlEvent{std::string("Key/") + SDL_GetScancodeName(event.key.keysym.scancode),
                                    event.type == SDL_KEYDOWN ? 1.f : 0.f});
            break;
        case SDL_TEXTINPUT: input.Push(TextEvent{event.text.text}); break;
        case SDL_MOUSEMOTION: mouse(Kind::Move, event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // The left button goes in as a pointer, because `Input` derives "Pointer/Press" from
            // the pointers held. The right one is a plain control.
            if (event.button.button == SDL_BUTTON_LEFT)
                mouse(down ? Kind::Down : Kind::Up, event.button.x, event.button.y);
            if (event.button.button == SDL_BUTTON_RIGHT)
                input.Push(ControlEvent{"Mouse/Right", down ? 1.f : 0.f});
            break;
        }
        case SDL_MOUSEWHEEL: input.Push(WheelEvent{event.wheel.preciseY}); break;
        case SDL_FINGERDOWN: finger(Kind::Down); break;
        case SDL_FINGERMOTION: finger(Kind::Move); break;
        case SDL_FINGERUP: finger(Kind::Up); break;
        default: TranslatePad(event);
    }
}

void Window::TranslatePad(const SDL_Event& event) {
    const auto push = [](const char* name, const char* side, float value) {
        if (name) Input::Get().Push(ControlEvent{std::string("Pad/") + name + side, value});
    };
    switch (event.type) {
        // SDL reports a pad's buttons and axes only once it is opened. Here `which` is a device
        // index, but on removal it is an instance id, hence the lookup below.
        case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED:
            SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
            // Lets go of whatever the pad still held, along with all other controls.
            Input::Get().Push(FocusLostEvent{});
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            push(SDL_GameControllerGetStringForButton(
                     static_cast<SDL_GameControllerButton>(event.cbutton.button)),
                 "", event.cbutton.state);
            break;
        case SDL_CONTROLLERAXISMOTION: {
            const char* axis =
                SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(event.caxis.axis));
            // The lowest reading, -32768, comes out slightly beyond -1, which the clamping below
            // evens out.
            const float value = static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX;
            // Both halves are sent each time, so that a stick thrown from one side to the other
            // clears the side it left. A reading of about -0.5 gives "+" 0 and "-" 0.5.
            push(axis, "+", Clamp01(value));
            push(axis, "-", Clamp01(-value));
            break;
        }
    }
}

void Window::FollowWishes() {
    const Graphics& wishes = Graphics::Get();
    // SDL is asked only when the wish changes, not in every frame. Where the desktop cannot fill
    // the screen, the wish is passed over and the window stays as it is.
    if (const bool wanted = wishes.fullScreen && canFillScreen; wanted != fullScreen) {
        fullScreen = wanted;
        SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
    // The cursor is built anew only for a different sprite. Without a wished sprite the last
    // cursor stays.
    if (wishes.cursor && cursorSprite != wishes.cursor.get()) {
        cursorSprite = wishes.cursor.get();
        SDL_Cursor* const old = cursor;
        cursor = MakeCursor(*cursorSprite);
        SDL_FreeCursor(old);
        SDL_SetCursor(cursor);
    }
    SDL_ShowCursor(wishes.cursorVisible ? SDL_ENABLE : SDL_DISABLE);
    // Outside text fields, an input method would swallow the keys that move the player.
    if (const bool typing = !!Input::Get().Typist(); typing != (SDL_IsTextInputActive() == SDL_TRUE)) {
        if (typing) {
            SDL_StartTextInput();
        } else {
            // On desktops SDL starts with text input switched on, so the first frame without a
            // typist comes through here.
            SDL_StopTextInput();
        }
    }
}

}  // namespace cinnabar
