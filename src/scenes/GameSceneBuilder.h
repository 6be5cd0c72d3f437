#pragma once
// The game scene "game": the slot machine in the bar. Creates every object
// the game scene's components look up, with their names and paths, and the
// content they drive (reel window and mask, the cell template with still and
// blurred symbols, win animation and frame, labels, buttons, the auto spin
// count selector with its animator, popups, a sound for every named source).
#include <string_view>

namespace platform {
class Scene;
}
struct WinPresentation;

class GameSceneBuilder {
public:
    static constexpr std::string_view kSceneName = "game";
    static void Build(platform::Scene& scene) { BuildWithPresentation(scene, nullptr); }
    // The same, handing back the win presentation's parts (tests and tools
    // that drive the pay table or the counter directly).
    static void BuildWithPresentation(platform::Scene& scene, WinPresentation* presentation);
};
