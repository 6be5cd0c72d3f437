#pragma once
// The bonus game scene "bonus": the three tiers' panel boards with their
// running light, the tier lamps, the jackpot chance's three lamps, the
// banner, the result text, the balance and the return button; in
// development runs also the lot and jackpot buttons.
#include <string_view>

namespace platform {
class Scene;
}

class BonusSceneBuilder {
public:
    static constexpr std::string_view kSceneName = "bonus";
    static void Build(platform::Scene& scene);
};
