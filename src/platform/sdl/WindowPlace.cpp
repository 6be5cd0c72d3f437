/*
 * Chooses the window's opening place by trying rules in order. A remembered place that fits a
 * screen is returned untouched. Otherwise a screen is picked, then a size, which is clamped to
 * that screen before the position is worked out from it.
 */
#include "platform/sdl/WindowPlace.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {
namespace {

bool Inside(const WindowPlace& p, const ScreenArea& a) {
    // Touching edges count as inside; a window spanning two screens is inside neither.
    return p.x >= a.x && p.y >= a.y && p.x + p.width <= a.x + a.width && p.y + p.height <= a.y + a.height;
}

// The stage's own size, or smaller with its shape kept, so that a twentieth
// of the screen stays free around it (room for the window's frame).
void DefaultSize(const ScreenArea& a, int stageWidth, int stageHeight, int& width, int& height) {
    const double room = 0.95;
    // The tighter side sets one scale for both: a 1920x1080 stage on a 1366x768 area gets about
    // 0.6756, giving 1297x729.
    const double scale = std::min({1.0, room * a.width / stageWidth, room * a.height / stageHeight});
    width = static_cast<int>(std::floor(stageWidth * scale));
    height = static_cast<int>(std::floor(stageHeight * scale));
}

}  // namespace

WindowPlace FitWindowPlace(const std::optional<WindowPlace>& remembered, std::span<const ScreenArea> screens,
                           int stageWidth, int stageHeight) {
    WindowPlace place;
    if (screens.empty()) {
        // Nothing known about the screens: the stage's size, where the system likes.
        place.width = stageWidth;
        place.height = stageHeight;
        return place;
    }
    if (remembered && remembered->width > 0 && remembered->height > 0) {
        for (std::size_t i = 0; i < screens.size(); ++i) {
            if (remembered->width >= kMinimumWindow && remembered->height >= kMinimumWindow &&
                Inside(*remembered, screens[i])) {
                place = *remembered;
                place.display = static_cast<int>(i);
                return place;
            }
        }
    }
    // The saved index may name a screen since unplugged, so it is range-checked before use.
    const int display = remembered && remembered->display >= 0 && remembered->display < static_cast<int>(screens.size())
                            ? remembered->display
                            : 0;
    const ScreenArea& a = screens[static_cast<std::size_t>(display)];
    if (remembered && remembered->width > 0 && remembered->height > 0) {
        place.width = remembered->width;
        place.height = remembered->height;
    } else {
        DefaultSize(a, stageWidth, stageHeight, place.width, place.height);
    }
    // Taking the minimum with the area keeps the lower bound from passing the upper, which
    // std::clamp requires: an area 300 wide gives 300, not 320.
    place.width = std::clamp(place.width, std::min(kMinimumWindow, a.width), std::max(1, a.width));
    place.height = std::clamp(place.height, std::min(kMinimumWindow, a.height), std::max(1, a.height));
    // The area's origin is added because desktop coordinates span all screens: 1280 wide on an
    // area 1920 wide starting at 1920 gives x = 2240.
    place.x = a.x + (a.width - place.width) / 2;
    place.y = a.y + (a.height - place.height) / 2;
    place.display = display;
    return place;
}

}  // namespace platform::sdl
