#pragma once
// The developer panel of the game scene: a DEBUG button at the top right
// that opens and closes "DebugPanel" with its three pages (speed tuning,
// forced stops, forced notices), and the panel's link into the rules. The
// program's forced-stop option is carried by the same panel, so a forced
// run shows its stops when the panel is opened.
//
// Development builds only: in a release build Build adds nothing, and no
// part of the panel is linked into the program.
namespace platform {
class Scene;
}
class Lottery;
class SlotMachine;
struct GameLaunchOptions;

class DebugPanelBuilder {
public:
    // Whether this build carries the panel (and the forced-stop option).
    static bool Available();
    static void Build(platform::Scene& scene, SlotMachine& slot, Lottery& rules, const GameLaunchOptions* options);
};
