// Xlib's names (Window, None, Success and the like) stay in this file.
#include "engine/input/desktop.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace cinnabar {

bool CanFillScreen(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info)) return true;
    if (info.subsystem != SDL_SYSWM_X11) return true;
    // A window manager that follows the desktop's conventions names its own window on the root window.
    Display* display = info.info.x11.display;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                                          &type, &format, &count, &left, &data);
    if (data) XFree(data);
    return status == Success && count > 0;
}

}  // namespace cinnabar
