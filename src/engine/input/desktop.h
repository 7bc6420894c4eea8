#pragma once

struct SDL_Window;

namespace cinnabar {

/// Whether the desktop can give the window the whole screen when asked. An X display without a window
/// manager never does, though SDL then takes the window for as large as the screen and draws for that size.
bool CanFillScreen(SDL_Window* window);

}  // namespace cinnabar
