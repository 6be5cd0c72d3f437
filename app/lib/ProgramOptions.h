#pragma once
// The command line of the game program.
//
// Contract:
//  - Parse accepts "--name value" and "--name=value"; numbers are read in the
//    C locale whatever the user's locale is.
//  - Anything wrong (unknown option, missing or malformed value, a value out
//    of range, --at without --screenshot) gives Action::Error with a message
//    that names the option and the fix; the program prints it and exits 2.
//  - --help and --version win over everything else on the line.
//  - Game options (OptionSpec, declared by the scenes, e.g. --autospin N)
//    are parsed the same way; their check turns a bad value into the same
//    kind of error, and their values reach the game through LaunchSettings.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/sdl/RendererChoice.h"

namespace app {

// An option the game's scenes understand beyond the program's own.
struct OptionSpec {
    std::string name;       // "--autospin"
    std::string valueName;  // "N"; empty for a switch without a value
    std::string help;       // one line for --help
    // Returns what is wrong with a value ("" when it is fine).
    std::function<std::string(std::string_view)> check;
};

struct ProgramOptions {
    bool headless = false;
    std::string scene;  // empty: the program's first scene
    std::optional<std::filesystem::path> dataDir;
    // --model FILE (development builds): the rules read this machine model
    // instead of the shipped one, for a designer trying a retuned table.
    std::optional<std::filesystem::path> model;
    std::optional<std::uint64_t> seed;
    std::optional<std::filesystem::path> screenshot;
    // --dump-text FILE: every shown text and number display with its scene
    // path, one per line, written at the same game time as the screenshot.
    std::optional<std::filesystem::path> dumpText;
    double screenshotAt = 0.0;  // game seconds (the screenshot's and the text dump's)
    std::optional<double> quitAfter;  // game seconds
    platform::LogLevel logLevel = platform::LogLevel::Info;
    // --log-level was given: that level holds in every scene, also where the
    // game switches its diagnostics off.
    bool logLevelChosen = false;
    double frameDt = 1.0 / 60.0;  // headless frame length, seconds
    // --no-pause: the game keeps running while its window is minimised or
    // without focus.
    bool pauseWhenAway = true;
    // --renderer; without it the DARTSBAR_RENDERER setting, else auto.
    std::optional<platform::sdl::RendererChoice> renderer;
    // --fullscreen (true) or --window (false): how the window opens this
    // time; without either, as the player left it last time.
    std::optional<bool> fullScreen;
    // --press PATH@SECONDS: press the button (or flip the toggle) at scene
    // path PATH once game time reaches SECONDS; for screenshots and demos of
    // a screen a player reaches by taps. In the order given.
    struct Press {
        std::string path;
        double at = 0.0;
    };
    std::vector<Press> presses;
    // --keys KEY@SECONDS: press the key (SDL's name, e.g. Return, Tab,
    // Shift+Tab, Left, A) once game time reaches SECONDS; in the order given.
    struct KeyPress {
        platform::Key key = platform::Key::Enter;
        bool shift = false;
        double at = 0.0;
    };
    std::vector<KeyPress> keys;
    // Game options given, by name ("--autospin" -> "10"; "" for switches).
    std::map<std::string, std::string> gameOptions;
};

struct ParsedCommandLine {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    ProgramOptions options;
    std::string message;  // the error, for Action::Error
    int exitCode() const { return action == Action::Error ? 2 : 0; }
};

ParsedCommandLine ParseCommandLine(std::span<const std::string_view> args, std::span<const OptionSpec> gameOptions = {});
// argv as main receives it (argv[0] is skipped).
ParsedCommandLine ParseCommandLine(int argc, const char* const* argv, std::span<const OptionSpec> gameOptions = {});

// A scene --scene can open, for --help.
struct SceneSpec {
    std::string name;
    std::string help;
};

// Every line of it fits kHelpWidth columns: long option helps are broken
// between words.
std::string HelpText(std::span<const OptionSpec> gameOptions = {}, std::span<const SceneSpec> scenes = {});
inline constexpr std::size_t kHelpWidth = 80;

// Headless frame lengths: below a millisecond the game clock would crawl
// (or, for a small enough value, stop adding up) and --quit-after might
// never come.
inline constexpr double kMinFrameDt = 0.001;
inline constexpr double kMaxFrameDt = 1.0;

// Why a screenshot may not be written to `file` ("" when it may): only a
// regular file or a new path, never a device, a folder or a pipe.
std::string ScreenshotPathProblem(const std::filesystem::path& file);

}  // namespace app
