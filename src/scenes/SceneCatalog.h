#pragma once
// Every scene the program can load, by name. The program registers them all
// at start-up and starts in DefaultScene().
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class SceneManager;
}

class SceneCatalog {
public:
    static void RegisterAll(platform::SceneManager& scenes);
    // "title" once it exists, else the game scene "game", else the demo "test".
    static std::string DefaultScene(const platform::SceneManager& scenes);

    // Command-line options the scenes understand (the program parses and
    // checks them and hands the values over in LaunchSettings::options).
    struct Option {
        std::string name;       // "--autospin"
        std::string valueName;  // "N"; empty for a switch
        std::string help;
        std::function<std::string(std::string_view)> check;  // "" when the value is fine
    };
    static std::vector<Option> Options();
};
