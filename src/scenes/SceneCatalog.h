#pragma once
// Every scene the program can load, by name. The program registers them all
// at start-up, opens DefaultScene() and lists Scenes() in --help.
//
// A new scene plugs in with one row in Scenes() (SceneCatalog.cpp): its
// name, its builder and one line for --help. Moves to it then work from any
// scene's loader (SceneLoader::MoveToScene("name")) and `--scene name` opens
// it directly.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Scene;
class SceneManager;
}

class SceneCatalog {
public:
    struct Entry {
        std::string_view name;
        std::function<void(platform::Scene&)> build;
        std::string_view help;  // one line for --help
    };
    // In the order --help lists them.
    static const std::vector<Entry>& Scenes();

    static void RegisterAll(platform::SceneManager& scenes);
    // The scene the program opens when no --scene is given: the title, which
    // sets the first language, the play mode and the build number; the game
    // scene at once when options of the game scene were given (a soak run
    // with --autospin plays without anyone pressing START).
    static std::string DefaultScene(const platform::SceneManager& scenes, bool gameOptionsGiven = false);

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
