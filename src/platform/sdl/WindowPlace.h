#pragma once
// Where the game window opens: its place on the desktop as a window (not
// full screen), and the rule that puts it fully on a screen.
//
// Contract of FitWindowPlace:
//  - A remembered place that lies fully inside the usable area of one of
//    the screens is kept as it is (that screen's index is returned with it).
//  - Otherwise the window goes on the remembered screen when it still
//    exists, else on the first, centred in its usable area; a remembered
//    size larger than that area shrinks to fit it, side by side.
//  - With nothing remembered the window opens at the stage's own size,
//    shrunk (keeping its shape) to leave a margin when the screen is smaller,
//    centred.
//  - Every size is at least kMinimumWindow wide and high, as far as the
//    screen allows.
#include <optional>
#include <span>

namespace platform::sdl {

struct WindowPlace {
    int x = 0, y = 0;           // the window's top left on the desktop
    int width = 0, height = 0;  // its inside, in screen pixels
    int display = 0;            // the screen it is on (0: the first)
    bool operator==(const WindowPlace&) const = default;
};

// The part of a screen a window may cover (without panels and docks), in
// desktop coordinates.
struct ScreenArea {
    int x = 0, y = 0, width = 0, height = 0;
};

inline constexpr int kMinimumWindow = 320;

WindowPlace FitWindowPlace(const std::optional<WindowPlace>& remembered, std::span<const ScreenArea> screens,
                           int stageWidth, int stageHeight);

}  // namespace platform::sdl
