#pragma once
// Scene content of the free spin series for the game scene builder: the
// selection screen (logo, start tap, three shakers, the count revealed with
// the hostess, continue tap), the free spin background that replaces the bar
// and the cabinet during a series, the bar stools, the free spins counter
// with its "+10", under the names the controller looks up when it starts.
// Buttons are bound to `slot`; call it after the game interface exists (the
// counter goes into "Canvas_Game_UI/Bot/FreeSpins").
#include "platform/Math.h"

namespace platform {
class Scene;
}
class SlotMachine;

// `windowCentre` is where the reel window sits in reference units.
void BuildFreeSpinScene(platform::Scene& scene, SlotMachine& slot, platform::Vec3 windowCentre);
