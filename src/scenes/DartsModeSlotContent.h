#pragma once
// The slot scene's darts setting: a darts corner ("bar_bg_left") waiting off
// the left edge of the screen, on a layer over the slot's controls, and the
// DartsModeController that brings it and the hostess in when a spin enters
// the darts mode. The game scene builder calls it once, after the hostess
// exists.
namespace platform {
class Scene;
}
class Lottery;

void BuildDartsModeSetting(platform::Scene& scene);
