#pragma once
// Whether a window manager runs on the X display the program uses (DISPLAY).
// Kept apart from the window code: Xlib's headers define names such as None
// and Below as macros.
//
// Contract: true when a manager owns the selection WM_S<screen> (ICCCM), and
// also when the display cannot be opened or the build has no Xlib (the
// usual case is assumed); false only for a bare X server.

namespace platform::sdl {

bool XWindowManagerRuns();

}  // namespace platform::sdl
