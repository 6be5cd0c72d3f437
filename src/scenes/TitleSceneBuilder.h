#pragma once
// The title scene "title": the bar at night with the game's neon sign, the
// hostess behind her counter, START, OPTION, NETWORK and the language key,
// the notice window and the caution window, the title music (intro, then
// its loop), and the loader that moves to the game or the option screen.
#include <string_view>

namespace platform {
class Scene;
}

class TitleSceneBuilder {
public:
    static constexpr std::string_view kSceneName = "title";
    static void Build(platform::Scene& scene);
};
