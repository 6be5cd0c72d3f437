#pragma once
// The option scene "option": the hostess behind her counter (a tap plays her
// next motion), the option page with the two volume sliders and the
// language toggles, the profile and credits pages with their pictures in
// each language, the link confirmation popup, OK and cancel back to the
// title, and the loader.
#include <string_view>

namespace platform {
class Scene;
}

class OptionSceneBuilder {
public:
    static constexpr std::string_view kSceneName = "option";
    static void Build(platform::Scene& scene);
};
