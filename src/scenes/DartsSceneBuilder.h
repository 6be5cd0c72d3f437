#pragma once
// The darts mode scene "Darts_mode_game": the darts bar with its board, the
// hostess who throws the three saved darts, the score board, the throw
// control, and the glass game that a ton opens (ten glasses with their
// cards), with the way on to the bonus game or back to the slot.
#include <string_view>

namespace platform {
class Scene;
}

class DartsSceneBuilder {
public:
    static constexpr std::string_view kSceneName = "Darts_mode_game";
    static void Build(platform::Scene& scene);
};
