#pragma once
// Scene content of the free spin series for the game scene builder: the
// selection screen (logo, start tap, three shakers, the count revealed with
// the hostess, continue tap), the free spin background that replaces the bar
// and the cabinet during a series, the bar stools, the free spins counter
// with its "+10", under the names the controller looks up when it starts.
// Buttons are bound to `slot`; the counter's plate, label and "+10" go into
// `counter` (the game interface's "Canvas_Game_UI/Bot/FreeSpins").
#include "platform/core/Math.h"

namespace platform {
class GameObject;
class Scene;
}  // namespace platform
class SlotMachine;

// `windowCentre` is where the reel window sits in reference units.
// `backgroundCanvas` is the canvas of the bar behind the machine; the
// series' lounge goes there, after what it already holds.
void BuildFreeSpinScene(platform::Scene& scene, SlotMachine& slot, platform::GameObject& backgroundCanvas,
                        platform::GameObject& counter, platform::Vec3 windowCentre);
