#pragma once
// Every scene the program can load, by name. The program registers them all
// at start-up and starts in DefaultScene().
#include <string>

namespace platform {
class SceneManager;
}

class SceneCatalog {
public:
    static void RegisterAll(platform::SceneManager& scenes);
    // "title" once the game's scenes exist, else the demo scene "test".
    static std::string DefaultScene(const platform::SceneManager& scenes);
};
