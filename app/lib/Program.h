#pragma once
// The game program: sets up the engine with its backends, loads the first
// scene and runs frames until it is told to stop.
//
// Contract:
//  - Headless runs have no window and no sound device; they advance game
//    time in frames of --frame-dt as fast as the machine allows, never
//    sleeping, and run every fixed step that time holds (no step is dropped
//    for a long frame).
//  - With a display, real frame time drives the engine at its target frame
//    rate. When no window can open, one line says so and points to
//    --headless; the exit code is then 1.
//  - --screenshot renders the running game offscreen once game time reaches
//    --at and exits (0 when the file was written, 1 when not, also when the
//    run ends first: --quit-after below --at, or the game quits).
//  - --quit-after stops after that much game time; the player quits by the
//    game's own means (Escape in the game scene, the window's close button).
//  - Exit codes: 0 normal end, 1 the program could not run (no display, no
//    save store, screenshot not written), 2 bad command line or scene name.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <vector>

#include "ProgramOptions.h"

class SpinHistory;
namespace platform {
class Engine;
namespace sdl {
class SdlWindow;
class WindowOverlay;
}  // namespace sdl
}  // namespace platform

namespace app {

// A tool the windowed program puts over the game (the developer overlay of
// development builds), made once the window is open; the program itself
// knows nothing of it. Only the game's executable sets one, so tests and
// headless runs never need its libraries.
using WindowOverlayFactory = std::function<std::unique_ptr<platform::sdl::WindowOverlay>(
    platform::Engine& engine, platform::sdl::SdlWindow& window, const std::filesystem::path& saveFile,
    SpinHistory& history)>;
void SetWindowOverlayFactory(WindowOverlayFactory factory);

// Shows an error that stops the game to a player who started it from the
// desktop (the default: SDL's message box). The program writes the same
// text to its error stream first; the box is shown only for a windowed run
// with a display (DISPLAY or WAYLAND_DISPLAY), never for --headless. Tests
// put their own in; null puts the default back.
using FatalErrorBox = std::function<void(const std::string& title, const std::string& message)>;
void SetFatalErrorBox(FatalErrorBox box);

int RunProgram(const ProgramOptions& options, std::ostream& out, std::ostream& err);
// The options the scenes declare (SceneCatalog::Options), as parsed specs.
std::vector<OptionSpec> GameOptionSpecs();
// The scenes --scene can open (SceneCatalog::Scenes), for --help.
std::vector<SceneSpec> SceneSpecs();
// Parses the command line, handles --help and --version, then runs.
int Main(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace app
