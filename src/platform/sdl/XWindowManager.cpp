/*
 * Asks the X server for the owner of the default screen's manager selection, over a short-lived
 * connection of its own.
 */
#include "platform/sdl/XWindowManager.h"

#if DARTSBAR_HAVE_X11
#include <X11/Xlib.h>

#include <string>
#endif

namespace platform::sdl {

bool XWindowManagerRuns() {
#if DARTSBAR_HAVE_X11
    Display* display = XOpenDisplay(nullptr);
    if (!display) return true;
    const std::string name = "WM_S" + std::to_string(DefaultScreen(display));
    // False creates a missing atom, so the query has a valid one.
    const bool runs = XGetSelectionOwner(display, XInternAtom(display, name.c_str(), False)) != None;
    XCloseDisplay(display);
    return runs;
#else
    return true;
#endif
}

}  // namespace platform::sdl
